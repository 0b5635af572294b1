// One variable of a module-level declaration: scope, WithEvents mark, name
// and type clause.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

class QmVarDef {
 public:
  // "Public", "Global" or "Private"; the header writes it before Definition.
  const std::u16string& VScope() const noexcept { return scope_; }
  void VScope(std::u16string scope) { scope_ = std::move(scope); }
  // Declared "WithEvents".
  bool VEvents() const noexcept { return events_; }
  void VEvents(bool events) noexcept { events_ = events; }
  // The name as written, array brackets or type suffix included.
  const std::u16string& VName() const noexcept { return name_; }
  void VName(std::u16string name) { name_ = std::move(name); }
  // The "As" clause as written, from the blanks before "As" to the end
  // (" As New Collection"), or "Variant".
  const std::u16string& VType() const noexcept { return type_; }
  void VType(std::u16string type) { type_ = std::move(type); }

  // Derives VEvents, VName and VType from one variable of a declaration,
  // such as "WithEvents Btn As Widget" or "arr(5) As Long".
  void Definition(std::u16string_view defText);

 private:
  std::u16string scope_;
  bool events_ = false;
  std::u16string name_;
  std::u16string type_;
};

}  // namespace duzadediv6
