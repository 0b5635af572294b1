// The dependency graph in Graphviz's language: one node per component,
// labelled with its name, shaped and coloured by its kind and linked to its
// page, clustered by kind (and by project in a group), and one edge per
// dependency. Past kLargeGraph components only the components that take
// part in a dependency are drawn, so that the graph stays readable.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "component_pages.h"
#include "dependencies.h"

namespace duzadediv6::site {

inline constexpr std::size_t kLargeGraph = 150;

struct DependencyGraph {
  std::string dot;
  bool large = false;  // more than kLargeGraph components: those without dependencies are left out
  std::size_t components = 0;  // documented components of all projects
  std::size_t nodes = 0;
  // The components left out, by project and position; empty unless large.
  std::vector<std::pair<std::size_t, std::size_t>> leftOut;
};

DependencyGraph MakeDependencyGraph(std::span<const SiteProject> projects, const PageLinks& links,
                                    std::span<const Dependency> dependencies);

// The class name of an edge of the kind in the graph ("dep-implements").
std::string EdgeClass(DependencyKind kind);

}  // namespace duzadediv6::site
