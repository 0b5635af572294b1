#include "pattern_search.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

// Each utility is defined by its pattern and gives exactly what the pattern
// object gives; where the pattern's effect is plain (no line anchors, or a
// text without line breaks, where "^" and "$" are its two ends; and no NUL,
// which the objects treat apart) it is worked out here without running the
// object, which takes most of the time of reading documentation blocks
// otherwise. The pattern must be compiled all the same, so that the
// utilities fail where the objects would.

namespace {

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Without the leading and trailing run of blanks.
std::u16string_view Stripped(std::u16string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Every match of "[ \t]*" before and after a core replaced by replacement,
// left to right, each search going on after the last replacement. find gives
// the next core at or after a position as [start, end), or npos.
template <class FindCore>
std::u16string ReplaceAround(std::u16string_view text, std::u16string_view replacement,
                             FindCore findCore) {
  std::u16string result;
  result.reserve(text.size());  // no replacement here is longer than its core
  std::size_t from = 0;
  for (;;) {
    auto [start, end] = findCore(text, from);
    if (start == std::u16string_view::npos) break;
    while (start > from && IsBlank(text[start - 1])) --start;
    while (end < text.size() && IsBlank(text[end])) ++end;
    result.append(text.substr(from, start - from)).append(replacement);
    from = end;
  }
  return result.append(text.substr(from));
}

using Span = std::pair<std::size_t, std::size_t>;

// CommentMarkerRx, (^[ \t]*'[ \t*]*)|([ \t]+$), removed: "^" is the text's
// start or follows CR LF, "$" is its end or precedes CR LF.
std::u16string RemoveCommentMarkers(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  std::size_t lineStart = 0;
  for (;;) {
    auto lineEnd = text.find(u"\r\n", lineStart);
    const bool last = lineEnd == std::u16string_view::npos;
    if (last) lineEnd = text.size();
    auto line = text.substr(lineStart, lineEnd - lineStart);
    // One marker only: "'' x" keeps its second quote.
    std::size_t lead = 0;
    while (lead < line.size() && IsBlank(line[lead])) ++lead;
    if (lead < line.size() && line[lead] == u'\'') {
      ++lead;
      while (lead < line.size() && (IsBlank(line[lead]) || line[lead] == u'*')) ++lead;
      line.remove_prefix(lead);
    }
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    result.append(line);
    if (last) return result;
    result.append(u"\r\n");
    lineStart = lineEnd + 2;
  }
}

}  // namespace

std::u16string CleanComment(std::u16string_view text) {
  if (HoldsNul(text)) return TrimBlanks(JoinLines(ReplaceAll(Rx::CommentMarkerRx, text, u"")));
  Require(Rx::CommentMarkerRx);
  return TrimBlanks(JoinLines(RemoveCommentMarkers(text)));
}

std::u16string TrimBlanks(std::u16string_view text) {
  // On one line the two runs are the leading and the trailing one.
  Require(Rx::TrimRx);
  if (IsPlainLine(text)) return std::u16string(Stripped(text));
  const auto regex = Regex(Rx::TrimRx);
  if (!regex->FindFirst(text)) return std::u16string(text);
  regex->Substitute(u"");
  if (regex->FindNext()) regex->Substitute(u"");
  return regex->Text();
}

std::u16string StripTag(std::u16string_view text) {
  Require(Rx::TagWordRx);
  if (!IsPlainLine(text)) return TrimBlanks(RemoveFirst(Rx::TagWordRx, text).rest);
  // TagWordRx, @[^ \t]+: the first at-sign with a character other than a
  // blank after it, and the characters up to the next blank.
  std::size_t at = 0;
  while ((at = text.find(u'@', at)) != std::u16string_view::npos &&
         (at + 1 == text.size() || IsBlank(text[at + 1])))
    ++at;
  if (at == std::u16string_view::npos) return TrimBlanks(text);
  std::size_t end = at + 1;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  std::u16string rest(text.substr(0, at));
  rest.append(text.substr(end));
  return TrimBlanks(rest);
}

std::u16string JoinLines(std::u16string_view text) {
  // LineBreakRx, [ \t]*[\r\n]+[ \t]*.
  if (HoldsNul(text)) return ReplaceAll(Rx::LineBreakRx, text, u" ");
  Require(Rx::LineBreakRx);
  return ReplaceAround(text, u" ", [](std::u16string_view s, std::size_t from) -> Span {
    auto start = from;
    while (start < s.size() && !IsLineBreak(s[start])) ++start;
    if (start == s.size()) return {std::u16string_view::npos, std::u16string_view::npos};
    auto end = start;
    while (end < s.size() && IsLineBreak(s[end])) ++end;
    return {start, end};
  });
}

std::u16string JoinContinuations(std::u16string_view text) {
  // LineJoinRx, [ \t]*_\r\n[ \t]*.
  if (HoldsNul(text)) return ReplaceAll(Rx::LineJoinRx, text, u" ");
  Require(Rx::LineJoinRx);
  return ReplaceAround(text, u" ", [](std::u16string_view s, std::size_t from) -> Span {
    const auto start = s.find(u"_\r\n", from);
    return {start, start == std::u16string_view::npos ? start : start + 3};
  });
}

std::u16string UnescapeAt(std::u16string_view text) {
  // EscapedAtRx, "@@": each pair, left to right, becomes one at-sign.
  if (HoldsNul(text)) return ReplaceAll(Rx::EscapedAtRx, text, u"@");
  Require(Rx::EscapedAtRx);
  std::u16string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (auto at = text.find(u"@@"); at != std::u16string_view::npos; at = text.find(u"@@", from)) {
    result.append(text.substr(from, at + 1 - from));
    from = at + 2;
  }
  return result.append(text.substr(from));
}

std::u16string StripQuotes(std::u16string_view text) {
  if (!text.empty() && text.front() == u'"') text.remove_prefix(1);
  if (!text.empty() && text.back() == u'"') text.remove_suffix(1);
  return std::u16string(text);
}

}  // namespace duzadediv6
