// Drawing the dependency graph with Graphviz's dot program, looked up on
// the PATH in each run, so that the documentation works without it and
// draws graphs once it is installed.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

#include "site/site.h"

namespace duzadediv6::site {

// A dot program started before its graph is made, so that its start-up,
// most of its time on a small graph, passes meanwhile. It draws one graph; a
// later graph starts dot again. A dot that was never given a graph is
// stopped when the drawer goes.
class DotDrawer {
 public:
  DotDrawer();
  DotDrawer(const DotDrawer&) = delete;
  DotDrawer& operator=(const DotDrawer&) = delete;
  ~DotDrawer();

  // The SVG of a graph in dot's language; missing when no dot program is on
  // the PATH, a problem when dot fails or takes longer than limit.
  Rendering Draw(std::string_view dot, std::chrono::milliseconds limit = std::chrono::minutes(2));

 private:
  struct Started;
  static std::unique_ptr<Started> Start();

  std::mutex mutex_;
  std::unique_ptr<Started> started_;  // null once taken
};

}  // namespace duzadediv6::site
