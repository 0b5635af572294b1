/*
 * Default behaviour for the atom protocol: anchored matching over the whole subject, no-op linking
 * and child listing for leaf atoms, a memo created on first request, and the two errors that atoms
 * raise.
 */
#include "atom.h"

#include "common/error.h"

namespace duvidiv {

rxAtom::~rxAtom() = default;

bool rxAtom::MatchDirect(FramePtr& f, std::u16string_view S) {
  if (!f) f = std::make_shared<rxFrame>();
  // The window is all of S from position 1: a 5-character subject gives RxMaxLen and RxTotal 5.
  f->RxMaxLen = static_cast<std::int32_t>(S.size());
  f->RxOffset = 1;
  f->RxTotal = f->RxMaxLen;
  return Match(*f, S);
}

void rxAtom::Link(const AtomCollection*) {}

void rxAtom::AppendChildren(std::vector<rxAtom*>&) const {}

bool rxAtom::MatchesOne(std::u16string_view, std::int32_t) const { return false; }

void rxAtom::UseMemo() {
  // Repeated calls keep the existing memo and what it already holds.
  if (!memo_) memo_ = std::make_unique<MatchMemo>();
}

void RaiseNotContainer(std::u16string_view source, std::u16string_view className) {
  common::raise(common::kErrObject, source,
                std::u16string(className) + u" is not an Atom container");
}

void RaiseObjectNotSet() { common::raiseVb(common::vb::kObjectNotSet, kLibrarySource); }

}  // namespace duvidiv
