/*
 * Implements the alternation atoms: alternatives are added, linked, described and cloned in order.
 * Each match attempt starts an alternative from a frame reset by PrepareFrom, which keeps only the
 * caller's offset, total and maximum length. rxOr gives each alternative its own frame and keeps
 * the longest success, while rxOrFirst reuses one frame and stops at the first success. The
 * winner's ID, length and count are then copied back into the caller's frame.
 */
#include "alternation.h"

namespace duvidiv {

void rxAlternation::Add(AtomPtr atom) {
  // A null atom returns before Added, so rxOr keeps exactly one frame per stored alternative,
  // which MatchLongest indexes by position.
  if (!atom) return;
  alternatives_.push_back(std::move(atom));
  Added();
}

std::u16string rxAlternation::Repr() const {
  if (alternatives_.empty()) return u"|";
  std::u16string text;
  for (std::size_t i = 0; i < alternatives_.size(); ++i) {
    if (i) text += u'|';
    text += alternatives_[i]->Repr();
  }
  return text;
}

void rxAlternation::Link(const AtomCollection* groups) {
  for (const auto& a : alternatives_) a->Link(groups);
}

bool rxAlternation::MatchesOne(std::u16string_view S, std::int32_t pos) const {
  for (const auto& a : alternatives_)
    if (a->MatchesOne(S, pos)) return true;
  return false;
}

template <class T>
AtomPtr rxAlternation::CloneAs() const {
  auto copy = std::make_shared<T>();
  copy->ID(id_);
  for (const auto& a : alternatives_) copy->Add(a->Clone());
  return copy;
}

AtomPtr rxOr::Clone() const { return CloneAs<rxOr>(); }
AtomPtr rxOrFirst::Clone() const { return CloneAs<rxOrFirst>(); }

namespace {
void PrepareFrom(rxFrame& f, const rxFrame& p) {
  // Count, ID and length restart at zero, so nothing left from an earlier alternative's attempt
  // carries into the next one.
  f.RxCount = 0;
  f.RxID = 0;
  f.RxLength = 0;
  f.RxMaxLen = p.RxMaxLen;
  f.RxOffset = p.RxOffset;
  f.RxTotal = p.RxTotal;
}
}  // namespace

bool rxOr::MatchLongest(rxFrame& p, std::u16string_view S) {
  p.RxLength = 0;
  p.RxCount = 0;
  std::int32_t best = -1;
  const rxFrame* winner = nullptr;
  for (std::size_t i = 0; i < alternatives_.size(); ++i) {
    rxFrame& f = frames_[i];
    PrepareFrom(f, p);
    if (!alternatives_[i]->Match(f, S)) continue;
    // On equal lengths the earlier alternative stays the winner.
    if (f.RxLength > best) {
      best = f.RxLength;
      winner = &f;
    }
    // An alternative as long as RxMaxLen ends the loop, and the alternatives after it are not
    // tried.
    if (best == p.RxMaxLen) break;
  }
  if (!winner) return false;
  p.RxID = winner->RxID;
  p.RxLength = winner->RxLength;
  p.RxCount = winner->RxCount;
  return true;
}

bool rxOrFirst::MatchFirst(rxFrame& p, std::u16string_view S) {
  p.RxLength = 0;
  p.RxCount = 0;
  for (const auto& alternative : alternatives_) {
    PrepareFrom(own_, p);
    if (alternative->Match(own_, S)) {
      p.RxID = own_.RxID;
      p.RxCount = own_.RxCount;
      p.RxLength = own_.RxLength;
      return true;
    }
  }
  return false;
}

void rxAlternation::AppendChildren(std::vector<rxAtom*>& out) const {
  for (const auto& a : alternatives_) out.push_back(a.get());
}

}  // namespace duvidiv
