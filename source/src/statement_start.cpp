#include "statement_start.h"

namespace duzadediv6 {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

bool IsIdentifierChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c >= 0x80;
}

std::size_t LineStart(std::u16string_view text, std::size_t offset) {
  while (offset > 0 && !IsLineBreak(text[offset - 1])) --offset;
  return offset;
}

// The line before the one that starts at lineStart ends in " _".
bool FollowsContinuation(std::u16string_view text, std::size_t lineStart) {
  if (lineStart == 0) return false;
  std::size_t end = lineStart - 1;
  if (text[end] == u'\n' && end > 0 && text[end - 1] == u'\r') --end;
  while (end > 0 && IsBlank(text[end - 1])) --end;
  if (end == 0 || text[end - 1] != u'_') return false;
  return end == 1 || IsBlank(text[end - 2]) || IsLineBreak(text[end - 2]);
}

// "Rem" as a whole word at position i: the rest of the line is a comment.
bool IsRemAt(std::u16string_view text, std::size_t i) {
  constexpr std::u16string_view kRem = u"Rem";
  if (text.size() - i < kRem.size()) return false;
  for (std::size_t k = 0; k < kRem.size(); ++k)
    if ((text[i + k] | 0x20) != (kRem[k] | 0x20)) return false;
  return text.size() - i == kRem.size() || !IsIdentifierChar(text[i + kRem.size()]);
}

}  // namespace

bool StartsStatement(std::u16string_view text, std::size_t offset) {
  std::size_t start = LineStart(text, offset);
  while (FollowsContinuation(text, start)) start = LineStart(text, start - 1);
  bool inString = false;
  bool atStart = true;  // nothing but blanks since the last statement began
  for (std::size_t i = start; i < offset; ++i) {
    const char16_t c = text[i];
    if (inString) {
      inString = c != u'"';
      continue;
    }
    if (IsBlank(c) || IsLineBreak(c)) continue;
    if (c == u'\'' || (atStart && IsRemAt(text, i))) return false;
    if (c == u':') {
      atStart = true;
      continue;
    }
    // The underscore of a continuation joins lines; any other text is a word.
    if (c == u'_' && (i + 1 == offset || IsBlank(text[i + 1]) || IsLineBreak(text[i + 1]))) continue;
    inString = c == u'"';
    atStart = false;
  }
  return atStart && !inString;
}

std::size_t StatementInMatch(std::u16string_view match) {
  std::size_t i = 0;
  while (i < match.size()) {
    const char16_t c = match[i];
    if (IsBlank(c) || IsLineBreak(c)) {
      ++i;
    } else if (c == u'\'') {
      while (i < match.size() && !IsLineBreak(match[i])) ++i;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace duzadediv6
