#include "direct_patterns.h"

#include <algorithm>

#include "statement_patterns.h"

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

// @tag[ \t]+([^@]|"@@")+ on one line.
std::optional<TextSpan> TagMatch(std::u16string_view tag, std::u16string_view text,
                                 std::size_t from) {
  for (auto at = text.find(tag, from); at != kNone; at = text.find(tag, at + 1)) {
    const auto blanks = at + tag.size();
    const auto words = BlanksEnd(text, blanks);
    if (words == blanks) continue;
    const auto end = DescriptionEnd(text, words);
    // With nothing after the blanks, the last blank is the description.
    if (end > words || words - blanks >= 2) return TextSpan{at, end};
  }
  return std::nullopt;
}

// [ \t]*"word"[ \t]+, as WithEventsRx and the head of AsClauseRx are: the
// first occurrence of the word with a blank after it, and the blanks around.
std::optional<TextSpan> BlankedWord(std::u16string_view word, std::u16string_view text,
                                    std::size_t from) {
  for (auto at = text.find(word, from); at != kNone; at = text.find(word, at + 1)) {
    const auto end = BlanksEnd(text, at + word.size());
    if (end > at + word.size()) return TextSpan{BlanksStart(text, at, from), end};
  }
  return std::nullopt;
}

// (^[ \t]*'\*\*.*\r\n)([ \t]*'.*\r\n)*([ \t]*'\*.*): a line that opens a
// block ("'**" after blanks, ended by CR LF), the comment lines after it,
// and the last of them, or of the line after them, that starts with "'*".
std::optional<TextSpan> CommentBlock(std::u16string_view text, std::size_t from) {
  auto open = from;
  // The search goes on from the next line's start unless from is one.
  if (open > 0 && (open < 2 || text.substr(open - 2, 2) != u"\r\n")) {
    open = text.find(u"\r\n", open);
    if (open == kNone) return std::nullopt;
    open += 2;
  }
  for (;;) {
    const auto openEnd = text.find(u"\r\n", open);
    if (openEnd == kNone) return std::nullopt;  // no later line ends with CR LF either
    const auto marker = CommentAt(text, open);
    if (marker != kNone && text.substr(marker, 2) == u"**") {
      // The repetition takes every comment line ended by CR LF, then gives
      // them back one at a time until the last group finds a "'*" line.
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

// A run of characters that are none of stops, at or after from.
std::optional<TextSpan> RunOfOthers(std::u16string_view stops, std::u16string_view text,
                                    std::size_t from) {
  const auto start = text.find_first_not_of(stops, from);
  if (start == kNone) return std::nullopt;
  return TextSpan{start, std::min(text.find_first_of(stops, start), text.size())};
}

// ^(("Global"|"Private"|"Public")\x20)?"Const"[ \t]+ on one line: the
// scope word and its space are taken when "Const" and a blank follow them.
std::optional<TextSpan> ConstHead(std::u16string_view text) {
  std::size_t at = 0;
  for (const std::u16string_view scope : {u"Global ", u"Private ", u"Public "})
    if (text.starts_with(scope) && text.substr(scope.size()).starts_with(u"Const"))
      at = scope.size();
  if (!text.substr(at).starts_with(u"Const")) return std::nullopt;
  const auto end = BlanksEnd(text, at + 5);
  if (end == at + 5) return std::nullopt;
  return TextSpan{0, end};
}

bool IsAsciiAlphanumeric(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// "As"[ \t]+[a-zA-Z0-9]+.
std::optional<TextSpan> AsType(std::u16string_view text, std::size_t from) {
  for (auto at = text.find(u"As", from); at != kNone; at = text.find(u"As", at + 1)) {
    const auto type = BlanksEnd(text, at + 2);
    auto end = type;
    while (end < text.size() && IsAsciiAlphanumeric(text[end])) ++end;
    if (type > at + 2 && end > type) return TextSpan{at, end};
  }
  return std::nullopt;
}

}  // namespace

std::size_t CommentAt(std::u16string_view text, std::size_t start) {
  start = BlanksEnd(text, start);
  return start < text.size() && text[start] == u'\'' ? start + 1 : kNone;
}

bool MatchesDirectly(Rx rx, std::u16string_view text) {
  switch (rx) {
    case Rx::CommentBlockRx:
    case Rx::WithEventsRx:
    case Rx::VarNameRx:
    case Rx::AsClauseRx:
    case Rx::WordRx:
    case Rx::AsTypeRx:
    case Rx::VarDeclRx:
    case Rx::VarItemRx:
    case Rx::DeclareRx:
    case Rx::DeclareBlockRx:
    case Rx::DeclareNameRx:
    case Rx::ConstDeclRx:
    case Rx::VarScopeRx: return !HoldsNul(text);
    case Rx::ShortDescRx:
    case Rx::FirstWordRx:
    case Rx::ConstHeadRx:
    case Rx::LastWordRx:
    case Rx::ValueLeadRx: return IsPlainLine(text);
    default: return !TagOf(rx).empty() && IsPlainLine(text);
  }
}

std::optional<TextSpan> DirectMatch(Rx rx, std::u16string_view text, std::size_t from) {
  switch (rx) {
    case Rx::CommentBlockRx: return CommentBlock(text, from);
    case Rx::WithEventsRx: return BlankedWord(u"WithEvents", text, from);
    case Rx::VarNameRx: return RunOfOthers(u" \r\n\t':", text, from);
    case Rx::AsClauseRx: {
      auto clause = BlankedWord(u"As", text, from);
      // ("New"[ \t]+)? takes the word when a blank follows it.
      if (clause && text.substr(clause->end, 3) == u"New") {
        const auto end = BlanksEnd(text, clause->end + 3);
        if (end > clause->end + 3) clause->end = end;
      }
      return clause;
    }
    case Rx::ShortDescRx: {
      // Anchored at the text's start: at most one match.
      const auto end = from == 0 ? DescriptionEnd(text, 0) : 0;
      if (end == 0) return std::nullopt;
      return TextSpan{0, end};
    }
    case Rx::FirstWordRx: {
      if (from > 0 || text.empty() || IsBlank(text.front())) return std::nullopt;
      return RunOfOthers(u" \t", text, 0);
    }
    case Rx::WordRx: return RunOfOthers(u" \t", text, from);
    case Rx::AsTypeRx: return AsType(text, from);
    case Rx::VarDeclRx: return VarDeclarationMatch(text, from);
    case Rx::VarItemRx: return VarItemMatch(text, from);
    case Rx::DeclareRx: return DeclareMatch(text, from);
    case Rx::DeclareBlockRx: return DeclareBlockMatch(text, from);
    case Rx::DeclareNameRx: return DeclareNameMatch(text, from);
    case Rx::ConstDeclRx: return ConstDeclarationMatch(text, from);
    case Rx::VarScopeRx: return VarScopeMatch(text, from);
    case Rx::ConstHeadRx: return from == 0 ? ConstHead(text) : std::nullopt;
    case Rx::LastWordRx: {
      // [^ \t]+$: the last word, when the text does not end with a blank.
      if (text.empty() || IsBlank(text.back())) return std::nullopt;
      const auto start = text.find_last_of(u" \t");
      const auto word = start == kNone ? 0 : start + 1;
      if (word < from) return std::nullopt;
      return TextSpan{word, text.size()};
    }
    case Rx::ValueLeadRx: {
      // ^[ \t=]+.
      const auto end = from == 0 ? std::min(text.find_first_not_of(u" \t="), text.size()) : 0;
      if (end == 0) return std::nullopt;
      return TextSpan{0, end};
    }
    default: return TagMatch(TagOf(rx), text, from);
  }
}

}  // namespace duzadediv6
