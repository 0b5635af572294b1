// The code module of a component read from disk.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "procedure_table.h"
#include "vbide/code_module.h"

namespace vbide {

class FileCodeModule final : public CodeModule {
 public:
  FileCodeModule(std::vector<std::u16string> lines, ProcedureTable table);

  std::int32_t CountOfLines() const override;
  std::int32_t CountOfDeclarationLines() const override;
  std::u16string Lines(std::int32_t StartLine, std::int32_t Count) const override;
  std::u16string ProcOfLine(std::int32_t Line, std::int32_t& ProcKind) const override;
  std::int32_t ProcStartLine(std::u16string_view ProcName, std::int32_t ProcKind) const override;
  std::int32_t ProcBodyLine(std::u16string_view ProcName, std::int32_t ProcKind) const override;
  std::int32_t ProcCountLines(std::u16string_view ProcName, std::int32_t ProcKind) const override;

 private:
  const Procedure& Find(std::u16string_view name, std::int32_t kind) const;

  std::vector<std::u16string> lines_;
  ProcedureTable table_;
  // Folded name and kind to the first procedure that has them.
  std::unordered_map<std::u16string, std::size_t> index_;
};

}  // namespace vbide
