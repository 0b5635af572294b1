#include "source/qm_extern_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

void QmExternDef::CommentsAndProcDef(std::u16string_view defText) {
  // The statement is looked for after the block only, so that a description
  // that mentions "Declare Function" is not taken for the statement.
  auto block = RemoveFirst(Rx::CommentBlockRx, defText);
  if (block.match) Comments(*block.match);
  if (auto statement = FirstMatch(Rx::DeclareRx, block.rest)) ProcDef(*statement);
}

void QmExternDef::ProcDef(std::u16string_view defText) {
  name_ = u"undefined";
  libName_.clear();
  aliasName_.clear();
  procDef_.clear();
  expose_.clear();
  const auto statement = FirstMatch(Rx::DeclareRx, defText);
  if (!statement) return;
  procDef_ = JoinContinuations(*statement);
  expose_ = LeadingScope(procDef_);

  // Lib "kernel32" Alias "GetTickCountA": the first quoted text, then the second.
  const auto quoted = Regex(Rx::QuotedRx);
  if (quoted->FindFirst(procDef_)) {
    libName_ = StripQuotes(quoted->MatchString());
    if (quoted->FindNext()) aliasName_ = StripQuotes(quoted->MatchString());
  }
  if (auto name = FirstMatch(Rx::DeclareNameRx, procDef_)) name_ = std::move(*name);
}

}  // namespace duzadediv6
