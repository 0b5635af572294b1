// Which names may be the file name of a page. Page names are built from
// component and project names, which a damaged or hostile project file can
// fill with anything; a page must never land outside its output folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace duzadediv6 {

// The file name of a page: name + "_" + prefix + "_doc.htm", built with
// FillPlaceholders from "%1_%2_doc.htm" ("frmMain_frm_doc.htm").
std::u16string PageFileName(std::u16string_view name, std::u16string_view prefix);

// The prefix of the pages of a component type ("frm" for the forms, types 3,
// 5 and 6), or the empty text for a type that gets no page.
std::u16string_view PagePrefix(std::int32_t componentType);

// Why name cannot be a page's file name inside the output folder ("holds a
// path separator", ...), or the empty text when it can.
std::u16string PageNameProblem(std::u16string_view name);

}  // namespace duzadediv6
