// One procedure of a component: a Sub, Function, Property Get, Let or Set.
// The breakdown writes what the development environment knows (name, kind,
// lines, classification) and hands over the definition statement and the
// comment lines in front of it; the record reads scope and documentation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "source/doc_comment.h"
#include "source/qm_parm_def.h"

namespace duzadediv6 {

class QmProcDef {
 public:
  // Plain fields, read and written directly. mProcDef and mComment are the
  // stored values behind ProcDefinition and Comments; writing them derives nothing.
  const std::u16string& mProcDef() const noexcept { return procDef_; }
  void mProcDef(std::u16string text) { procDef_ = std::move(text); }
  const std::u16string& mComment() const noexcept { return doc_.comments; }
  void mComment(std::u16string text) { doc_.comments = std::move(text); }
  // "Public", "Private", "Dim", "Friend" or empty.
  const std::u16string& Expose() const noexcept { return expose_; }
  void Expose(std::u16string scope) { expose_ = std::move(scope); }
  const std::u16string& PName() const noexcept { return name_; }
  void PName(std::u16string name) { name_ = std::move(name); }
  // 0 Sub or Function, 1 Property Let, 2 Property Set, 3 Property Get.
  std::int32_t PExtType() const noexcept { return extType_; }
  void PExtType(std::int32_t kind) noexcept { extType_ = kind; }
  // PName, followed by "_let", "_set" or "_get" for a property procedure.
  const std::u16string& PLinkTo() const noexcept { return linkTo_; }
  void PLinkTo(std::u16string link) { linkTo_ = std::move(link); }
  std::int32_t PStartLine() const noexcept { return startLine_; }
  void PStartLine(std::int32_t line) noexcept { startLine_ = line; }
  std::int32_t PCountLines() const noexcept { return countLines_; }
  void PCountLines(std::int32_t count) noexcept { countLines_ = count; }
  std::int32_t PBodyLine() const noexcept { return bodyLine_; }
  void PBodyLine(std::int32_t line) noexcept { bodyLine_ = line; }
  // "impl", "with", "ctrl" or empty, and the interface, variable or control.
  const std::u16string& BaseType() const noexcept { return baseType_; }
  void BaseType(std::u16string type) { baseType_ = std::move(type); }
  const std::u16string& BaseName() const noexcept { return baseName_; }
  void BaseName(std::u16string name) { baseName_ = std::move(name); }
  const std::u16string& DescShort() const noexcept { return doc_.descShort; }
  void DescShort(std::u16string text) { doc_.descShort = std::move(text); }
  const std::u16string& DescLong() const noexcept { return doc_.descLong; }
  void DescLong(std::u16string text) { doc_.descLong = std::move(text); }

  // Stores the definition statement and derives Expose from its first word.
  void ProcDefinition(std::u16string_view defText);
  const std::u16string& ProcDefinition() const noexcept { return procDef_; }
  // The "@returns" text.
  const std::u16string& Returns() const noexcept { return doc_.returns; }
  // Reads the first documentation block in the comment lines and replaces the
  // comment text, the descriptions, the parameters and Returns with its contents.
  void Comments(std::u16string_view cmmText) { doc_ = ReadDocComment(cmmText); }
  // The cleaned block, or empty when the comment lines held none.
  const std::u16string& Comments() const noexcept { return doc_.comments; }
  std::int16_t ParamCount() const noexcept { return doc_.params.Count(); }
  // Parameter 1 to ParamCount; 0 is an empty entry; any other index raises 9.
  const QmParmDef& Param(std::int16_t index) const { return doc_.params.At(index); }

 private:
  std::u16string procDef_;
  std::u16string expose_;
  std::u16string name_;
  std::int32_t extType_ = 0;
  std::u16string linkTo_;
  std::int32_t startLine_ = 0;
  std::int32_t countLines_ = 0;
  std::int32_t bodyLine_ = 0;
  std::u16string baseType_;
  std::u16string baseName_;
  DocComment doc_;
};

}  // namespace duzadediv6
