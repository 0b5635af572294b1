#include "publish/html_text.h"

namespace duzadediv6 {

std::u16string WrapTag(std::u16string_view tag, std::u16string_view txt) {
  std::u16string element;
  element.reserve(2 * tag.size() + txt.size() + 5);
  element.append(u"<").append(tag).append(u">").append(txt);
  element.append(u"</").append(tag).append(u">");
  return element;
}

std::u16string RepeatText(std::int16_t count, std::u16string_view text) {
  std::u16string repeated;
  if (count < 1) return repeated;
  repeated.reserve(static_cast<std::size_t>(count) * text.size());
  for (std::int16_t i = 0; i < count; ++i) repeated.append(text);
  return repeated;
}

}  // namespace duzadediv6
