#include "statement_patterns.h"

#include <algorithm>
#include <vector>

namespace duzadediv6 {

namespace {

// Where "Public", "Private", "Global" or "Dim" at at ends, or kNone.
std::size_t DeclarationKeywordEnd(std::u16string_view text, std::size_t at) {
  for (const std::u16string_view keyword : {u"Public", u"Private", u"Global", u"Dim"})
    if (text.substr(at, keyword.size()) == keyword) return at + keyword.size();
  return kNone;
}

// A declaration as VarDeclRx reads it, and an item of one as VarItemRx does:
//   ("Public"|"Private"|"Global"|"Dim")[ \t]+(ITEM[ \t]*,[ \t]*)*ITEM/([ \t]*(,|:|$|'))
//   ITEM = ([ \t]*"WithEvents"[ \t]+)?WORD([ \t]*"As"[ \t]+("New"[ \t]+)?WORD)?
//   WORD = [^ \t\r\n,:]+
// So an item is read the one way it can be read within a window, its
// optional parts taken wherever they fit, and the item that must be
// followed by a blank, a comma, a colon, a quote or the line's end is read
// in ever shorter windows until it is. An item holds no comma, so the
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
    const auto keyword = DeclarationKeywordEnd(text_, start);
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

// The rest of a Declare statement, after its Sub or Function, or of a
// constant's, after its equals sign (where an apostrophe ends it as well):
//   (((_\r\n)|[^\r\n:"])+|(\"([^"]|(\"\"))*\"))+
// its characters up to a line break or a colon, with its continued lines
// and its quoted texts. Where it ends when it starts at at; kNone when it
// matches nothing.
std::size_t StatementRestEnd(std::u16string_view text, std::size_t at, bool apostropheEnds) {
  const auto start = at;
  while (at < text.size()) {
    const auto c = text[at];
    if (c == u'"') {
      // A quoted text runs to the first quote that is not one of a pair; one
      // that never ends gives back up to the first quote of its last pair.
      auto lastPair = kNone;
      auto end = kNone;
      for (auto i = at + 1; i < text.size() && end == kNone;) {
        if (text[i] != u'"') {
          ++i;
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
          lastPair = i;
          i += 2;
        } else {
          end = i + 1;
        }
      }
      if (end == kNone && lastPair == kNone) break;
      at = end != kNone ? end : lastPair + 1;
    } else if (c == u'_' && text.substr(at + 1, 2) == u"\r\n") {
      at += 3;
    } else if (c != u'\r' && c != u'\n' && c != u':' && !(apostropheEnds && c == u'\'')) {
      ++at;
    } else {
      break;
    }
  }
  return at > start ? at : kNone;
}

// ("Public"|"Private")?[ \t]*"Declare"[ \t]+("Function"|"Sub") and the
// statement's rest, from a scope word or "Declare" at at: where the
// statement ends, or kNone.
std::size_t DeclareStatementEnd(std::u16string_view text, std::size_t at) {
  if (at >= text.size() || (text[at] != u'P' && text[at] != u'D')) return kNone;
  for (const std::u16string_view scope : {u"Public", u"Private"}) {
    if (text.substr(at, scope.size()) == scope) {
      at = BlanksEnd(text, at + scope.size());
      break;
    }
  }
  if (text.substr(at, 7) != u"Declare") return kNone;
  const auto kind = BlanksEnd(text, at + 7);
  if (kind == at + 7) return kNone;
  for (const std::u16string_view word : {u"Function", u"Sub"})
    if (text.substr(kind, word.size()) == word)
      return StatementRestEnd(text, kind + word.size(), false);
  return kNone;
}

bool IsSpace(char16_t c) { return IsBlank(c) || c == u'\r' || c == u'\n'; }

std::size_t SpacesEnd(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

bool AtLineStart(std::u16string_view text, std::size_t at) {
  return at == 0 || (at >= 2 && text[at - 2] == u'\r' && text[at - 1] == u'\n');
}

// DeclareBlockRx with its comment block, the block opened by the line at
// open: (^[ \t]*'\*\*.*\r\n)([ \t]*'.*\r\n)*([ \t]*'\*.*)[ \t\r\n]* and a
// Declare statement. The block is given back a character at a time from
// its end, and from the "'*" of its last line to the end of the "'*" line
// before, until the statement follows. linesEnd is set to where the comment
// lines after the opening one end: a block opened among them ends at the
// same lines, so it fails too when this one does.
std::optional<TextSpan> DocumentedDeclare(std::u16string_view text, std::size_t open,
                                          std::size_t& linesEnd) {
  linesEnd = open;
  const auto marker = CommentAt(text, open);
  if (marker == kNone || text.substr(marker, 2) != u"**") return std::nullopt;
  const auto openEnd = text.find(u"\r\n", open);
  if (openEnd == kNone) return std::nullopt;
  struct LastLine {
    std::size_t markerEnd;  // past its "'*"
    std::size_t end;        // where its CR LF or the text begins
  };
  std::vector<LastLine> lastLines;
  for (auto line = openEnd + 2;;) {
    const auto comment = CommentAt(text, line);
    const auto end = text.find(u"\r\n", line);
    if (comment != kNone && comment < text.size() && text[comment] == u'*')
      lastLines.push_back({comment + 1, end == kNone ? text.size() : end});
    linesEnd = line;
    if (comment == kNone || end == kNone) break;
    line = end + 2;
  }
  for (auto last = lastLines.rbegin(); last != lastLines.rend(); ++last) {
    if (const auto end = DeclareStatementEnd(text, SpacesEnd(text, last->end)); end != kNone)
      return TextSpan{open, end};
    for (auto at = last->end; at-- > last->markerEnd;) {
      if (IsSpace(text[at])) continue;  // the statement would start where it did one place on
      if (const auto end = DeclareStatementEnd(text, at); end != kNone) return TextSpan{open, end};
    }
  }
  return std::nullopt;
}

}  // namespace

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

std::optional<TextSpan> DeclareMatch(std::u16string_view text, std::size_t from) {
  for (auto at = from; at < text.size();) {
    if (IsBlank(text[at])) {
      // ("Public"|"Private")? is empty at a blank: the blanks lead to "Declare".
      const auto word = BlanksEnd(text, at);
      if (text.substr(word, 7) == u"Declare") {
        if (const auto end = DeclareStatementEnd(text, word); end != kNone) return TextSpan{at, end};
      }
      at = word;
      continue;
    }
    if (text[at] == u'P' || text[at] == u'D') {
      if (const auto end = DeclareStatementEnd(text, at); end != kNone) return TextSpan{at, end};
    }
    ++at;
  }
  return std::nullopt;
}

std::optional<TextSpan> DeclareBlockMatch(std::u16string_view text, std::size_t from) {
  std::size_t failedLinesEnd = 0;
  for (auto at = from; at < text.size();) {
    if (AtLineStart(text, at) && at >= failedLinesEnd) {
      if (const auto block = DocumentedDeclare(text, at, failedLinesEnd)) return block;
    }
    if (!IsSpace(text[at])) {
      if (text[at] == u'P' || text[at] == u'D') {
        if (const auto end = DeclareStatementEnd(text, at); end != kNone) return TextSpan{at, end};
      }
      ++at;
      continue;
    }
    // [ \t\r\n]* takes the spaces: every one of them leads to the same word.
    const auto word = SpacesEnd(text, at);
    if (const auto end = DeclareStatementEnd(text, word); end != kNone) return TextSpan{at, end};
    // Only the line that the word begins may open a comment block among them.
    const auto line = BlanksStart(text, word, at);
    at = line > at && AtLineStart(text, line) ? line : word;
  }
  return std::nullopt;
}

std::optional<TextSpan> DeclareNameMatch(std::u16string_view text, std::size_t from) {
  // [^ \t]+/([ \t]+"Lib"[ \t]+): a word, and from inside it the rest of it,
  // followed by blanks, "Lib" and blanks.
  for (auto at = from; at < text.size();) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    auto end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const auto lib = BlanksEnd(text, end);
    if (lib > end && text.substr(lib, 3) == u"Lib" && BlanksEnd(text, lib + 3) > lib + 3)
      return TextSpan{at, end};
    at = end;
  }
  return std::nullopt;
}

std::optional<TextSpan> ConstDeclarationMatch(std::u16string_view text, std::size_t from) {
  // ^(("Global"|"Private"|"Public")[ \t]+)?"Const"[^=]+= and the rest: at a
  // line's start, up to the first equals sign after "Const", which must not
  // follow it at once.
  const auto nextLine = [&](std::size_t at) {
    const auto lineBreak = text.find(u"\r\n", at);
    return lineBreak == kNone ? kNone : lineBreak + 2;
  };
  for (auto line = AtLineStart(text, from) ? from : nextLine(from); line != kNone;
       line = nextLine(line)) {
    auto at = line;
    for (const std::u16string_view scope : {u"Global", u"Private", u"Public"}) {
      if (text.substr(at, scope.size()) == scope) {
        const auto word = BlanksEnd(text, at + scope.size());
        if (word > at + scope.size()) at = word;
        break;
      }
    }
    if (text.substr(at, 5) != u"Const") continue;
    const auto equals = text.find(u'=', at + 5);
    if (equals == kNone || equals == at + 5) continue;
    if (const auto end = StatementRestEnd(text, equals + 1, true); end != kNone)
      return TextSpan{line, end};
  }
  return std::nullopt;
}

std::optional<TextSpan> VarScopeMatch(std::u16string_view text, std::size_t from) {
  // (("Public"|"Private"|"Global")|"Dim")[ \t]+: a keyword and the blanks after it.
  for (auto at = KeywordLead(text, from); at != kNone; at = KeywordLead(text, at + 1)) {
    const auto keyword = DeclarationKeywordEnd(text, at);
    if (keyword == kNone) continue;
    const auto end = BlanksEnd(text, keyword);
    if (end > keyword) return TextSpan{at, end};
  }
  return std::nullopt;
}

}  // namespace duzadediv6
