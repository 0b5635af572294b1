// One component file split into what the environment keeps apart: the
// header (version line, control-library lines, object description or class
// settings, attributes) and the code lines that the code window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designer_tree.h"
#include "warning_sink.h"

namespace vbide {

struct SourceFile {
  std::vector<std::u16string_view> codeLines;  // views into the lines parsed
  std::vector<std::int32_t> fileLines;  // the file's line number of each code line
  std::vector<Setting> attributes;      // module attributes ("VB_Name", "VB_Exposed", ...)
  std::optional<DesignerTree> designer; // "Begin Class Name" object description
  std::vector<Setting> classSettings;   // a class module's "BEGIN" block

  // The value of a module attribute, or null.
  const common::Variant* attribute(std::u16string_view name) const;
  const common::Variant* classSetting(std::u16string_view name) const;
};

SourceFile ParseSourceFile(std::span<const std::u16string_view> lines, const WarningSink& warn);

}  // namespace vbide
