// Source patterns whose matches are worked out directly.
//
// Some patterns are run on many short texts, and copying each text into a
// pattern object and through the matcher costs far more than the match;
// others scan a whole declarations section, trying each keyword they find.
// Where a pattern's matches are plain to work out, here they are, exactly as
// the object finds them, in texts without a NUL:
//   CommentBlockRx, in any text;
//   the statement patterns ConstDeclRx, VarDeclRx, VarItemRx, VarScopeRx,
//   DeclareRx, DeclareBlockRx and DeclareNameRx, in any text
//   (statement_patterns.h);
//   WithEventsRx, VarNameRx, AsClauseRx, WordRx and AsTypeRx, which have no
//   anchors, in any text;
//   ShortDescRx, the tag patterns (@tag[ \t]+([^@]|"@@")+), FirstWordRx,
//   ConstHeadRx, LastWordRx and ValueLeadRx on one line (IsPlainLine),
//   where "^" and "$" are only its two ends: a documentation block's
//   cleaned text is one, and so is most of a declaration.
// In this pattern language quoted and unquoted literals alike are matched
// with their case, "^" is the text's start or follows CR LF, and "." is any
// character but where CR LF begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "source/qm_globals.h"

namespace duzadediv6 {

inline constexpr std::size_t kNone = std::u16string_view::npos;

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Where the run of blanks at at ends.
inline std::size_t BlanksEnd(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Where a run of blanks that ends at end begins, not before floor.
inline std::size_t BlanksStart(std::u16string_view text, std::size_t end, std::size_t floor) {
  while (end > floor && IsBlank(text[end - 1])) --end;
  return end;
}

// Where a comment line's text begins when the line at start is one, [ \t]*',
// else kNone.
std::size_t CommentAt(std::u16string_view text, std::size_t start);

// Whether text holds a NUL. The objects' character classes never take one,
// not even a class of every character but a few, so a text that holds one
// is left to the objects. A whole declarations section is looked through,
// four characters at a time: a lane of v is zero where v - 1 borrows into
// a top bit that v does not have.
inline bool HoldsNul(std::u16string_view text) {
  constexpr std::uint64_t kOnes = 0x0001000100010001;
  constexpr std::uint64_t kTops = 0x8000800080008000;
  std::uint64_t zeros = 0;
  std::size_t i = 0;
  for (; i + 4 <= text.size(); i += 4) {
    std::uint64_t v;
    std::memcpy(&v, text.data() + i, sizeof v);
    zeros |= (v - kOnes) & ~v & kTops;
  }
  for (; i < text.size(); ++i) zeros |= text[i] == 0;
  return zeros != 0;
}

// Whether text is one line, with neither a carriage return nor a line feed,
// and holds no NUL: where "^" and "$" are only its two ends.
inline bool IsPlainLine(std::u16string_view text) {
  bool found = false;
  for (const char16_t c : text) found |= (c == u'\r') | (c == u'\n') | (c == 0);
  return !found;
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
