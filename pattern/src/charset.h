// The character-set atom: one character whose code in the single-byte code
// page is a member of its bit set.
#pragma once

#include "atom.h"
#include "bitset.h"
#include "common/codepage.h"

namespace duvidiv {

class rxCharSet final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override { return bits_->ToStringA(); }
  AtomPtr Clone() const override;

  bool MatchesOne(std::u16string_view S, std::int32_t pos) const override {
    return pos >= 1 && static_cast<std::size_t>(pos) <= S.size() &&
           bits_->Has(common::charCode(S[static_cast<std::size_t>(pos - 1)]));
  }

  void AddChar(std::int16_t c) { bits_->BSet(c); }
  void AddString(std::u16string_view text);
  void AddRange(std::int16_t c1, std::int16_t c2);
  bool Equal(const rxCharSet& cs) const { return cs.bits_->Equal(*bits_); }
  bool Includes(const rxCharSet& cs) const { return cs.bits_->Includes(*bits_); }
  // The set itself, shared: the compiler sets its capacity, negates and clears bits.
  const std::shared_ptr<BitSet>& Bits() const { return bits_; }

 private:
  std::shared_ptr<BitSet> bits_ = std::make_shared<BitSet>();
  std::int16_t id_ = 0;
};

}  // namespace duvidiv
