/*
 * Small text helpers for the HTML pages: wrapping text in a tag, repeating text, and fitting text
 * to the active charset.
 */
#include "publish/html_text.h"

#include "common/charset.h"
#include "common/text.h"

namespace duzadediv6 {

std::u16string WrapTag(std::u16string_view tag, std::u16string_view txt) {
  std::u16string element;
  // The five extra characters are "<", ">", "</" and ">", so the string is allocated once.
  element.reserve(2 * tag.size() + txt.size() + 5);
  element.append(u"<").append(tag).append(u">").append(txt);
  element.append(u"</").append(tag).append(u">");
  return element;
}

std::u16string RepeatText(std::int16_t count, std::u16string_view text) {
  std::u16string repeated;
  // A zero or negative count gives an empty string.
  if (count < 1) return repeated;
  repeated.reserve(static_cast<std::size_t>(count) * text.size());
  for (std::int16_t i = 0; i < count; ++i) repeated.append(text);
  return repeated;
}

std::u16string PageText(std::u16string_view text) {
  const auto& charset = common::activeCharset();
  // Only double-byte charsets are filtered; with any other, the text passes unchanged.
  if (!charset.isDoubleByte()) return std::u16string(text);
  std::u16string page;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A surrogate pair is joined into one code point, e.g. 0xD83D 0xDE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600. A lone surrogate is passed on as it stands.
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    // An encodable character is encoded and decoded back through the charset. One it cannot encode
    // becomes a decimal reference, e.g. "&#128512;".
    if (const auto bytes = charset.encode(c))
      page += charset.content().decode(*bytes);
    else
      page += u"&#" + common::toText(static_cast<std::int64_t>(c)) + u";";
  }
  return page;
}

}  // namespace duzadediv6
