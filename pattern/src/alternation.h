// Alternation atoms: the longest alternative (rxOr, the pattern language's
// "|") and the first alternative that matches (rxOrFirst, a tokenizer state).
#pragma once

#include <vector>

#include "atom.h"

namespace duvidiv {

class rxAlternation : public rxAtom {
 public:
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return false; }
  // The alternatives joined by "|"; "|" alone when there are none.
  std::u16string Repr() const override;
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;
  bool MatchesOne(std::u16string_view S, std::int32_t pos) const override;

  const std::vector<AtomPtr>& Alternatives() const { return alternatives_; }

 protected:
  virtual void Added() {}
  template <class T>
  AtomPtr CloneAs() const;

  std::vector<AtomPtr> alternatives_;
  std::int16_t id_ = 0;
};

class rxOr final : public rxAlternation {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override {
    return Memoized(memo_.get(), f, S, [&] { return MatchLongest(f, S); });
  }
  AtomPtr Clone() const override;

 private:
  bool MatchLongest(rxFrame& p, std::u16string_view S);
  void Added() override { frames_.emplace_back(); }
  std::vector<rxFrame> frames_;
};

class rxOrFirst final : public rxAlternation {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override {
    return Memoized(memo_.get(), f, S, [&] { return MatchFirst(f, S); });
  }
  AtomPtr Clone() const override;

 private:
  bool MatchFirst(rxFrame& p, std::u16string_view S);
  rxFrame own_;
};

}  // namespace duvidiv
