/*
 * Parses the object-description blocks of form-like files into a flat vector of nodes, each
 * holding its settings and the indices of its children. ParseDesignerBlock walks the lines with a
 * stack of open nodes, and ParseSetting turns each "Name = Value" line into a setting.
 */
#include "designer_tree.h"

#include "vb_syntax.h"

namespace vbide {

namespace {

std::int32_t LineNumber(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

// A new node for "Begin Class Name"; a class module's block has neither.
DesignerNode NodeOfBeginLine(std::u16string_view line) {
  // Skips the Begin keyword, then takes the class and the control name; a class module's bare
  // "BEGIN" leaves both empty.
  std::u16string_view rest = TrimLeft(line);
  TakeWord(rest);
  DesignerNode node;
  node.className = std::u16string(TakeToken(rest));
  node.name = std::u16string(TakeToken(rest));
  return node;
}

}  // namespace

bool ParseSetting(std::u16string_view line, Setting& setting) {
  auto equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return false;
  auto name = Trim(line.substr(0, equals));
  // The name must be non-empty and hold no blank or quote, so "x y = 1", or a quoted text holding
  // an equals sign, is not a setting.
  if (name.empty()) return false;
  for (char16_t c : name)
    if (IsBlank(c) || c == u'"' || c == u'\'') return false;
  setting.name = std::u16string(name);
  setting.value = ParseSettingValue(line.substr(equals + 1));
  return true;
}

std::size_t ParseDesignerBlock(std::span<const std::u16string_view> lines, std::size_t first,
                               DesignerTree& tree, const WarningSink& warn) {
  tree.nodes.push_back(NodeOfBeginLine(lines[first]));
  tree.nodes.back().line = LineNumber(first);
  // open is a stack of the indices of nodes still waiting for their End; it starts with the root,
  // and the loop stops once it is empty.
  std::vector<std::size_t> open{tree.nodes.size() - 1};
  std::size_t groupDepth = 0;  // nesting inside BeginProperty ... EndProperty
  std::size_t i = first + 1;
  // A nested Begin pushes and each End pops, so "Begin A / Begin B / End / End" makes B a child of
  // A and stops after the second End.
  for (; i < lines.size() && !open.empty(); ++i) {
    auto line = Trim(lines[i]);
    if (line.empty()) continue;
    // An Attribute line ends a block that was never closed and is left for the caller.
    if (IsAttributeLine(line)) break;
    if (StartsWithWord(line, u"BeginProperty")) {
      ++groupDepth;
    } else if (StartsWithWord(line, u"EndProperty")) {
      if (groupDepth == 0)
        warn(LineNumber(i), u"EndProperty without BeginProperty");
      else
        --groupDepth;
    } else if (groupDepth > 0) {
      // Settings of a property group describe the property, not a control.
    } else if (StartsWithWord(line, u"Begin")) {
      auto node = NodeOfBeginLine(line);
      node.line = LineNumber(i);
      if (node.name.empty()) warn(LineNumber(i), u"Begin without a class and a control name");
      tree.nodes.push_back(std::move(node));
      // Children are kept as indices, so growing the vector never invalidates them.
      tree.nodes[open.back()].children.push_back(tree.nodes.size() - 1);
      open.push_back(tree.nodes.size() - 1);
    } else if (StartsWithWord(line, u"End")) {
      open.pop_back();
    } else {
      Setting setting;
      if (ParseSetting(line, setting))
        tree.nodes[open.back()].settings.push_back(std::move(setting));
      else
        warn(LineNumber(i), u"cannot understand this line of the object description");
    }
  }
  if (!open.empty())
    warn(LineNumber(first), u"the object description that starts here has no End");
  // One past the last line examined: the line after End, the Attribute line itself, or
  // lines.size().
  return i;
}

}  // namespace vbide
