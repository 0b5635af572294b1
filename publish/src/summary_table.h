// The frame that the method summary and the components summary share: a
// table whose heading row, group rows and closing tag may be written in
// separate calls (SummaryMode); and the titled table that the module and
// project sections open the same way.
#pragma once

#include <string_view>

#include "common/variant.h"
#include "publish/method_sections.h"
#include "publish/qm_html.h"

namespace duzadediv6 {

inline constexpr std::u16string_view kTableAttributes = u"border=1 width=\"100%\" cellspacing=0";
inline constexpr std::u16string_view kHeadingRow = u"bgcolor=\"#CCCCFF\"";

// <font size="+1">text</font>
std::u16string BigText(std::u16string_view text);

// Opens a table with a heading row of one cell: title in large type, the
// cell opened with the attribute text colspan.
void TitledTableOpen(QmHTML& HTM, std::u16string_view title, std::u16string_view colspan);

// Writes the part of the table that comes before its rows: the table and its
// heading row (All, Open) or a group row (Append). For Close it writes the
// closing tag and returns false: no rows follow.
bool SummaryHeading(QmHTML& HTM, std::u16string_view title, const common::Variant& subTitle,
                    SummaryMode mode);

// Closes the table after its rows unless more groups are to be appended.
void SummaryEnd(QmHTML& HTM, SummaryMode mode);

}  // namespace duzadediv6
