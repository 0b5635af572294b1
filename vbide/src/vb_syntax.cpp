/*
 * Lexical helpers for Basic source and settings text. They classify lines, take words and tokens,
 * split statements on colons and unquote strings. They also turn a setting's value text into a
 * Variant by trying, in order, a quoted string, an integer (decimal or &H hex), a fixed-point
 * decimal, and finally plain text with any trailing comment removed. ParseBoolean builds on that
 * conversion.
 */
#include "vb_syntax.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "common/text.h"

namespace vbide {

bool IsBlankLine(std::u16string_view line) { return TrimLeft(line).empty(); }

// "Remark = 1" is not a comment, because StartsWithWord needs the word to end after "Rem".
bool IsCommentLine(std::u16string_view line) {
  auto text = TrimLeft(line);
  return (!text.empty() && text.front() == u'\'') || StartsWithWord(text, u"Rem");
}

bool IsDirectiveLine(std::u16string_view line) {
  auto text = TrimLeft(line);
  return !text.empty() && text.front() == u'#';
}

// "x = a _" continues and so does a lone "_", but "x = a_" does not, because there the underscore
// is part of the name.
bool IsContinued(std::u16string_view line) {
  auto text = TrimRight(line);
  if (text.empty() || text.back() != u'_') return false;
  return text.size() == 1 || IsBlank(text[text.size() - 2]);
}

// Needs a blank right after the word, so "Attribute=1" or "Attribute" alone is not an attribute
// line.
bool IsAttributeLine(std::u16string_view line) {
  constexpr std::u16string_view kWord = u"Attribute";
  line = TrimLeft(line);
  return StartsWithWord(line, kWord) && line.size() > kWord.size() && IsBlank(line[kWord.size()]);
}

// Case is ignored, and the word must end the text or be followed by a non-identifier character:
// "Begin Form" matches "Begin", "BeginX" does not.
bool StartsWithWord(std::u16string_view text, std::u16string_view word) {
  text = TrimLeft(text);
  if (text.size() < word.size()) return false;
  if (!common::equalsIgnoreCase(text.substr(0, word.size()), word)) return false;
  return text.size() == word.size() || !IsIdentifierChar(text[word.size()]);
}

// Advances text past the returned word; when text starts with a non-identifier character the word
// is empty and text is only left-trimmed.
std::u16string_view TakeWord(std::u16string_view& text) {
  text = TrimLeft(text);
  std::size_t n = 0;
  while (n < text.size() && IsIdentifierChar(text[n])) ++n;
  auto word = text.substr(0, n);
  text.remove_prefix(n);
  return word;
}

// Runs to the next blank, so punctuation stays in the token: "=1 x" yields "=1".
std::u16string_view TakeToken(std::u16string_view& text) {
  text = TrimLeft(text);
  std::size_t n = 0;
  while (n < text.size() && !IsBlank(text[n])) ++n;
  auto token = text.substr(0, n);
  text.remove_prefix(n);
  return token;
}

// Splits at colons outside strings and stops at an apostrophe outside strings or at a Rem that
// starts a statement. It always yields at least one statement, possibly empty: "a: b ' c" gives
// "a" and "b".
void SplitStatements(std::u16string_view line, std::vector<std::u16string_view>& statements) {
  statements.clear();
  std::size_t start = 0;
  bool inString = false;
  bool statementStarted = false;
  std::size_t i = 0;
  for (; i < line.size(); ++i) {
    char16_t c = line[i];
    if (IsBlank(c)) continue;
    // Only tested at a statement's first character, so "x = Rem" is not cut here.
    if (!inString && !statementStarted && StartsWithWord(line.substr(i), u"Rem")) break;
    statementStarted = true;
    if (c == u'"') {
      inString = !inString;
    } else if (!inString && c == u'\'') {
      break;
    } else if (!inString && c == u':') {
      statements.push_back(Trim(line.substr(start, i - start)));
      start = i + 1;
      statementStarted = false;
    }
  }
  statements.push_back(Trim(line.substr(start, i - start)));
}

// Strips one pair of enclosing quotes and turns each doubled quote inside into one, so "a""b" in
// quotes gives a"b; unquoted text comes back unchanged.
std::u16string Unquote(std::u16string_view text) {
  if (text.size() < 2 || text.front() != u'"' || text.back() != u'"') return std::u16string(text);
  std::u16string result;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    result += text[i];
    if (text[i] == u'"' && text[i + 1] == u'"' && i + 2 < text.size()) ++i;
  }
  return result;
}

namespace {

// The quoted literal at the front of text (with its quotes), or empty.
std::u16string_view QuotedPrefix(std::u16string_view text) {
  // A doubled quote is skipped as part of the literal; an unterminated literal gives empty, so the
  // caller treats the text as unquoted.
  if (text.empty() || text.front() != u'"') return {};
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != u'"') continue;
    if (i + 1 < text.size() && text[i + 1] == u'"') {
      ++i;
      continue;
    }
    return text.substr(0, i + 1);
  }
  return {};
}

// Cuts at the first apostrophe outside quotes and trims what remains.
std::u16string_view WithoutComment(std::u16string_view text) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') inString = !inString;
    if (!inString && text[i] == u'\'') return Trim(text.substr(0, i));
  }
  return Trim(text);
}

// Only ASCII text is accepted; a leading minus may come before decimal digits or &H hex digits
// with an optional trailing &.
std::optional<std::int64_t> ParseInteger(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  int base = 10;
  std::string_view digits = ascii;
  bool negative = false;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  // The size test requires at least one hex digit after "&H".
  if (digits.size() > 2 && (digits[0] == '&') && (digits[1] == 'H' || digits[1] == 'h')) {
    base = 16;
    digits.remove_prefix(2);
    if (!digits.empty() && digits.back() == '&') digits.remove_suffix(1);
  }
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (base == 16) {
    // Hexadecimal literals are 32-bit patterns: &H8000000F& is negative.
    if (value > 0xFFFFFFFFu) return std::nullopt;
    // The value is read as a 32-bit pattern: &HFFFF gives 65535, &HFFFFFFFF gives -1, and a
    // leading minus negates the result.
    auto bits = static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return negative ? -bits : bits;
  }
  // Values above INT64_MAX fail rather than wrap, so even the most negative 64-bit value is
  // rejected.
  if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  return negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
}

// Fixed notation only: "1.5" and "-1.5" parse, while "1e3" stops after the "1" and fails.
std::optional<double> ParseDecimal(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii += static_cast<char>(c);
  }
  if (ascii.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                   std::chars_format::fixed);
  if (ec != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return value;
}

}  // namespace

// A quoted prefix wins even with text after it, so the quoted x followed by a comment gives x.
// Integers outside the 32-bit range become doubles: 3000000000 gives a double.
common::Variant ParseSettingValue(std::u16string_view text) {
  text = Trim(text);
  auto quoted = QuotedPrefix(text);
  if (!quoted.empty()) return common::Variant(Unquote(quoted));
  text = WithoutComment(text);
  if (auto integer = ParseInteger(text)) {
    if (*integer >= INT32_MIN && *integer <= INT32_MAX)
      return common::Variant(static_cast<std::int32_t>(*integer));
    return common::Variant(static_cast<double>(*integer));
  }
  if (auto number = ParseDecimal(text)) return common::Variant(*number);
  return common::Variant(std::u16string(text));
}

// A nonzero integer is true and zero false, and "True" or "False" in any case, quoted or not,
// gives its value; decimals and any other text give the fallback.
bool ParseBoolean(std::u16string_view text, bool fallback) {
  auto value = ParseSettingValue(text);
  if (auto number = value.get<std::int32_t>()) return *number != 0;
  if (auto word = value.get<std::u16string>()) {
    if (common::equalsIgnoreCase(*word, u"True")) return true;
    if (common::equalsIgnoreCase(*word, u"False")) return false;
  }
  return fallback;
}

}  // namespace vbide
