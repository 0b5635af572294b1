// Where the lines of a code module lie in the file it was read from. The
// file's hidden lines (header, Attribute lines) come in a few places only, so
// the map keeps the runs of code lines that follow each other in the file
// too, not a number for every line.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vbide {

class LineMap {
 public:
  // fileLines: the file's line of each code line, in order, rising.
  explicit LineMap(std::span<const std::int32_t> fileLines);

  // The file's line of a 1-based code line of the map's range.
  std::int32_t FileLine(std::int32_t codeLine) const;

 private:
  struct Run {
    std::int32_t codeLine;  // the run's first code line
    std::int32_t shift;     // what its lines add to their code line
  };
  std::vector<Run> runs_;
};

}  // namespace vbide
