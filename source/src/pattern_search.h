// The few ways the records run a pattern object of the shared set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "direct_patterns.h"
#include "source/qm_globals.h"
#include "statement_start.h"

namespace duzadediv6 {

// Raises 91, as Regex does, when the object of rx is not compiled: what is
// worked out without the object then fails where the object would.
void Require(Rx rx);

// Where the first match of rx in text is.
std::optional<TextSpan> FirstSpan(Rx rx, std::u16string_view text);

// The first match of rx in text.
std::optional<std::u16string> FirstMatch(Rx rx, std::u16string_view text);

// The first match of rx in text removed: rest is the text without it (text
// itself when nothing was found), as the object's text is once it has
// substituted the empty text for the match.
struct Removal {
  std::optional<std::u16string> match;
  std::u16string rest;
};
Removal RemoveFirst(Rx rx, std::u16string_view text);

// Every match of rx in text replaced by replacement, in one pass of the object.
std::u16string ReplaceAll(Rx rx, std::u16string_view text, std::u16string_view replacement);

// The scope keyword a definition starts with, after blanks: "Public",
// "Private", "Dim", "Friend", or empty.
std::u16string LeadingScope(std::u16string_view definition);

// The 0-based offset of the pattern object's current match in its text.
inline std::size_t MatchStart(const duvidiv::rxRegex& regex) {
  return static_cast<std::size_t>(regex.MatchOffset() - 1);
}

// Calls visit with each match of rx in text, left to right, and its 0-based
// offset in text. visit must not search with the same pattern object.
template <class Visit>
void ForEachMatchAt(Rx rx, std::u16string_view text, Visit&& visit) {
  if (MatchesDirectly(rx, text)) {
    Require(rx);
    for (auto m = DirectMatch(rx, text, 0); m; m = DirectMatch(rx, text, m->end))
      visit(std::u16string(text.substr(m->start, m->end - m->start)), m->start);
    return;
  }
  const auto regex = Regex(rx);
  for (bool found = regex->FindFirst(text); found; found = regex->FindNext())
    visit(regex->MatchString(), MatchStart(*regex));
}

// As ForEachMatchAt, without the offsets.
template <class Visit>
void ForEachMatch(Rx rx, std::u16string_view text, Visit&& visit) {
  ForEachMatchAt(rx, text, [&](std::u16string match, std::size_t) { visit(std::move(match)); });
}

// Calls visit with each match of rx in text whose statement (see
// StatementInMatch) starts a statement of text, and the 0-based offset of
// that statement in text: a declaration keyword found inside a comment, a
// string or a longer word is passed over.
template <class Visit>
void ForEachStatementMatch(Rx rx, std::u16string_view text, Visit&& visit) {
  StatementStarts starts(text);
  const auto take = [&](std::u16string match, std::size_t at) {
    const auto statement = StatementInMatch(match);
    if (statement < match.size() && starts.At(at + statement)) visit(std::move(match), at + statement);
  };
  ForEachMatchAt(rx, text, take);
}

}  // namespace duzadediv6
