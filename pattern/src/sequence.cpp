#include "sequence.h"

namespace duvidiv {

bool rxAnd::MatchSequence(rxFrame& caller, std::u16string_view S) {
  caller.RxLength = 0;
  caller.RxCount = 0;
  const auto n = elements_.size();
  if (n == 0) return false;

  const std::int32_t windowEnd = caller.RxOffset + caller.RxMaxLen;
  // Every element's window ends where the caller's ends.
  auto prepare = [&](std::size_t k) {
    const rxFrame& before = k == 0 ? caller : frames_[k - 1];
    rxFrame& f = frames_[k];
    f.RxOffset = before.RxOffset + before.RxLength;
    f.RxCount = 0;
    f.RxLength = 0;
    f.RxMaxLen = windowEnd - f.RxOffset;
    f.RxID = 0;
    f.RxTotal = caller.RxTotal;
  };

  std::size_t k = 0;
  prepare(0);
  for (;;) {
    if (elements_[k]->Match(frames_[k], S)) {
      if (k + 1 == n) break;
      ++k;
      prepare(k);
      continue;
    }
    // Back to the nearest earlier element that consumed something, and let it
    // match again in a window one character shorter than its last match.
    do {
      if (k == 0) return false;
      --k;
    } while (frames_[k].RxLength <= 0 || !Shorten(k, S));
  }

  std::int32_t total = 0;
  for (const auto& f : frames_) total += f.RxLength;
  caller.RxCount = 1;
  caller.RxLength = total;
  caller.RxID = id_;
  return true;
}

bool rxAnd::Shorten(std::size_t k, std::u16string_view S) {
  rxFrame& f = frames_[k];
  std::int32_t window = f.RxLength - 1;
  if (k < hints_.size() && hints_[k].active) {
    // The rest fails wherever it cannot start; the element's next shorter
    // match within the window where it can is the one the plain shortening
    // would reach after the rest failed at every end in between.
    const Hint& hint = hints_[k];
    if (hint.disjoint) return false;
    while (window >= 0 && !hint.rest.Allows(S, f.RxOffset + window)) --window;
    if (window < 0) return false;
  }
  f.RxCount = 0;
  f.RxMaxLen = window;
  f.RxLength = 0;
  return true;
}

void rxAnd::ShrinkHint(std::size_t element, const StartSet& rest, bool disjoint) {
  if (hints_.size() <= element) hints_.resize(element + 1);
  hints_[element] = Hint{true, disjoint, rest};
}

void rxAnd::Add(AtomPtr atom) {
  if (!atom) return;
  elements_.push_back(std::move(atom));
  frames_.emplace_back();
}

std::u16string rxAnd::Repr() const {
  std::u16string text;
  for (const auto& e : elements_) text += e->Repr();
  return text;
}

AtomPtr rxAnd::Clone() const {
  auto copy = std::make_shared<rxAnd>();
  copy->id_ = id_;
  for (const auto& e : elements_) copy->Add(e->Clone());
  return copy;
}

void rxAnd::Link(const AtomCollection* groups) {
  for (const auto& e : elements_) e->Link(groups);
}

void rxAnd::AppendChildren(std::vector<rxAtom*>& out) const {
  for (const auto& e : elements_) out.push_back(e.get());
}

}  // namespace duvidiv
