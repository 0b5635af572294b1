// The object descriptions at the top of a form, user control, property page,
// user document or designer file ("Begin VB.Form frmMain" ... "End"), and the
// settings block of a class module ("BEGIN" ... "END").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"
#include "warning_sink.h"

namespace vbide {

struct Setting {
  std::u16string name;
  common::Variant value;
};

struct DesignerNode {
  std::u16string className;  // "VB.Frame"; empty for a class module's block
  std::u16string name;
  std::int32_t line = 0;  // the file's line of "Begin"
  std::vector<Setting> settings;  // in file order, property groups left out
  std::vector<std::size_t> children;
};

// Nodes in a flat vector so that a deep nesting costs neither recursion
// while reading nor while destroying; nodes[0] is the described object.
struct DesignerTree {
  std::vector<DesignerNode> nodes;
};

// Reads the block whose Begin line is lines[first] into tree and returns the
// index of the line after its End. A block that is not closed ends before
// the first Attribute line or at the end of the file, with a warning.
std::size_t ParseDesignerBlock(std::span<const std::u16string_view> lines, std::size_t first,
                               DesignerTree& tree, const WarningSink& warn);

// "Name = Value" as a setting; false when the line has no such shape.
bool ParseSetting(std::u16string_view line, Setting& setting);

}  // namespace vbide
