#include "statement_start.h"

namespace duzadediv6 {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

bool IsIdentifierChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c >= 0x80;
}

// "Rem" as a whole word at position i: the rest of the line is a comment.
bool IsRemAt(std::u16string_view text, std::size_t i) {
  constexpr std::u16string_view kRem = u"Rem";
  if (text.size() - i < kRem.size()) return false;
  for (std::size_t k = 0; k < kRem.size(); ++k)
    if ((text[i + k] | 0x20) != (kRem[k] | 0x20)) return false;
  return text.size() - i == kRem.size() || !IsIdentifierChar(text[i + kRem.size()]);
}

// A character that changes nothing but that the last one read was neither a
// blank nor a continuation's underscore, once a statement's first character
// is read or inside a string or a comment.
bool IsPlain(char16_t c) {
  switch (c) {
    case u' ': case u'\t': case u'\r': case u'\n': case u'"': case u'\'': case u':': case u'_':
      return false;
    default:
      return true;
  }
}

}  // namespace

bool StatementStarts::At(std::size_t offset) {
  while (read_ < offset) {
    if (!atStart_ || inString_ || inComment_) SkipPlain(offset);
    if (read_ < offset) Read(read_++);
  }
  return atStart_ && !inString_ && !inComment_;
}

void StatementStarts::SkipPlain(std::size_t offset) {
  const std::size_t from = read_;
  while (read_ < offset && IsPlain(text_[read_])) ++read_;
  if (read_ == from) return;
  continues_ = false;
  blankBefore_ = false;
}

void StatementStarts::EndLine() {
  // A line ending in " _" goes on in the next: its statement, or its comment.
  if (continues_ && !inString_) {
    continues_ = false;
    blankBefore_ = true;
    return;
  }
  inString_ = inComment_ = continues_ = false;
  atStart_ = blankBefore_ = true;
}

void StatementStarts::Read(std::size_t i) {
  const char16_t c = text_[i];
  if (IsLineBreak(c)) {
    // CR LF ends one line.
    if (!(c == u'\n' && i > 0 && text_[i - 1] == u'\r')) EndLine();
    return;
  }
  if (IsBlank(c)) {
    blankBefore_ = true;
    return;
  }
  // The underscore of a continuation stands after a blank and before the
  // line's end, with blanks at most between.
  continues_ = c == u'_' && blankBefore_;
  blankBefore_ = false;
  if (inComment_) return;
  if (inString_) {
    inString_ = c != u'"';
    return;
  }
  if (continues_) return;
  if (c == u'\'' || (atStart_ && IsRemAt(text_, i))) {
    inComment_ = true;
  } else if (c == u':') {
    atStart_ = true;
  } else {
    inString_ = c == u'"';
    atStart_ = false;
  }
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
