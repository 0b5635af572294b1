#include "repetition.h"

#include "common/text.h"

namespace duvidiv {

void rxRepetition::Link(const AtomCollection* groups) {
  if (child_) child_->Link(groups);
}

rxAtom& rxRepetition::RequireChild() const {
  if (!child_) RaiseObjectNotSet();
  return *child_;
}

std::u16string rxRepetition::ReprWith(char16_t op) const {
  return (child_ ? child_->Repr() : std::u16string()) + op;
}

// --- zero or more ------------------------------------------------------------

bool rxMultStar::Match(rxFrame& p, std::u16string_view S) {
  rxAtom& child = RequireChild();
  rxFrame& f = own_;
  p.RxCount = 0;
  p.RxLength = 0;
  f.RxMaxLen = p.RxMaxLen;
  f.RxTotal = p.RxTotal;
  while (f.RxMaxLen > 0) {
    f.RxMaxLen = p.RxMaxLen - p.RxLength;
    f.RxOffset = p.RxOffset + p.RxLength;
    f.RxLength = 0;
    f.RxCount = 0;
    if (!child.Match(f, S)) break;
    ++p.RxCount;
    p.RxLength += f.RxLength;
    // Stop when the window is used up or the repetition matched nothing.
    if (f.RxLength == f.RxMaxLen || f.RxLength == 0) break;
  }
  p.RxID = id_;
  return true;
}

AtomPtr rxMultStar::Clone() const {
  auto copy = std::make_shared<rxMultStar>();
  copy->id_ = id_;
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- one or more -------------------------------------------------------------

bool rxMultPlus::Match(rxFrame& p, std::u16string_view S) {
  rxAtom& child = RequireChild();
  rxFrame& f = own_;
  p.RxCount = 0;
  p.RxLength = 0;
  f.RxTotal = p.RxTotal;
  while (p.RxMaxLen > 0) {
    f.RxMaxLen = p.RxMaxLen - p.RxLength;
    f.RxOffset = p.RxOffset + p.RxLength;
    f.RxLength = 0;
    f.RxCount = 0;
    if (!child.Match(f, S)) break;
    ++p.RxCount;
    p.RxLength += f.RxLength;
    if (f.RxLength == f.RxMaxLen || f.RxLength == 0) break;
  }
  if (p.RxCount == 0) return false;
  p.RxID = id_;
  return true;
}

AtomPtr rxMultPlus::Clone() const {
  auto copy = std::make_shared<rxMultPlus>();
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- zero or one -------------------------------------------------------------

bool rxMultOptn::Match(rxFrame& p, std::u16string_view S) {
  RequireChild().Match(p, S);
  p.RxID = id_;
  return true;
}

AtomPtr rxMultOptn::Clone() const {
  auto copy = std::make_shared<rxMultOptn>();
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- counted -----------------------------------------------------------------

bool rxMultNmbr::Match(rxFrame& p, std::u16string_view S) {
  rxAtom& child = RequireChild();
  rxFrame& f = own_;
  p.RxCount = 0;
  p.RxLength = 0;
  f.RxCount = 0;
  f.RxLength = 0;
  f.RxMaxLen = p.RxMaxLen;
  f.RxOffset = p.RxOffset;
  f.RxTotal = p.RxTotal;
  std::int32_t count = 0;
  std::int32_t sum = 0;
  while (sum < p.RxMaxLen) {
    f.RxMaxLen -= f.RxLength;
    f.RxOffset += f.RxLength;
    f.RxCount = 0;
    f.RxLength = 0;
    if (!child.Match(f, S)) break;
    ++count;
    sum += f.RxLength;
    // A maximum of 0 never equals a count that was just increased: unbounded.
    if (f.RxLength == 0 || count == max_) break;
  }
  if (count < min_) return false;
  p.RxID = id_;
  p.RxCount = count;
  p.RxLength = sum;
  return true;
}

std::u16string rxMultNmbr::Repr() const {
  std::u16string text = u"{" + common::toText(min_);
  if (max_ != 0) text += u"," + common::toText(max_);
  return text + u"}";
}

AtomPtr rxMultNmbr::Clone() const {
  auto copy = std::make_shared<rxMultNmbr>();
  copy->max_ = max_;
  copy->min_ = min_;
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

void rxRepetition::AppendChildren(std::vector<rxAtom*>& out) const {
  if (child_) out.push_back(child_.get());
}

}  // namespace duvidiv
