// Small helpers for the 16-bit texts used everywhere inside the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// UTF-8 <-> UTF-16, for messages and file names at the process edges.
// Invalid UTF-8 bytes become U+FFFD; lone surrogates are written as U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);
// out made the UTF-8 of text, as toUtf8 gives it, in the room out has.
void assignUtf8(std::string& out, std::u16string_view text);
// The UTF-8 of text appended to out, for writers that build large texts.
void appendUtf8(std::string& out, std::u16string_view text);

// Widens 7-bit text (literals, numbers formatted with the C library).
std::u16string fromAscii(std::string_view text);

// Case folding as text keys compare: ASCII letters and the Latin-1 and
// Latin Extended-A letters fold to lower case.
char16_t foldCase(char16_t c);
std::u16string foldCase(std::u16string_view text);
bool equalsIgnoreCase(std::u16string_view a, std::u16string_view b);

// Hash of the case-folded text, consistent with equalsIgnoreCase.
struct CaseInsensitiveHash {
  std::size_t operator()(std::u16string_view text) const noexcept;
};
struct CaseInsensitiveEqual {
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    return equalsIgnoreCase(a, b);
  }
};

// Decimal text of a number, as Visual Basic's CStr gives it for integers.
std::u16string toText(std::int64_t value);

}  // namespace common
