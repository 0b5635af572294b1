// Drawing the dependency graph with Graphviz's dot program, looked up on
// the PATH when the graph is drawn, so that the documentation works without
// it and draws graphs once it is installed.
#pragma once

#include <chrono>
#include <string_view>

#include "site/site.h"

namespace duzadediv6::site {

// The SVG of a graph in dot's language; missing when no dot program is on
// the PATH, a problem when dot fails or takes longer than limit.
Rendering RenderWithDot(std::string_view dot,
                        std::chrono::milliseconds limit = std::chrono::minutes(2));

}  // namespace duzadediv6::site
