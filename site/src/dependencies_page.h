// The page of the dependency graph, dependencies.htm: the graph itself
// (inline, so that its nodes link to the pages), a legend, a filter by kind
// of dependency, and the dependencies as a table, which is there also when
// the graph could not be drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dependency_graph.h"

namespace duzadediv6::site {

// The graph as a file of its own.
inline constexpr std::u16string_view kGraphFile = u"dependencies.svg";

std::string DependenciesPage(std::u16string_view title, std::span<const SiteProject> projects,
                             const PageLinks& links, std::span<const Dependency> dependencies,
                             const DependencyGraph& graph, const Rendering& rendering);

}  // namespace duzadediv6::site
