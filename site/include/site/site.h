// What is written beside the pages of a documentation run: a start page
// (index.htm) with links to every page, an index of every documented member
// and a search over it (index-data.js, search.js), and a graph of how the
// components depend on each other (dependencies.htm, dependencies.svg).
// Everything comes from the model of the run; the files are UTF-8 and work
// when opened from disk, with nothing loaded from elsewhere.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project_model.h"
#include "source/qm_break_down.h"
#include "vbide/project.h"

namespace duzadediv6::site {

// One documented project.
struct SiteProject {
  model::Project model;
  bool projectPage = true;  // whether its project page was written
};

// The part of a project's model that the site reads, from the breakdowns
// of its run: the outline, with the definitions taken apart that may type
// something as one of the project's classes and the controls that may be
// one of its user controls. Made on threads threads.
model::Project SiteModel(const vbide::VBProject& project,
                         std::span<const std::shared_ptr<QmBreakDown>> breakdowns, bool developer,
                         unsigned threads = 1);

// What drawing a graph gave: the SVG, or why there is none.
struct Rendering {
  std::optional<std::string> svg;
  bool missing = false;   // the program that draws graphs was not found
  std::u16string problem;  // what went wrong, when drawing failed
};

// Draws a graph given in Graphviz's language as SVG.
using GraphRenderer = std::function<Rendering(std::string_view dot)>;

struct SiteFile {
  std::u16string name;
  std::string bytes;
};

struct Site {
  std::vector<SiteFile> files;  // the start page first
  Rendering graph;              // how the dependency graph was drawn, without the SVG
};

// The start page's file name.
inline constexpr std::u16string_view kStartPage = u"index.htm";

// The site of the projects, titled title (the project's or the group's
// name). A graph that cannot be drawn leaves dependencies.svg out; its page
// says why. render runs on a thread of its own while the member index, the
// start page and the index data are made.
Site BuildSite(std::u16string_view title, std::span<const SiteProject> projects,
               const GraphRenderer& render);

}  // namespace duzadediv6::site
