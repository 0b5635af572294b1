// Text helpers of the page writer: building an element around a text and
// repeating a text. Neither writes anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace duzadediv6 {

// "<" + tag + ">" + txt + "</" + tag + ">".
std::u16string WrapTag(std::u16string_view tag, std::u16string_view txt);

// text repeated count times; empty when count is below 1.
std::u16string RepeatText(std::int16_t count, std::u16string_view text);

// A text from outside the source, such as a path on disk, as a page holds
// it: with a double-byte code page, the bytes of its characters in that code
// page (read one character a byte, as source text is) or a numeric character
// reference where it has none; otherwise the text itself, which the page
// writer encodes.
std::u16string PageText(std::u16string_view text);

}  // namespace duzadediv6
