// The code page of the text where it meets the outside world: file names in
// project files, the names of the pages written, paths shown in pages and
// the encoding that pages declare. A single-byte code page is one table for
// both sides. A double-byte code page (932 Japanese, 936 Simplified
// Chinese, 949 Korean, 950 Traditional Chinese) acts only at the edges:
// inside, source text stays one character per byte as the default code page
// reads it, so every pattern, record and page byte is the same whatever code
// page is chosen, and the bytes of a name become its real characters only
// where a file is looked up or named.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/codepage.h"

namespace common {

class Charset {
 public:
  // The code page with that number: any single-byte one, or 932, 936, 949,
  // 950; raises 5 (invalid argument) for another.
  static const Charset& get(int number);
  static bool isSupported(int number);
  static std::vector<int> supportedNumbers();
  // 932, 936, 949 and 950.
  static const std::vector<int>& doubleByteNumbers();

  int number() const noexcept { return number_; }
  bool isDoubleByte() const noexcept { return !iconvName_.empty(); }
  // The single-byte table that source text is read with.
  const CodePage& content() const noexcept { return content_; }
  // The name a page gives in its charset declaration ("shift_jis"); empty
  // for a single-byte code page, whose pages declare nothing.
  std::string_view htmlName() const noexcept { return htmlName_; }
  // The language its text is written in ("Japanese"), for messages.
  std::u16string_view language() const noexcept { return language_; }

  // The characters of bytes in this code page; nullopt when they are not
  // text of it (an incomplete or undefined double-byte sequence).
  std::optional<std::u16string> decode(std::string_view bytes) const;
  // The bytes of one character, nullopt when the code page has none.
  std::optional<std::string> encode(char32_t c) const;
  // The bytes of text, nullopt when the code page lacks one of its characters.
  std::optional<std::string> encode(std::u16string_view text) const;

  // The real characters of text read one byte a character with content():
  // the bytes decoded in this code page, or the text itself when they are
  // no text of it.
  std::u16string unicodeOf(std::u16string_view text) const;

  Charset(const Charset&) = delete;
  Charset& operator=(const Charset&) = delete;

 private:
  Charset(int number, const CodePage& content, std::string iconvName, std::string htmlName,
          std::u16string language);

  int number_;
  const CodePage& content_;
  std::string iconvName_;
  std::string htmlName_;
  std::u16string language_;
};

// The code page that a front end chose (setActiveCodePage): for a double-byte
// one, activeCodePage() is the default single-byte table and this the
// double-byte code page.
const Charset& activeCharset() noexcept;

}  // namespace common
