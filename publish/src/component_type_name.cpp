/*
 * Maps a component's numeric type to the name shown in page headings, with "else" for any type
 * outside the table.
 */
#include "publish/component_type_name.h"

#include <array>

namespace duzadediv6 {

std::u16string_view ComponentTypeName(std::int32_t type) {
  // clang-format off
  static constexpr std::array<std::u16string_view, 11> kNames{
      u"Module",    u"ClassModule", u"Container",   u"ResFile",
      u"VBForm",    u"VBMDIForm",   u"PropPage",    u"UserControl",
      u"DocObject", u"RelatedDocument", u"ActiveXDesigned"};
  // clang-format on
  if (type < 1 || type > static_cast<std::int32_t>(kNames.size())) return u"else";
  // Types count from 1, so type 1 gives "Module" at index 0 and type 11 gives "ActiveXDesigned" at
  // index 10; anything outside 1 to 11 was answered with "else" above.
  return kNames[static_cast<std::size_t>(type - 1)];
}

std::u16string_view ComponentTypeName(const vbide::VBComponent& component) {
  return ComponentTypeName(component.Type());
}

}  // namespace duzadediv6
