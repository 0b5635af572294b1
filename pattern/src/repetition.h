// Repetition atoms: greedy and possessive within the window they are given.
// They give characters back only when an enclosing sequence shortens their window.
#pragma once

#include "atom.h"

namespace duvidiv {

// Shared plumbing of the four repetitions: the child and the identifier.
class rxRepetition : public rxAtom {
 public:
  void Add(AtomPtr atom) override { child_ = std::move(atom); }
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return true; }
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

  const AtomPtr& Child() const { return child_; }

 protected:
  rxAtom& RequireChild() const;
  // The child's text followed by the operator, or the operator alone.
  std::u16string ReprWith(char16_t op) const;

  AtomPtr child_;
  std::int16_t id_ = 0;
};

class rxMultStar final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  std::u16string Repr() const override { return ReprWith(u'*'); }
  AtomPtr Clone() const override;

 private:
  rxFrame own_;
};

class rxMultPlus final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  std::u16string Repr() const override { return ReprWith(u'+'); }
  AtomPtr Clone() const override;

 private:
  rxFrame own_;
};

class rxMultOptn final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  bool IsCtrl() const override { return RequireChild().IsCtrl(); }
  std::u16string Repr() const override { return ReprWith(u'?'); }
  AtomPtr Clone() const override;
};

class rxMultNmbr final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  std::u16string Repr() const override;
  AtomPtr Clone() const override;

  std::int32_t MinMatches() const { return min_; }
  void MinMatches(std::int32_t n) { min_ = n; }
  // 0 means no upper bound.
  std::int32_t MaxMatches() const { return max_; }
  void MaxMatches(std::int32_t n) { max_ = n; }

 private:
  rxFrame own_;
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
};

}  // namespace duvidiv
