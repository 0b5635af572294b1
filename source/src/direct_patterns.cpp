#include "direct_patterns.h"

#include <algorithm>

namespace duzadediv6 {

namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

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

std::size_t BlanksEnd(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Where a run of blanks that ends at end begins, not before floor.
std::size_t BlanksStart(std::u16string_view text, std::size_t end, std::size_t floor) {
  while (end > floor && IsBlank(text[end - 1])) --end;
  return end;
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

// Where a comment line's text begins when the line at start is one, [ \t]*',
// else kNone.
std::size_t CommentAt(std::u16string_view text, std::size_t start) {
  start = BlanksEnd(text, start);
  return start < text.size() && text[start] == u'\'' ? start + 1 : kNone;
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

// A declaration as VarDeclRx reads it, and an item of one as VarItemRx does:
//   ("Public"|"Private"|"Global"|"Dim")[ \t]+(ITEM[ \t]*,[ \t]*)*ITEM/([ \t]*(,|:|$|'))
//   ITEM = ([ \t]*"WithEvents"[ \t]+)?WORD([ \t]*"As"[ \t]+("New"[ \t]+)?WORD)?
//   WORD = [^ \t\r\n,:]+
// The matcher reads each element of a sequence as far as it can within a
// window of the text, and gives back by shrinking the window to just before
// the element's end. So an item is read the one way it can be read within a
// window, its optional parts taken wherever they fit, and the item that must
// be followed by a blank, a comma, a colon, a quote or the line's end is
// read in ever shorter windows until it is. An item holds no comma, so the
// repetition takes the items between commas for as long as each reads up to
// its comma, and gives them back one at a time from the last.
class VarDeclaration {
 public:
  explicit VarDeclaration(std::u16string_view text) : text_(text) {}

  // The end of an item (VarItemRx) that starts at start, if one does.
  std::optional<std::size_t> EndOfItemAt(std::size_t start) const {
    return Item(start).FollowedEnd(text_);
  }

  // The end of a declaration that starts at start, if one does.
  std::optional<std::size_t> EndOfMatchAt(std::size_t start) const {
    const auto keyword = KeywordEnd(start);
    if (keyword == kNone) return std::nullopt;
    const auto first = BlanksEnd(text_, keyword);
    if (first == keyword) return std::nullopt;
    auto last = first;
    for (;;) {
      const auto stop = ItemBoundary(last);
      if (stop == text_.size() || text_[stop] != u',') break;
      if (Item(last).End(text_.size()) != BlanksStart(text_, stop, last)) break;
      last = BlanksEnd(text_, stop + 1);
    }
    for (auto at = last;;) {
      if (const auto end = EndOfItemAt(at)) return end;
      if (at == first) return std::nullopt;
      // The item before starts after the comma before the one that ended it.
      const auto comma = text_.rfind(u',', at - 1);
      const auto before = text_.rfind(u',', comma - 1);
      at = before == kNone || before < first ? first : BlanksEnd(text_, before + 1);
    }
  }

 private:
  static bool IsWordChar(char16_t c) {
    return c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u',' && c != u':';
  }

  std::size_t KeywordEnd(std::size_t start) const {
    for (const std::u16string_view keyword : {u"Public", u"Private", u"Global", u"Dim"})
      if (text_.substr(start, keyword.size()) == keyword) return start + keyword.size();
    return kNone;
  }

  std::size_t WordEnd(std::size_t at) const {
    while (at < text_.size() && IsWordChar(text_[at])) ++at;
    return at;
  }

  // Where the first comma, colon or line break at or after at is.
  std::size_t ItemBoundary(std::size_t at) const {
    while (at < text_.size() && (IsWordChar(text_[at]) || IsBlank(text_[at]))) ++at;
    return at;
  }

  bool WordAt(std::size_t at) const { return at < text_.size() && IsWordChar(text_[at]); }

  // WORD([ \t]*"As"[ \t]+("New"[ \t]+)?WORD)? from a name's start, as far
  // as the text goes; kNone where a part is missing.
  struct Reading {
    std::size_t name = kNone;
    std::size_t nameEnd = kNone;
    std::size_t type = kNone;      // where the word after "As" and its blanks starts
    std::size_t typeEnd = kNone;
    std::size_t newType = kNone;   // where the word after "New" and its blanks starts
    std::size_t newTypeEnd = kNone;

    // The reading's end within a window that ends at limit; kNone when its
    // name does not fit.
    std::size_t End(std::size_t limit) const {
      if (name == kNone || name >= limit) return kNone;
      if (limit <= nameEnd) return limit;
      if (type == kNone || type >= limit) return nameEnd;
      if (newType != kNone && newType < limit) return std::min(newTypeEnd, limit);
      return std::min(typeEnd, limit);
    }
  };

  Reading ReadingAt(std::size_t name) const {
    Reading reading;
    if (!WordAt(name)) return reading;
    reading.name = name;
    reading.nameEnd = WordEnd(name);
    const auto as = BlanksEnd(text_, reading.nameEnd);
    if (text_.substr(as, 2) != u"As") return reading;
    const auto type = BlanksEnd(text_, as + 2);
    if (type == as + 2 || !WordAt(type)) return reading;
    reading.type = type;
    reading.typeEnd = WordEnd(type);
    if (text_.substr(type, 3) == u"New") {
      const auto newType = BlanksEnd(text_, type + 3);
      if (newType > type + 3 && WordAt(newType)) {
        reading.newType = newType;
        reading.newTypeEnd = WordEnd(newType);
      }
    }
    return reading;
  }

  // An item at one place: read after "WithEvents" where a name follows it
  // within the window, else from the place itself.
  struct ItemAt {
    Reading afterWithEvents;
    Reading plain;

    std::size_t End(std::size_t limit) const {
      const auto end = afterWithEvents.End(limit);
      return end != kNone ? end : plain.End(limit);
    }

    // The end of the item in the longest window after which it is followed
    // as the pattern wants.
    std::optional<std::size_t> FollowedEnd(std::u16string_view text) const {
      for (auto end = End(text.size()); end != kNone && end > 0; end = End(end - 1))
        if (Followed(text, end)) return end;
      return std::nullopt;
    }
  };

  ItemAt Item(std::size_t at) const {
    ItemAt item{{}, ReadingAt(at)};
    const auto word = BlanksEnd(text_, at);
    if (text_.substr(word, 10) == u"WithEvents") {
      const auto name = BlanksEnd(text_, word + 10);
      if (name > word + 10) item.afterWithEvents = ReadingAt(name);
    }
    return item;
  }

  // [ \t]*(,|:|$|'), where "$" is the text's end or a CR LF.
  static bool Followed(std::u16string_view text, std::size_t end) {
    const auto at = BlanksEnd(text, end);
    if (at == text.size()) return true;
    const auto c = text[at];
    return c == u',' || c == u':' || c == u'\'' || text.substr(at, 2) == u"\r\n";
  }

  std::u16string_view text_;
};

// Where the first character at or after from that may start "Public",
// "Private", "Global" or "Dim" is: sixteen characters are looked at in one
// step where none is, so that the loop runs on vectors.
std::size_t KeywordLead(std::u16string_view text, std::size_t from) {
  const auto isLead = [](char16_t c) { return (c == u'P') | (c == u'G') | (c == u'D'); };
  auto at = from;
  for (; at + 16 <= text.size(); at += 16) {
    bool any = false;
    for (std::size_t i = 0; i < 16; ++i) any |= isLead(text[at + i]);
    if (any) break;
  }
  for (; at < text.size(); ++at)
    if (isLead(text[at])) return at;
  return kNone;
}

std::optional<TextSpan> VarDeclarationMatch(std::u16string_view text, std::size_t from) {
  const VarDeclaration declaration(text);
  for (auto at = KeywordLead(text, from); at != kNone; at = KeywordLead(text, at + 1))
    if (const auto end = declaration.EndOfMatchAt(at)) return TextSpan{at, *end};
  return std::nullopt;
}

std::optional<TextSpan> VarItemMatch(std::u16string_view text, std::size_t from) {
  const VarDeclaration declaration(text);
  for (auto at = from; at < text.size(); ++at)
    if (const auto end = declaration.EndOfItemAt(at)) return TextSpan{at, *end};
  return std::nullopt;
}

}  // namespace

bool MatchesDirectly(Rx rx, std::u16string_view text) {
  switch (rx) {
    case Rx::CommentBlockRx:
    case Rx::WithEventsRx:
    case Rx::VarNameRx:
    case Rx::AsClauseRx:
    case Rx::WordRx:
    case Rx::AsTypeRx:
    case Rx::VarDeclRx:
    case Rx::VarItemRx: return true;
    case Rx::ShortDescRx:
    case Rx::FirstWordRx:
    case Rx::ConstHeadRx:
    case Rx::LastWordRx:
    case Rx::ValueLeadRx: return !HasLineBreak(text);
    default: return !TagOf(rx).empty() && !HasLineBreak(text);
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
