// Leaf atoms: a literal text, any character, and the two line anchors.
#pragma once

#include "atom.h"

namespace duvidiv {

class rxLiteral final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override { return literal_; }
  AtomPtr Clone() const override;

  bool MatchesOne(std::u16string_view S, std::int32_t pos) const override {
    return literal_.size() == 1 && pos >= 1 && static_cast<std::size_t>(pos) <= S.size() &&
           S[static_cast<std::size_t>(pos - 1)] == literal_[0];
  }

  const std::u16string& Literal() const { return literal_; }
  // Rejects the empty text and keeps the previous literal then.
  void Literal(std::u16string_view text);
  // Stored but without effect: comparison is always exact.
  std::int16_t CompareMethod() const { return compareMethod_ ? 1 : 0; }
  void CompareMethod(std::int16_t method) { compareMethod_ = method != 0; }

 private:
  std::u16string literal_;
  bool compareMethod_ = false;
  std::int16_t id_ = 0;
};

class rxDot final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return 46; }
  void ID(std::int16_t) override {}
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override { return u"."; }
  AtomPtr Clone() const override;

  bool MatchesOne(std::u16string_view S, std::int32_t pos) const override;
  // The first position from pos, before stop, that MatchesOne refuses, or
  // stop: found by searching for the next newline instead of testing each
  // character.
  std::int32_t RunEnd(std::u16string_view S, std::int32_t pos, std::int32_t stop) const;

  const std::u16string& Newline() const { return newline_; }
  void Newline(std::u16string_view text) { newline_ = text; }

 private:
  std::u16string newline_;
};

// What the two line anchors share: the newline text they look for.
class rxLineAnchor : public rxAtom {
 public:
  void ID(std::int16_t) override {}
  bool IsCtrl() const override { return true; }
  std::int16_t ID() const override = 0;

  const std::u16string& Newline() const { return newline_; }
  // The empty text replaces the newline and is then refused, leaving the
  // recorded length as it was: the anchor then matches only at the subject's
  // start or end.
  void Newline(std::u16string_view text);

 protected:
  explicit rxLineAnchor(std::u16string_view className) : className_(className) {}
  // Whether the newline text begins at pos.
  bool NewlineAt(std::u16string_view S, std::int32_t pos) const {
    return Slice(S, pos, newlineLength_) == newline_;
  }

  std::u16string_view className_;
  std::u16string newline_ = u"\r\n";
  std::int32_t newlineLength_ = 2;
};

class rxLineStart final : public rxLineAnchor {
 public:
  rxLineStart() : rxLineAnchor(u"rxLineStart") {}
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return 94; }
  std::u16string Repr() const override { return u"^"; }
  AtomPtr Clone() const override;

  bool MatchBeg() const { return matchBeg_; }
  void MatchBeg(bool value) { matchBeg_ = value; }

 private:
  bool matchBeg_ = true;
};

class rxLineEnd final : public rxLineAnchor {
 public:
  rxLineEnd() : rxLineAnchor(u"rxLineEnd") {}
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override;
  std::int16_t ID() const override { return 36; }
  std::u16string Repr() const override { return u"$"; }
  AtomPtr Clone() const override;

  bool MatchEnd() const { return matchEnd_; }
  void MatchEnd(bool value) { matchEnd_ = value; }

 private:
  bool matchEnd_ = true;
};

}  // namespace duvidiv
