/*
 * Builds and queries the run-based map from code lines to file lines.
 */
#include "line_map.h"

#include <algorithm>
#include <iterator>

namespace vbide {

LineMap::LineMap(std::span<const std::int32_t> fileLines) {
  for (std::size_t i = 0; i < fileLines.size(); ++i) {
    const auto codeLine = static_cast<std::int32_t>(i + 1);
    const auto shift = fileLines[i] - codeLine;
    if (runs_.empty() || runs_.back().shift != shift) runs_.push_back(Run{codeLine, shift});
  }
}

std::int32_t LineMap::FileLine(std::int32_t codeLine) const {
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), codeLine,
                                      [](std::int32_t line, const Run& run) { return line < run.codeLine; });
  return after == runs_.begin() ? codeLine : codeLine + std::prev(after)->shift;
}

}  // namespace vbide
