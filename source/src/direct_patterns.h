// Source patterns whose matches are worked out directly.
//
// Some patterns are run on many short texts, and copying each text into a
// pattern object and through the matcher costs far more than the match;
// others scan a whole declarations section, trying each keyword they find.
// Where a pattern's matches are plain to work out, here they are, exactly as
// the object finds them:
//   CommentBlockRx, VarDeclRx and VarItemRx, in any text;
//   WithEventsRx, VarNameRx, AsClauseRx, WordRx and AsTypeRx, which have no
//   anchors, in any text;
//   ShortDescRx, the tag patterns (@tag[ \t]+([^@]|"@@")+), FirstWordRx,
//   ConstHeadRx, LastWordRx and ValueLeadRx in a text without line breaks,
//   where "^" and "$" are only its two ends (a documentation block's cleaned
//   text never has any, nor has most of a declaration).
// In this pattern language quoted and unquoted literals alike are matched
// with their case, "^" is the text's start or follows CR LF, and "." is any
// character but where CR LF begins.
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

// Whether DirectMatch finds rx's matches in text.
bool MatchesDirectly(Rx rx, std::u16string_view text);

// The first match of rx in text that starts at or after from, where from is
// 0 or the end of the previous match, as the object's next search goes on;
// for MatchesDirectly only.
std::optional<TextSpan> DirectMatch(Rx rx, std::u16string_view text, std::size_t from);

}  // namespace duzadediv6
