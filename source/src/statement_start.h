// Where a Visual Basic statement starts. The declaration patterns find their
// keyword anywhere, also inside a comment, a string or a longer word; a
// declaration counts only where its first word starts a statement.
#pragma once

#include <cstddef>
#include <string_view>

namespace duzadediv6 {

// Tells, for offsets of one text in increasing order, whether the word at an
// offset starts a statement: it is the first non-blank text of its line (of
// the first line, when lines are continued with " _"), or the first after a
// colon that separates statements outside strings and comments. The text is
// read once from start to end over all the questions, so that a section with
// many matches on one long line costs no more than one pass.
class StatementStarts {
 public:
  explicit StatementStarts(std::u16string_view text) : text_(text) {}

  // offset must not be below the one asked before.
  bool At(std::size_t offset);

 private:
  void Read(std::size_t i);
  // Passes over the characters up to offset whose reading would change no
  // more than what the last one read was.
  void SkipPlain(std::size_t offset);
  void EndLine();

  std::u16string_view text_;
  std::size_t read_ = 0;       // the characters before this one are read
  bool inString_ = false;
  bool inComment_ = false;
  bool atStart_ = true;        // nothing but blanks since the last statement began
  bool continues_ = false;     // the line so far ends in " _"
  bool blankBefore_ = true;    // the last character read was a blank, or none was
};

// Where the statement of a match of a documented-statement pattern starts:
// past the comment lines of its documentation block and the blanks and line
// breaks after them. Returns match.size() when the match holds comment lines
// only.
std::size_t StatementInMatch(std::u16string_view match);

}  // namespace duzadediv6
