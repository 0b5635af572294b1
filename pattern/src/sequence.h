// The sequence atom: its elements one after another, backtracking by
// shortening an earlier element's window one character at a time.
#pragma once

#include <vector>

#include "atom.h"

namespace duvidiv {

class rxAnd final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override;
  AtomPtr Clone() const override;
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

  const std::vector<AtomPtr>& Elements() const { return elements_; }

 private:
  std::vector<AtomPtr> elements_;
  // One frame per element, made when the element is added and reused by every match.
  std::vector<rxFrame> frames_;
  std::int16_t id_ = 0;
};

}  // namespace duvidiv
