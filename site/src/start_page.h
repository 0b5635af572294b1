// The start page, index.htm: a search box over the members, links to the
// project pages and to every component page grouped by kind as on the
// project page, and the place of the index of every member, A to Z, which
// search.js draws from index-data.js.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "component_pages.h"
#include "site/site.h"

namespace duzadediv6::site {

// The file names of the script and the index data that the start page loads.
inline constexpr std::u16string_view kSearchScript = u"search.js";
inline constexpr std::u16string_view kIndexData = u"index-data.js";
// The page of the dependency graph.
inline constexpr std::u16string_view kGraphPage = u"dependencies.htm";

std::string StartPage(std::u16string_view title, std::span<const SiteProject> projects,
                      const PageLinks& links, std::size_t memberCount);

// The link to the project's page, or the empty text when it was not written.
std::string ProjectPageHref(const SiteProject& project);

}  // namespace duzadediv6::site
