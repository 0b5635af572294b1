#include "doc_patterns.h"

namespace duzadediv6 {

namespace {

// The literal each tag pattern starts with; empty for the other patterns.
std::u16string_view TagOf(Rx rx) {
  switch (rx) {
    case Rx::DescribeTagRx: return u"@describe";
    case Rx::ParamTagRx: return u"@param";
    case Rx::AuthorTagRx: return u"@author";
    case Rx::CopyrightTagRx: return u"@copyright";
    case Rx::NoteTagRx: return u"@note";
    case Rx::RevisedTagRx: return u"@revised";
    case Rx::ReturnsTagRx: return u"@returns";
    default: return {};
  }
}

// Where ([^@]|"@@")+, greedy, ends when it starts at from: each character
// but an at-sign, and pairs of at-signs.
std::size_t DescriptionEnd(std::u16string_view text, std::size_t from) {
  std::size_t at = from;
  while (at < text.size()) {
    if (text[at] != u'@')
      ++at;
    else if (at + 1 < text.size() && text[at + 1] == u'@')
      at += 2;
    else
      break;
  }
  return at;
}

}  // namespace

bool IsPlainDocSearch(Rx rx, std::u16string_view text) {
  return (rx == Rx::ShortDescRx || !TagOf(rx).empty()) && !HasLineBreak(text);
}

std::optional<TextSpan> NextDocMatch(Rx rx, std::u16string_view text, std::size_t from) {
  if (rx == Rx::ShortDescRx) {
    // Anchored at the text's start: at most one match.
    if (from > 0) return std::nullopt;
    const auto end = DescriptionEnd(text, 0);
    if (end == 0) return std::nullopt;
    return TextSpan{0, end};
  }
  const auto tag = TagOf(rx);
  for (auto at = text.find(tag, from); at != std::u16string_view::npos;
       at = text.find(tag, at + 1)) {
    const auto blanks = at + tag.size();
    auto words = blanks;
    while (words < text.size() && IsBlank(text[words])) ++words;
    if (words == blanks) continue;
    const auto end = DescriptionEnd(text, words);
    // With nothing after the blanks, the last blank is the description.
    if (end > words || words - blanks >= 2) return TextSpan{at, end};
  }
  return std::nullopt;
}

}  // namespace duzadediv6
