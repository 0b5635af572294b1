// Single-byte code pages: every byte is one character. Bytes become text and
// text becomes bytes only through these tables, at the edges of the system.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class CodePage {
 public:
  static constexpr int kDefault = 1252;
  // The code a character gets when the code page has no byte for it ("?").
  static constexpr std::uint8_t kUnmappable = 63;

  // The code page with that number; raises 5 (invalid argument) for an unknown one.
  static const CodePage& get(int number);
  static bool isSupported(int number);
  static std::vector<int> supportedNumbers();

  int number() const noexcept { return number_; }

  char16_t toChar(std::uint8_t byte) const noexcept { return toChar_[byte]; }
  std::uint8_t toByte(char16_t c) const noexcept { return toByte_[c]; }
  // The byte of every 16-bit character, indexed by the character. Every
  // character below 0x80 is its own byte, in every code page.
  const std::uint8_t* byteTable() const noexcept { return toByte_.get(); }

  std::u16string decode(std::string_view bytes) const;
  std::string encode(std::u16string_view text) const;

  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;

 private:
  CodePage(int number, const char16_t* upperHalf);

  int number_;
  std::array<char16_t, 256> toChar_{};
  std::unique_ptr<std::uint8_t[]> toByte_;
};

// The process's code page, playing the part of the system's ANSI code page:
// character codes in the pattern library and file contents go through it.
// Windows-1252 until a front end picks another. A front end may pick a
// double-byte code page too (see charset.h): its text inside is then read
// with Windows-1252, and activeCharset() tells the double-byte one.
const CodePage& activeCodePage() noexcept;
void setActiveCodePage(int number);

namespace detail {
extern std::atomic<const std::uint8_t*> activeByteTable;
const std::uint8_t* initialByteTable() noexcept;
}  // namespace detail

// Character code of a character in the active code page: matching tests codes
// of every subject character, so this is one table lookup.
inline std::uint8_t charCode(char16_t c) noexcept {
  const std::uint8_t* table = detail::activeByteTable.load(std::memory_order_relaxed);
  if (!table) table = detail::initialByteTable();
  return table[c];
}
inline char16_t charFromCode(std::uint8_t code) noexcept { return activeCodePage().toChar(code); }

}  // namespace common
