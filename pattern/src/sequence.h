// The sequence atom: its elements one after another, backtracking by
// shortening an earlier element's window one character at a time.
#pragma once

#include <vector>

#include "atom.h"
#include "code_set.h"

namespace duvidiv {

class rxAnd final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override {
    return Memoized(memo_.get(), f, S, [&] { return MatchSequence(f, S); });
  }
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override;
  AtomPtr Clone() const override;
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

  const std::vector<AtomPtr>& Elements() const { return elements_; }

  // Set up by the optimiser for an element that keeps its match in any
  // smaller window holding it: it is shortened only to lengths at which the
  // rest of the sequence can start; disjoint when none can.
  void ShrinkHint(std::size_t element, const StartSet& rest, bool disjoint);

 private:
  struct Hint {
    bool active = false;
    bool disjoint = false;
    StartSet rest;
  };
  bool MatchSequence(rxFrame& caller, std::u16string_view S);
  // Sets up element k for its next, shorter match; false when no shorter
  // match can lead to a match of the sequence.
  bool Shorten(std::size_t k, std::u16string_view S);

  std::vector<Hint> hints_;
  std::vector<AtomPtr> elements_;
  // One frame per element, made when the element is added and reused by every match.
  std::vector<rxFrame> frames_;
  std::int16_t id_ = 0;
};

}  // namespace duvidiv
