// Lexical helpers over one line of Visual Basic source or of a file header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"

namespace vbide {

// Inline: the loader asks these of every character of every file. A NUL
// counts as a blank: the NUL padding that old tools leave at a file's end may
// follow the last End statement on its line.
inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\0'; }

inline bool IsIdentifierChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c >= 0x80;
}

inline std::u16string_view TrimLeft(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

inline std::u16string_view TrimRight(std::u16string_view text) {
  std::size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return text.substr(0, n);
}

inline std::u16string_view Trim(std::u16string_view text) { return TrimRight(TrimLeft(text)); }

bool IsBlankLine(std::u16string_view line);

// The line's first statement is a comment: "'" or the word Rem.
bool IsCommentLine(std::u16string_view line);

// A conditional compilation line: "#If", "#ElseIf", "#Else", "#End If", "#Const".
bool IsDirectiveLine(std::u16string_view line);

// The line ends in a blank and an underscore (or is just an underscore):
// the statement goes on in the next line.
bool IsContinued(std::u16string_view line);

// An "Attribute Name = Value" line, which the code window never shows.
bool IsAttributeLine(std::u16string_view line);

// True when text starts, after blanks, with word (any case) followed by a
// character that cannot continue an identifier.
bool StartsWithWord(std::u16string_view text, std::u16string_view word);

// Takes the identifier-like word at the front of text (after blanks) and
// advances text past it; empty when text does not start with one.
std::u16string_view TakeWord(std::u16string_view& text);

// Takes the next run of non-blank characters, advancing text past it.
std::u16string_view TakeToken(std::u16string_view& text);

// The statements of a line: the text before a comment, cut at each colon
// that is not inside a string literal, each trimmed. They replace the
// content of statements, whose storage is reused from line to line.
void SplitStatements(std::u16string_view line, std::vector<std::u16string_view>& statements);

// The text of a quoted literal ("" inside stands for one quote) when text is
// one; otherwise text unchanged.
std::u16string Unquote(std::u16string_view text);

// The value of a "Name = Value" setting in a file header: text for a quoted
// literal, a Long or Double for a number (decimal or &H hexadecimal), else the
// text as written. A trailing comment is dropped.
common::Variant ParseSettingValue(std::u16string_view text);

// Reads "True"/"False" or a number as Visual Basic converts it to a boolean;
// fallback when the text is neither.
bool ParseBoolean(std::u16string_view text, bool fallback);

}  // namespace vbide
