#include "pattern_search.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

std::u16string CleanComment(std::u16string_view text) {
  return TrimBlanks(JoinLines(ReplaceAll(Rx::CommentMarkerRx, text, u"")));
}

std::u16string TrimBlanks(std::u16string_view text) {
  // On one line the two runs are the leading and the trailing one.
  const auto regex = Regex(Rx::TrimRx);
  if (!regex->FindFirst(text)) return std::u16string(text);
  regex->Substitute(u"");
  if (regex->FindNext()) regex->Substitute(u"");
  return regex->Text();
}

std::u16string StripTag(std::u16string_view text) {
  return TrimBlanks(RemoveFirst(Rx::TagWordRx, text).rest);
}

std::u16string JoinLines(std::u16string_view text) {
  return ReplaceAll(Rx::LineBreakRx, text, u" ");
}

std::u16string JoinContinuations(std::u16string_view text) {
  return ReplaceAll(Rx::LineJoinRx, text, u" ");
}

std::u16string UnescapeAt(std::u16string_view text) {
  return ReplaceAll(Rx::EscapedAtRx, text, u"@");
}

std::u16string StripQuotes(std::u16string_view text) {
  if (!text.empty() && text.front() == u'"') text.remove_prefix(1);
  if (!text.empty() && text.back() == u'"') text.remove_suffix(1);
  return std::u16string(text);
}

}  // namespace duzadediv6
