#include "sequence.h"

namespace duvidiv {

bool rxAnd::Match(rxFrame& caller, std::u16string_view S) {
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
    } while (frames_[k].RxLength <= 0);
    rxFrame& shortened = frames_[k];
    shortened.RxCount = 0;
    shortened.RxMaxLen = shortened.RxLength - 1;
    shortened.RxLength = 0;
  }

  std::int32_t total = 0;
  for (const auto& f : frames_) total += f.RxLength;
  caller.RxCount = 1;
  caller.RxLength = total;
  caller.RxID = id_;
  return true;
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
