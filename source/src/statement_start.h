// Where a Visual Basic statement starts. The declaration patterns find their
// keyword anywhere, also inside a comment, a string or a longer word; a
// declaration counts only where its first word starts a statement.
#pragma once

#include <cstddef>
#include <string_view>

namespace duzadediv6 {

// Whether the word at offset starts a statement: it is the first non-blank
// text of its line (of the first line, when lines are continued with " _"),
// or the first after a colon that separates statements outside strings and
// comments.
bool StartsStatement(std::u16string_view text, std::size_t offset);

// Where the statement of a match of a documented-statement pattern starts:
// past the comment lines of its documentation block and the blanks and line
// breaks after them. Returns match.size() when the match holds comment lines
// only.
std::size_t StatementInMatch(std::u16string_view match);

}  // namespace duzadediv6
