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

constexpr std::size_t kNone = std::u16string_view::npos;

// Where a comment line's text begins when the line at start is one, [ \t]*',
// else kNone.
std::size_t CommentAt(std::u16string_view text, std::size_t start) {
  while (start < text.size() && IsBlank(text[start])) ++start;
  return start < text.size() && text[start] == u'\'' ? start + 1 : kNone;
}

}  // namespace

std::optional<TextSpan> FirstCommentBlock(std::u16string_view text) {
  for (std::size_t open = 0;;) {
    const auto openEnd = text.find(u"\r\n", open);
    if (openEnd == kNone) return std::nullopt;  // no later line ends with CR LF either
    const auto marker = CommentAt(text, open);
    if (marker != kNone && text.substr(marker, 2) == u"**") {
      // The repetition takes every comment line ended by CR LF, then gives
      // them back one at a time until the last group finds a "'*" line: the
      // block ends with the last such line among them and the one after.
      std::optional<TextSpan> block;
      for (auto line = openEnd + 2;;) {
        const auto comment = CommentAt(text, line);
        const auto end = text.find(u"\r\n", line);
        if (comment != kNone && comment < text.size() && text[comment] == u'*')
          block = TextSpan{open, end == kNone ? text.size() : end};
        if (comment == kNone || end == kNone) break;
        line = end + 2;
      }
      if (block) return block;
    }
    open = openEnd + 2;
  }
}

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
