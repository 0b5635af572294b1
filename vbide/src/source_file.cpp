/*
 * Splits a component file into header parts and code lines in one forward pass. An optional
 * VERSION first line is skipped. Attribute lines are taken anywhere in the file, keeping only
 * module-level ones. Object lines and a single Begin block are recognised only while the header
 * lasts, and the header ends at the first non-blank line of any other kind. Every other line,
 * header blanks included, becomes a code line paired with its 1-based line number.
 */
#include "source_file.h"

#include "common/text.h"
#include "vb_syntax.h"

namespace vbide {

namespace {

const common::Variant* FindSetting(const std::vector<Setting>& settings,
                                   std::u16string_view name) {
  for (const auto& setting : settings)
    if (common::equalsIgnoreCase(setting.name, name)) return &setting.value;
  return nullptr;
}

// "Object = "{guid}#2.0#0"; "LIB.OCX"": a control library the file uses.
bool IsObjectLine(std::u16string_view line) {
  auto rest = TrimLeft(line);
  if (!StartsWithWord(rest, u"Object")) return false;
  // Skips the six letters of "Object", which sit at the front because rest is already
  // left-trimmed.
  rest = TrimLeft(rest.substr(6));
  return !rest.empty() && rest.front() == u'=';
}

// Member attributes ("Value.VB_UserMemId") belong to a procedure; the rest
// describe the module.
void CollectModuleAttribute(std::u16string_view line, std::vector<Setting>& attributes) {
  auto rest = TrimLeft(line);
  // Drops the leading word, so "Attribute VB_Name = "Module1"" leaves "VB_Name = "Module1"" for
  // ParseSetting.
  TakeWord(rest);
  Setting setting;
  if (ParseSetting(rest, setting) && setting.name.find(u'.') == std::u16string::npos)
    attributes.push_back(std::move(setting));
}

}  // namespace

const common::Variant* SourceFile::attribute(std::u16string_view name) const {
  return FindSetting(attributes, name);
}

const common::Variant* SourceFile::classSetting(std::u16string_view name) const {
  return FindSetting(classSettings, name);
}

SourceFile ParseSourceFile(std::span<const std::u16string_view> lines, const WarningSink& warn) {
  SourceFile file;
  file.codeLines.reserve(lines.size());
  file.fileLines.reserve(lines.size());
  std::size_t i = 0;
  if (!lines.empty() && StartsWithWord(lines[0], u"VERSION")) i = 1;
  bool inHeader = true;
  bool hadBlock = false;
  while (i < lines.size()) {
    const auto line = lines[i];
    if (IsAttributeLine(line)) {
      CollectModuleAttribute(line, file.attributes);
      ++i;
      continue;
    }
    if (inHeader && IsObjectLine(line)) {
      ++i;
      continue;
    }
    if (inHeader && !hadBlock && StartsWithWord(line, u"Begin")) {
      DesignerTree tree;
      // Resumes at the index ParseDesignerBlock returns, after the whole block.
      i = ParseDesignerBlock(lines, i, tree, warn);
      hadBlock = true;
      // A root without a class name is a class module's settings block; otherwise the tree is the
      // object description. A later Begin line is not blank, so it ends the header and becomes
      // code.
      if (tree.nodes.front().className.empty())
        file.classSettings = std::move(tree.nodes.front().settings);
      else
        file.designer = std::move(tree);
      continue;
    }
    if (!IsBlankLine(line)) inHeader = false;
    file.codeLines.push_back(line);
    file.fileLines.push_back(static_cast<std::int32_t>(i + 1));
    ++i;
  }
  return file;
}

}  // namespace vbide
