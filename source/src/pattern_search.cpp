/*
 * Runs the shared pattern objects in the few ways the records need: locating, copying, removing or
 * replacing matches. Where MatchesDirectly accepts a pattern, DirectMatch is used instead of its
 * object, but Require still raises 91 for an uncompiled object, so both paths fail alike.
 */
#include "pattern_search.h"

#include <algorithm>

#include "common/error.h"

namespace duzadediv6 {

void Require(Rx rx) {
  if (!IsCompiled(rx)) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
}

std::optional<TextSpan> FirstSpan(Rx rx, std::u16string_view text) {
  if (MatchesDirectly(rx, text)) {
    Require(rx);
    return DirectMatch(rx, text, 0);
  }
  const auto regex = Regex(rx);
  if (!regex->FindFirst(text)) return std::nullopt;
  const auto start = MatchStart(*regex);
  // The object's offset is 1-based; for example, offset 5 with length 3 gives the span 4 to 7.
  return TextSpan{start, start + static_cast<std::size_t>(regex->MatchLength())};
}

std::optional<std::u16string> FirstMatch(Rx rx, std::u16string_view text) {
  const auto span = FirstSpan(rx, text);
  if (!span) return std::nullopt;
  return std::u16string(text.substr(span->start, span->end - span->start));
}

Removal RemoveFirst(Rx rx, std::u16string_view text) {
  Removal removal;
  const auto span = FirstSpan(rx, text);
  if (!span) {
    removal.rest = text;
    return removal;
  }
  removal.match = text.substr(span->start, span->end - span->start);
  removal.rest = text.substr(0, span->start);
  // Text before the match joined to text after it: "ab12cd" with span 2 to 4 leaves "abcd".
  removal.rest.append(text.substr(span->end));
  return removal;
}

std::u16string ReplaceAll(Rx rx, std::u16string_view text, std::u16string_view replacement) {
  const auto regex = Regex(rx);
  for (bool found = regex->FindFirst(text); found; found = regex->FindNext())
    regex->Substitute(replacement);
  return regex->Text();
}

std::u16string LeadingScope(std::u16string_view definition) {
  if (IsPlainLine(definition)) {
    // One line: ScopeLeadRx, ^[ \t]*("Public"|"Private"|"Dim"|"Friend"), can
    // only match at its start, and ScopeWordRx then finds the word it ends with.
    Require(Rx::ScopeLeadRx);
    Require(Rx::ScopeWordRx);
    // An all-blank line makes find_first_not_of return npos; min clamps it to the size, so words
    // is empty and no keyword is returned.
    const auto words = definition.substr(std::min(definition.find_first_not_of(u" \t"),
                                                  definition.size()));
    for (const std::u16string_view word : {u"Public", u"Private", u"Dim", u"Friend"})
      if (words.starts_with(word)) return std::u16string(word);
    return {};
  }
  const auto lead = FirstMatch(Rx::ScopeLeadRx, definition);
  if (!lead) return {};
  return FirstMatch(Rx::ScopeWordRx, *lead).value_or(std::u16string());
}

}  // namespace duzadediv6
