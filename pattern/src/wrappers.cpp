#include "wrappers.h"

#include "common/text.h"

namespace duvidiv {

// --- rxIIF -------------------------------------------------------------------

bool rxIIF::MatchWithContext(rxFrame& p, std::u16string_view S) {
  if (!main_ || !context_) RaiseObjectNotSet();
  rxFrame& m = mainFrame_;
  rxFrame& c = contextFrame_;
  m.RxCount = 0;
  m.RxLength = 0;
  m.RxOffset = p.RxOffset;
  m.RxMaxLen = p.RxMaxLen;
  m.RxTotal = p.RxTotal;
  c.RxTotal = p.RxTotal;
  for (;;) {
    if (!main_->Match(m, S)) return false;
    c.RxCount = 0;
    c.RxLength = 0;
    c.RxOffset = m.RxOffset + m.RxLength;
    c.RxMaxLen = p.RxMaxLen - m.RxLength;
    if (context_->Match(c, S)) break;
    // The context did not follow: let the main part match again one character shorter.
    if (m.RxLength <= 0 || m.RxCount <= 0) return false;
    const std::int32_t window = hinted_ ? ShorterMain(S) : m.RxLength - 1;
    if (window < 0) return false;
    m.RxCount = 0;
    m.RxMaxLen = window;
    m.RxLength = 0;
  }
  p.RxCount = m.RxCount;
  p.RxID = m.RxID;
  p.RxLength = m.RxLength;
  return true;
}

void rxIIF::ShrinkHint(const StartSet& context, bool disjoint) {
  hinted_ = true;
  contextStart_ = context;
  disjoint_ = disjoint;
}

std::int32_t rxIIF::ShorterMain(std::u16string_view S) const {
  // The context fails at every end where it cannot start: those windows are
  // passed over, the main part's next match within the rest is the same.
  if (disjoint_) return -1;
  const rxFrame& m = mainFrame_;
  for (std::int32_t length = m.RxLength - 1; length >= 0; --length)
    if (contextStart_.Allows(S, m.RxOffset + length)) return length;
  return -1;
}

void rxIIF::Add(AtomPtr atom) {
  if (!main_) main_ = std::move(atom);
  else context_ = std::move(atom);
}

std::u16string rxIIF::Repr() const {
  if (!main_ || !context_) return u"/";
  return main_->Repr() + u"/" + context_->Repr();
}

AtomPtr rxIIF::Clone() const {
  auto copy = std::make_shared<rxIIF>();
  copy->id_ = id_;
  if (main_) copy->main_ = main_->Clone();
  if (context_) copy->context_ = context_->Clone();
  return copy;
}

void rxIIF::Link(const AtomCollection* groups) {
  // A slash record that became another operator's operand has no parts: such
  // a tree cannot be linked.
  if (!main_) RaiseObjectNotSet();
  main_->Link(groups);
  if (!context_) RaiseObjectNotSet();
  context_->Link(groups);
}

void rxIIF::AppendChildren(std::vector<rxAtom*>& out) const {
  if (main_) out.push_back(main_.get());
  if (context_) out.push_back(context_.get());
}

// --- rxCall ------------------------------------------------------------------

bool rxCall::Match(rxFrame& p, std::u16string_view S) {
  if (!child_) RaiseObjectNotSet();
  if (!child_->Match(p, S)) return false;
  p.RxID = id_;
  return true;
}

AtomPtr rxCall::Clone() const {
  auto copy = std::make_shared<rxCall>();
  copy->id_ = id_;
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

void rxCall::Link(const AtomCollection* groups) {
  if (child_) child_->Link(groups);
}

void rxCall::AppendChildren(std::vector<rxAtom*>& out) const {
  if (child_) out.push_back(child_.get());
}

// --- rxRef -------------------------------------------------------------------

rxAtom& rxRef::RequireTarget() const {
  // The tree owns the group; a reference outliving it has nothing to match.
  rxAtom* target = target_.lock().get();
  if (!target) RaiseObjectNotSet();
  return *target;
}

bool rxRef::Match(rxFrame& f, std::u16string_view S) {
  rxAtom& target = RequireTarget();
  return !selfReaching_ && target.Match(f, S);
}

bool rxRef::MatchDirect(FramePtr& f, std::u16string_view S) {
  rxAtom& target = RequireTarget();
  // A self-reaching reference still prepares the frame, then fails in Match.
  return selfReaching_ ? rxAtom::MatchDirect(f, S) : target.MatchDirect(f, S);
}

std::u16string rxRef::Repr() const { return u"$" + common::toText(reference_); }

AtomPtr rxRef::Clone() const {
  auto copy = std::make_shared<rxRef>();
  copy->reference_ = reference_;
  return copy;
}

void rxRef::Link(const AtomCollection* groups) {
  if (!groups) RaiseObjectNotSet();
  target_ = groups->item(reference_ + 1);
}

}  // namespace duvidiv
