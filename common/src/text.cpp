/*
 * Converts between UTF-16 and UTF-8, and folds case for ASCII, Latin-1 and Latin Extended-A.
 * WriteUtf8 is the one encoder behind toUtf8, assignUtf8 and appendUtf8, and Utf8Length sizes its
 * output. fromUtf8 decodes, putting U+FFFD for each byte it cannot use. foldCase backs both
 * equalsIgnoreCase and CaseInsensitiveHash, so strings that compare equal also hash equally.
 */
#include "common/text.h"

namespace common {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The UTF-8 length of text, a lone surrogate counted as U+FFFD.
std::size_t Utf8Length(std::u16string_view text) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      length += 1;
    } else if (c < 0x800) {
      length += 2;
    } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      length += 4;
      ++i;
    } else {
      length += 3;
    }
  }
  return length;
}

// out made its first `at` bytes and the UTF-8 of text after them.
void WriteUtf8(std::string& out, std::size_t at, std::u16string_view text) {
  // Written in place into room of the right size: texts are mostly ASCII,
  // copied in one pass, and the first character beyond ASCII sizes the rest.
  // A check of the room for every byte would cost more than the conversion.
  out.resize(at + text.size());
  char* const ascii = out.data() + at;
  std::size_t i = 0;
  while (i < text.size() && text[i] < 0x80) {
    ascii[i] = static_cast<char>(text[i]);
    ++i;
  }
  // The text was all ASCII, so the first resize was already exact.
  if (i == text.size()) return;
  out.resize(at + i + Utf8Length(text.substr(i)));
  char* p = out.data() + at + i;
  for (; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A lone surrogate becomes U+FFFD, three bytes, which matches the count in Utf8Length.
      c = 0xFFFD;
    }
    // These branches write the leading bytes; the shared last continuation byte is written after
    // them. Example: U+00E9 gives 0xC3, then 0x80 | 0x29 = 0xA9.
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// This replaces the contents of out, whereas appendUtf8 keeps them.
void assignUtf8(std::string& out, std::u16string_view text) { WriteUtf8(out, 0, text); }

void appendUtf8(std::string& out, std::u16string_view text) { WriteUtf8(out, out.size(), text); }

std::string toUtf8(std::u16string_view text) {
  std::string out;
  assignUtf8(out, text);
  return out;
}

std::u16string fromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // extra is the number of continuation bytes the lead byte announces. It is -1 for a stray
    // continuation byte or for a lead byte of 0xF8 or above.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2
                                                      : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // A sequence cut off by the end of the text is invalid.
    bool valid = extra >= 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) valid = false;
      else c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and code points past 0x10FFFF are refused. Example: C0 80 gives c
    // = 0 with extra 1, which is refused. Its 0x80 is then read as a stray lead byte, so two
    // U+FFFD result.
    if (valid && ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) ||
                  (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)))
      valid = false;
    if (!valid) {
      out += u'\uFFFD';
      // Only the lead byte is skipped, so the bytes after it are read again as lead bytes.
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += extra + 1;
  }
  return out;
}

std::u16string fromAscii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

char16_t foldCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  // The Latin-1 capitals from 0xC0 to 0xDE, except 0xD7, sit 32 below their lowercase: 0xC9 folds
  // to 0xE9.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 32);
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower case on even/odd code points, except
    // the block 0x139..0x148 and 0x179..0x17E, which pair odd/even.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // These units have no pair inside the block and stay as they are.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // Example: 0x139 is odd in an odd-paired range and folds to 0x13A. 0x100 is even in the
    // even-paired part and folds to 0x101.
    if (oddPairs) return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    return (c & 1) ? c : static_cast<char16_t>(c + 1);
  }
  if (c == 0x178) return 0xFF;
  return c;
}

std::u16string foldCase(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out) c = foldCase(c);
  return out;
}

bool equalsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  // Folding maps one unit to one unit, so texts of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

std::size_t CaseInsensitiveHash::operator()(std::u16string_view text) const noexcept {
  // Each unit is folded, then mixed in by xor and multiply, so texts that differ only in case hash
  // alike.
  std::size_t h = 1469598103934665603ull;
  for (char16_t c : text) {
    h ^= foldCase(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::u16string toText(std::int64_t value) {
  return fromAscii(std::to_string(value));
}

}  // namespace common
