// The code module of a component read from disk.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "code_text.h"
#include "line_map.h"
#include "procedure_table.h"
#include "vbide/code_module.h"

namespace vbide {

class FileCodeModule final : public CodeModule {
 public:
  FileCodeModule(CodeText code, ProcedureTable table, LineMap fileLines);
  FileCodeModule(const FileCodeModule&) = delete;
  FileCodeModule& operator=(const FileCodeModule&) = delete;

  std::int32_t CountOfLines() const override;
  std::int32_t CountOfDeclarationLines() const override;
  std::u16string Lines(std::int32_t StartLine, std::int32_t Count) const override;
  std::u16string ProcOfLine(std::int32_t Line, std::int32_t& ProcKind) const override;
  std::int32_t ProcStartLine(std::u16string_view ProcName, std::int32_t ProcKind) const override;
  std::int32_t ProcBodyLine(std::u16string_view ProcName, std::int32_t ProcKind) const override;
  std::int32_t ProcCountLines(std::u16string_view ProcName, std::int32_t ProcKind) const override;
  std::int32_t FileLine(std::int32_t Line) const override;

 private:
  // A procedure's name (viewing the table's copy, or the caller's text while
  // looking one up) and kind; names compare without regard to case.
  struct Key {
    std::u16string_view name;
    std::int32_t kind;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  struct KeyEqual {
    bool operator()(const Key& a, const Key& b) const noexcept;
  };

  const Procedure& Find(std::u16string_view name, std::int32_t kind) const;

  CodeText code_;
  ProcedureTable table_;
  LineMap fileLines_;
  // To the first procedure with that name and kind.
  std::unordered_map<Key, std::size_t, KeyHash, KeyEqual> index_;
};

}  // namespace vbide
