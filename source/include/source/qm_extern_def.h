// One Declare statement (an external routine) with the documentation block
// that directly precedes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "source/doc_comment.h"
#include "source/qm_parm_def.h"

namespace duzadediv6 {

class QmExternDef {
 public:
  // The word before "Lib"; "undefined" when the statement has none.
  const std::u16string& Name() const noexcept { return name_; }
  // The first quoted text of the statement, without its quotes.
  const std::u16string& LibName() const noexcept { return libName_; }
  // The second quoted text, without its quotes, or empty.
  const std::u16string& AliasName() const noexcept { return aliasName_; }
  // Takes a documentation block followed by a Declare statement apart: the
  // block goes to Comments, the statement after it to ProcDef.
  void CommentsAndProcDef(std::u16string_view defText);
  // Reads the first documentation block in the text, as a procedure does.
  void Comments(std::u16string_view defText) { doc_ = ReadDocComment(defText); }
  const std::u16string& Comments() const noexcept { return doc_.comments; }
  // Reads the first Declare statement in the text: continuation lines joined,
  // scope, library, alias and name.
  void ProcDef(std::u16string_view defText);
  const std::u16string& ProcDef() const noexcept { return procDef_; }
  const std::u16string& Returns() const noexcept { return doc_.returns; }
  std::int16_t ParamCount() const noexcept { return doc_.params.Count(); }
  // Parameter 1 to ParamCount; 0 is an empty entry; any other index raises 9.
  const QmParmDef& Param(std::int16_t index) const { return doc_.params.At(index); }
  const std::u16string& DescShort() const noexcept { return doc_.descShort; }
  const std::u16string& DescLong() const noexcept { return doc_.descLong; }
  // "Public", "Private" or empty.
  const std::u16string& Expose() const noexcept { return expose_; }

 private:
  std::u16string name_;
  std::u16string libName_;
  std::u16string aliasName_;
  std::u16string procDef_;
  std::u16string expose_;
  DocComment doc_;
};

}  // namespace duzadediv6
