// The names under which code refers to well-known type libraries. A project
// file records a reference by the library's identity and file; the name that
// the library's type information declares ("VBIDE", "MSHTML") is known only
// from there, so it is kept here for the libraries that projects use most.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vbide {

// The declared name of the type library with that identity (any case, in
// braces), or nullopt when it is not one of the well-known libraries.
std::optional<std::u16string> KnownLibraryName(std::u16string_view guid);

}  // namespace vbide
