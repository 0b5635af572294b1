// The protocol that every atom of a compiled pattern implements.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/keyed_collection.h"
#include "frame.h"
#include "match_memo.h"

namespace duvidiv {

class rxAtom;
using AtomPtr = std::shared_ptr<rxAtom>;
// The groups of a pattern in the order in which they close, numbered from 1.
using AtomCollection = common::KeyedCollection<AtomPtr>;

// Source of the runtime errors that the library raises.
inline constexpr std::u16string_view kLibrarySource = u"Duvidiv";

class rxAtom {
 public:
  virtual ~rxAtom();

  // Matches at f.RxOffset consuming at most f.RxMaxLen characters of S.
  virtual bool Match(rxFrame& f, std::u16string_view S) = 0;
  // Anchored match of the whole of S; creates the frame when f is empty.
  virtual bool MatchDirect(FramePtr& f, std::u16string_view S);
  // Attaches a child; leaf atoms refuse.
  virtual void Add(AtomPtr atom) = 0;
  virtual std::int16_t ID() const = 0;
  virtual void ID(std::int16_t id) = 0;
  virtual bool IsCtrl() const = 0;
  virtual std::u16string Repr() const = 0;
  virtual AtomPtr Clone() const = 0;
  // Called once on the root when the tree is complete; containers pass it on.
  virtual void Link(const AtomCollection* groups);

  // The atoms this one owns, for checks over the whole tree (not references'
  // targets, which the tree owns elsewhere).
  virtual void AppendChildren(std::vector<rxAtom*>& out) const;

  // For atoms that match exactly one character or fail, whatever the window
  // beyond that character: whether they match at pos (window at least 1).
  virtual bool MatchesOne(std::u16string_view S, std::int32_t pos) const;

  // Set up by the optimiser: answer a repeated request from memory.
  void UseMemo();

 protected:
  // Null unless UseMemo was called; atoms that honour it route Match through it.
  std::unique_ptr<MatchMemo> memo_;
};

// S[pos, n]: the characters of S from 1-based position pos, at most n of them.
inline std::u16string_view Slice(std::u16string_view S, std::int32_t pos, std::int32_t n) {
  if (pos < 1 || n <= 0 || static_cast<std::size_t>(pos) > S.size()) return {};
  return S.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(n));
}

// Raised by leaf atoms asked to take a child.
[[noreturn]] void RaiseNotContainer(std::u16string_view source, std::u16string_view className);

// Raised when an atom that needs a child or target is matched without one.
[[noreturn]] void RaiseObjectNotSet();

}  // namespace duvidiv
