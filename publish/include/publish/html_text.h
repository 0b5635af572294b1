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

}  // namespace duzadediv6
