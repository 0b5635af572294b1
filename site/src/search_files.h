// The two files behind the start page's search box: the index data, a
// script that defines one variable, and the script that searches it. Both
// are loaded by script elements, which works from disk where reading a data
// file from a script would not.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "component_pages.h"
#include "member_index.h"

namespace duzadediv6::site {

// index-data.js: `var duzadediv6Index = {"components": [[name, link, project
// name], ...], "letters": [[letter, first member], ...], "members": [[name,
// kind, detail, description, component, link, [[accessor, link], ...]],
// ...]};` with the members as the index orders them, the letters where
// their part of the index begins, and each component by its position in
// "components".
std::string IndexData(std::span<const SiteProject> projects, const PageLinks& links,
                      std::span<const Member> members);

// search.js: draws the index A to Z and searches it.
std::string_view SearchScript();

}  // namespace duzadediv6::site
