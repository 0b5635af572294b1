#include "simple_atoms.h"

#include "common/error.h"

namespace duvidiv {

// --- rxLiteral ---------------------------------------------------------------

bool rxLiteral::Match(rxFrame& f, std::u16string_view S) {
  f.RxCount = 0;
  f.RxLength = 0;
  const auto n = static_cast<std::int32_t>(literal_.size());
  if (f.RxMaxLen < n) return false;
  const auto part = Slice(S, f.RxOffset, n);
  if (part.empty() || part != literal_) return false;
  f.RxCount = 1;
  f.RxLength = n;
  f.RxID = id_;
  return true;
}

void rxLiteral::Add(AtomPtr) { RaiseNotContainer(u"rxLiteral", u"rxLiteral"); }

AtomPtr rxLiteral::Clone() const {
  auto copy = std::make_shared<rxLiteral>();
  copy->literal_ = literal_;
  return copy;
}

void rxLiteral::Literal(std::u16string_view text) {
  if (text.empty())
    common::raise(common::kErrObject, u"rxLiteral", u"rxLiteral cannot accept empty strings");
  literal_ = text;
}

// --- rxDot -------------------------------------------------------------------

bool rxDot::Match(rxFrame& f, std::u16string_view S) {
  f.RxCount = 0;
  f.RxLength = 0;
  if (f.RxMaxLen > 0 && MatchesOne(S, f.RxOffset)) {
    f.RxCount = 1;
    f.RxLength = 1;
  }
  return f.RxCount == 1;
}

bool rxDot::MatchesOne(std::u16string_view S, std::int32_t pos) const {
  // A window reaching past the subject never happens through the drivers; the
  // bounds check keeps a hand-built frame from reading beyond the text.
  if (pos < 1 || static_cast<std::size_t>(pos) > S.size()) return false;
  const auto k = static_cast<std::int32_t>(newline_.size());
  if (Slice(S, pos, k) == newline_) return false;
  // The second character of a two-character newline is not "any character" either.
  return !(k == 2 && pos > 1 && Slice(S, pos - 1, 2) == newline_);
}

std::int32_t rxDot::RunEnd(std::u16string_view S, std::int32_t pos, std::int32_t stop) const {
  if (pos >= stop || !MatchesOne(S, pos)) return std::min(pos, stop);
  // Past pos only the start of a newline refuses: the second character of a
  // two-character one follows its first, which stops the run before.
  const auto end = static_cast<std::int32_t>(std::min<std::size_t>(S.size() + 1, INT32_MAX));
  const auto at = newline_.empty() ? std::u16string_view::npos
                                   : S.find(newline_, static_cast<std::size_t>(pos));
  const std::int32_t refused = at == std::u16string_view::npos ? end : static_cast<std::int32_t>(at) + 1;
  return std::min(refused, stop);
}

void rxDot::Add(AtomPtr) { RaiseNotContainer(u"rxDot", u"rxDot"); }

AtomPtr rxDot::Clone() const {
  auto copy = std::make_shared<rxDot>();
  copy->newline_ = newline_;
  return copy;
}

// --- line anchors ------------------------------------------------------------

void rxLineAnchor::Newline(std::u16string_view text) {
  newline_ = text;
  if (text.empty()) common::raise(common::kErrObject, className_, u"EOL String cannot be empty");
  newlineLength_ = static_cast<std::int32_t>(text.size());
}

bool rxLineStart::Match(rxFrame& f, std::u16string_view S) {
  const auto pos = f.RxOffset;
  const bool matched = pos == 1 ? matchBeg_
                                : f.RxMaxLen != 0 && pos >= newlineLength_ + 1 &&
                                      NewlineAt(S, pos - newlineLength_);
  if (matched) {
    f.RxLength = 0;
    f.RxCount = 1;
    f.RxID = 94;
  }
  return matched;
}

void rxLineStart::Add(AtomPtr) { RaiseNotContainer(u"rxLineStart", u"rxLineStart"); }

AtomPtr rxLineStart::Clone() const {
  auto copy = std::make_shared<rxLineStart>();
  copy->newline_ = newline_;
  copy->newlineLength_ = newlineLength_;
  copy->matchBeg_ = matchBeg_;
  return copy;
}

bool rxLineEnd::Match(rxFrame& f, std::u16string_view S) {
  const auto pos = f.RxOffset;
  // The window is not consulted: only the end of the whole subject counts.
  const bool matched = f.RxTotal >= pos ? NewlineAt(S, pos) : matchEnd_;
  if (matched) {
    f.RxLength = 0;
    f.RxCount = 1;
    f.RxID = 0;
  }
  return matched;
}

void rxLineEnd::Add(AtomPtr) { RaiseNotContainer(u"rxLineEnd", u"rxLineEnd"); }

AtomPtr rxLineEnd::Clone() const {
  auto copy = std::make_shared<rxLineEnd>();
  copy->newline_ = newline_;
  copy->newlineLength_ = newlineLength_;
  copy->matchEnd_ = matchEnd_;
  return copy;
}

}  // namespace duvidiv
