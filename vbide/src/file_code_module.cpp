/*
 * Answers code-module queries from the decoded lines, the procedure table and the line map it
 * holds. Line-based calls check bounds against CountOfLines and raise invalid procedure call
 * outside them. Name-based calls go through a case-insensitive index from name and kind to the
 * table's first matching procedure.
 */
#include "file_code_module.h"

#include <algorithm>

#include "common/error.h"
#include "common/text.h"

namespace vbide {

namespace {

constexpr std::u16string_view kSource = u"CodeModule";

}  // namespace

std::size_t FileCodeModule::KeyHash::operator()(const Key& key) const noexcept {
  // The name's hash ignores case, so keys that KeyEqual treats as equal always hash alike; the
  // kind is mixed in.
  return common::CaseInsensitiveHash()(key.name) * 31 + static_cast<std::size_t>(key.kind);
}

bool FileCodeModule::KeyEqual::operator()(const Key& a, const Key& b) const noexcept {
  return a.kind == b.kind && common::equalsIgnoreCase(a.name, b.name);
}

FileCodeModule::FileCodeModule(CodeText code, ProcedureTable table, LineMap fileLines)
    : code_(std::move(code)), table_(std::move(table)), fileLines_(std::move(fileLines)) {
  // The keys view the names in table_, which stays as it is from here on.
  index_.reserve(table_.procedures.size());
  for (std::size_t i = 0; i < table_.procedures.size(); ++i)
    index_.try_emplace(Key{table_.procedures[i].name, table_.procedures[i].kind}, i);
}

std::int32_t FileCodeModule::CountOfLines() const {
  return static_cast<std::int32_t>(code_.LineCount());
}

std::int32_t FileCodeModule::CountOfDeclarationLines() const { return table_.declarationLines; }

std::u16string FileCodeModule::Lines(std::int32_t StartLine, std::int32_t Count) const {
  // Only a StartLine below 1 or a negative Count raises; a range running past the end is clipped,
  // and a start past the end gives empty text.
  if (StartLine < 1 || Count < 0) common::raiseVb(common::vb::kInvalidProcedureCall, kSource);
  return code_.Lines(static_cast<std::size_t>(StartLine - 1), static_cast<std::size_t>(Count));
}

std::int32_t FileCodeModule::FileLine(std::int32_t Line) const {
  if (Line < 1 || Line > CountOfLines())
    common::raiseVb(common::vb::kInvalidProcedureCall, kSource);
  return fileLines_.FileLine(Line);
}

std::u16string FileCodeModule::ProcOfLine(std::int32_t Line, std::int32_t& ProcKind) const {
  if (Line < 1 || Line > CountOfLines())
    common::raiseVb(common::vb::kInvalidProcedureCall, kSource);
  const auto& procedures = table_.procedures;
  auto after = std::upper_bound(procedures.begin(), procedures.end(), Line,
                                [](std::int32_t line, const Procedure& p) { return line < p.startLine; });
  ProcKind = 0;
  // A line before the first procedure, in the declarations, gives an empty name and kind 0.
  if (after == procedures.begin()) return {};
  const auto& procedure = *std::prev(after);
  ProcKind = procedure.kind;
  return procedure.name;
}

const Procedure& FileCodeModule::Find(std::u16string_view name, std::int32_t kind) const {
  auto it = index_.find(Key{name, kind});
  // An unknown name, or a known name with another kind, raises error 35.
  if (it == index_.end()) common::raise(35, kSource, u"Sub or Function not defined");
  return table_.procedures[it->second];
}

std::int32_t FileCodeModule::ProcStartLine(std::u16string_view ProcName,
                                           std::int32_t ProcKind) const {
  return Find(ProcName, ProcKind).startLine;
}

std::int32_t FileCodeModule::ProcBodyLine(std::u16string_view ProcName,
                                          std::int32_t ProcKind) const {
  return Find(ProcName, ProcKind).bodyLine;
}

std::int32_t FileCodeModule::ProcCountLines(std::u16string_view ProcName,
                                            std::int32_t ProcKind) const {
  const auto& procedure = Find(ProcName, ProcKind);
  return procedure.endLine - procedure.startLine + 1;
}

}  // namespace vbide
