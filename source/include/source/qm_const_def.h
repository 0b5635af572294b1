// One module-level Const statement taken apart: scope, name, type and value.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

class QmConstDef {
 public:
  // "Public", "Global" or "Private".
  const std::u16string& CScope() const noexcept { return scope_; }
  void CScope(std::u16string scope) { scope_ = std::move(scope); }
  const std::u16string& CName() const noexcept { return name_; }
  void CName(std::u16string name) { name_ = std::move(name); }
  // The type name after "As", or "Variant".
  const std::u16string& CType() const noexcept { return type_; }
  void CType(std::u16string type) { type_ = std::move(type); }
  // The value as written, continuation lines joined.
  const std::u16string& CValue() const noexcept { return value_; }
  void CValue(std::u16string value) { value_ = std::move(value); }

  // Derives the four fields from a whole Const statement.
  void Definition(std::u16string_view defText);

 private:
  std::u16string scope_;
  std::u16string name_;
  std::u16string type_;
  std::u16string value_;
};

}  // namespace duzadediv6
