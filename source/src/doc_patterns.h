// The patterns that read documentation blocks, worked out directly.
//
// ShortDescRx, ^([^@]|"@@")+, and the tag patterns, @tag[ \t]+([^@]|"@@")+,
// are searched in a block's cleaned text, which has no line breaks: there "^"
// is only the text's start, and the matches are plain to work out. Done so,
// a search gives the matches the pattern object gives without copying the
// text into it and through the matcher.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "source/qm_globals.h"

namespace duzadediv6 {

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Whether text holds a carriage return or a line feed; every character is
// looked at, so that the loop runs eight characters at a time.
inline bool HasLineBreak(std::u16string_view text) {
  bool found = false;
  for (const char16_t c : text) found |= (c == u'\r') | (c == u'\n');
  return found;
}

struct TextSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

// Whether rx is one of these patterns and text has no line break, so that
// NextDocMatch finds what the object would.
bool IsPlainDocSearch(Rx rx, std::u16string_view text);

// The first match of rx in text at or after from (the end of the previous
// match, as the object's next search goes on); for IsPlainDocSearch only.
std::optional<TextSpan> NextDocMatch(Rx rx, std::u16string_view text, std::size_t from);

// The first match of CommentBlockRx, (^[ \t]*'\*\*.*\r\n)([ \t]*'.*\r\n)*([ \t]*'\*.*),
// in any text: a line that opens a block ("'**" after blanks, ended by CR
// LF), the comment lines after it, and the last of them, or of the line
// after them, that starts with "'*". "^" is the text's start or follows CR
// LF, and "." is any character but where CR LF begins.
std::optional<TextSpan> FirstCommentBlock(std::u16string_view text);

}  // namespace duzadediv6
