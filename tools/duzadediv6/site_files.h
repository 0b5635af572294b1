// The start page and the dependency graph that the command writes beside
// the pages of its projects.
#pragma once

#include <filesystem>

#include "console.h"
#include "site/site.h"

namespace duzadediv6::cli {

enum class SiteOutcome {
  kWritten,       // everything, or everything but a graph that Graphviz is not installed to draw
  kGraphLeftOut,  // Graphviz failed to draw the graph
  kFailed,        // a file could not be written
};

// Writes the site's files into folder and prints the start page's path.
// What went wrong goes to the console, and so does a note that Graphviz is
// missing unless quiet.
SiteOutcome WriteSite(Console& console, const std::filesystem::path& folder, const site::Site& site,
                      bool quiet);

}  // namespace duzadediv6::cli
