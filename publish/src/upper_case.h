// Upper case as Visual Basic's UCase gives it for the letters of the
// single-byte code pages: ASCII, Latin-1 and Latin Extended-A.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

std::u16string UCase(std::u16string_view text);

}  // namespace duzadediv6
