// The site's share of one project's run, made while the engine writes the
// pages. Once every component is broken down the engine writes pages on one
// thread; the outline of the model, and for a run of one project the whole
// site with its graph, are made meanwhile on the run's other threads.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "publish/qm_engine.h"
#include "site/graphviz.h"
#include "site/site.h"
#include "vbide/project.h"

namespace duzadediv6::cli {

class SiteJob {
 public:
  struct Made {
    site::SiteProject project;
    std::optional<site::Site> site;  // when the job made the whole site
  };

  // Begins the work on the breakdowns, on a thread of its own when the run
  // has more than one thread (the outline then on threads - 1 of them),
  // otherwise in Finish. wholeSite: the site of this project alone, titled
  // by its name, is made as well, its graph drawn by dot.
  void Start(std::shared_ptr<vbide::VBProject> project, BreakdownList breakdowns, bool developer,
             unsigned threads, bool wholeSite, site::DotDrawer& dot);
  bool Started() const { return made_.valid(); }

  // What the job made, once it is done; an error of the work is raised
  // here. The start page links to the project page, so a site made before
  // the project page failed is dropped, to be made again.
  Made Finish(bool projectPage);

 private:
  std::future<Made> made_;
};

// The site of the projects, titled title, with the graph drawn by dot.
site::Site MakeSite(std::u16string_view title, std::span<const site::SiteProject> projects,
                    site::DotDrawer& dot);

}  // namespace duzadediv6::cli
