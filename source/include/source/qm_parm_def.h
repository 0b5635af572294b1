// One documented parameter of a procedure or external routine, read from the
// text of its "@param" tag.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

class QmParmDef {
 public:
  const std::u16string& PName() const noexcept { return name_; }
  void PName(std::u16string name) { name_ = std::move(name); }
  const std::u16string& PDesc() const noexcept { return desc_; }
  void PDesc(std::u16string desc) { desc_ = std::move(desc); }

  // Derives PName (the first word after the tag) and PDesc (the rest) from a
  // tag text such as "@param count how many".
  void Definition(std::u16string_view defText);

 private:
  std::u16string name_;
  std::u16string desc_;
};

}  // namespace duzadediv6
