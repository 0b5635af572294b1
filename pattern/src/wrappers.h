// Atoms that redirect another: trailing context (rxIIF, the pattern
// language's "/"), the identifier wrapper (rxCall) and the group reference (rxRef).
#pragma once

#include "atom.h"
#include "code_set.h"

namespace duvidiv {

class rxIIF final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override {
    return Memoized(memo_.get(), f, S, [&] { return MatchWithContext(f, S); });
  }
  // Set up by the optimiser when the main part keeps its match in any smaller
  // window holding it: shorter main parts are tried only where the context can start.
  void ShrinkHint(const StartSet& context, bool disjoint);

  // The first call sets the main part, every later call the context.
  void Add(AtomPtr atom) override;
  const AtomPtr& Main() const { return main_; }
  const AtomPtr& Context() const { return context_; }
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return true; }
  std::u16string Repr() const override;
  AtomPtr Clone() const override;
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

 private:
  bool MatchWithContext(rxFrame& p, std::u16string_view S);
  // The next window for the main part after the context failed, or -1 when
  // no shorter main part can be followed by the context.
  std::int32_t ShorterMain(std::u16string_view S) const;

  AtomPtr main_;
  AtomPtr context_;
  rxFrame mainFrame_;
  rxFrame contextFrame_;
  std::int16_t id_ = 0;
  bool hinted_ = false;
  bool disjoint_ = false;
  StartSet contextStart_;
};

class rxCall final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override { child_ = std::move(atom); }
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return child_ && child_->IsCtrl(); }
  std::u16string Repr() const override { return child_ ? child_->Repr() : std::u16string(); }
  bool MatchesOne(std::u16string_view S, std::int32_t pos) const override {
    return child_ && child_->MatchesOne(S, pos);
  }
  AtomPtr Clone() const override;
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

 private:
  AtomPtr child_;
  std::int16_t id_ = 0;
};

// Matches the pattern of a group again; it does not compare with the text that
// the group matched. The group is owned by the tree, so the reference only
// observes it. A reference that leads back into itself (a group referring to
// itself, directly or through other groups) never matches: its group would be
// re-entered while it is still matching.
class rxRef final : public rxAtom {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  bool MatchDirect(FramePtr& f, std::u16string_view S) override;
  void Add(AtomPtr atom) override { target_ = atom; }
  std::int16_t ID() const override { return 0; }
  void ID(std::int16_t) override {}
  bool IsCtrl() const override { return false; }
  std::u16string Repr() const override;
  AtomPtr Clone() const override;
  // Binds the group at position Reference + 1 of the groups.
  void Link(const AtomCollection* groups) override;

  std::int16_t Reference() const { return reference_; }
  void Reference(std::int16_t n) { reference_ = n; }

  // The bound group, null before linking or once the group is gone.
  std::shared_ptr<rxAtom> Target() const { return target_.lock(); }
  // Marks a reference that leads back into itself.
  void SelfReaching(bool value) { selfReaching_ = value; }
  bool IsSelfReaching() const { return selfReaching_; }

 private:
  rxAtom& RequireTarget() const;

  std::weak_ptr<rxAtom> target_;
  std::int16_t reference_ = 0;
  bool selfReaching_ = false;
};

}  // namespace duvidiv
