// The "Key=Value" lines of a project file (.vbp) or project group (.vbg).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "warning_sink.h"

namespace vbide {

struct SettingLine {
  std::u16string key;
  std::u16string value;  // as written, quotes included
  std::int32_t line = 0;
};

// The settings from lines[first] up to the first "[Section]" header (the
// sections after it belong to other tools). Lines of any other shape are
// warned about and skipped.
std::vector<SettingLine> ReadSettingLines(const std::vector<std::u16string>& lines,
                                          std::size_t first, const WarningSink& warn);

}  // namespace vbide
