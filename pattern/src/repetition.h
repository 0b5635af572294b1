// Repetition atoms: greedy and possessive within the window they are given.
// They give characters back only when an enclosing sequence shortens their window.
#pragma once

#include <vector>

#include "atom.h"
#include "bitset.h"
#include "code_set.h"
#include "simple_atoms.h"
#include "subject_key.h"

namespace duvidiv {

// Shared plumbing of the four repetitions: the child, the identifier, and
// the fast paths that the optimiser may switch on.
class rxRepetition : public rxAtom {
 public:
  void Add(AtomPtr atom) override { child_ = std::move(atom); }
  std::int16_t ID() const override { return id_; }
  void ID(std::int16_t id) override { id_ = id; }
  bool IsCtrl() const override { return true; }
  void Link(const AtomCollection* groups) override;
  void AppendChildren(std::vector<rxAtom*>& out) const override;

  const AtomPtr& Child() const { return child_; }

  // With runs: how many characters from pos the child matches one by one.
  std::int32_t RunFrom(std::u16string_view S, std::int32_t pos) {
    return Run(S, pos, static_cast<std::int32_t>(S.size()) - pos + 1);
  }

  // The child matches single characters: the repetition counts a run of them.
  void UseRuns();
  // The child gives the same match in any smaller window that still holds it,
  // and fails in any smaller window where it failed: a repetition asked again
  // at the same place with a smaller window keeps the repetitions that fit.
  void UseResume() { mode_ = Mode::Resume; }
  // The child is a longest-match alternation: at a character whose code is
  // in single and not in others, it matches exactly that one character.
  void UseSingleSteps(const CodeSet& single, const CodeSet& others) {
    single_ = single & ~others;
    singleSteps_ = single_.any();
  }

 protected:
  enum class Mode { Plain, Runs, Resume };

  rxAtom& RequireChild() const;
  // The child's text followed by the operator, or the operator alone.
  std::u16string ReprWith(char16_t op) const;
  // How many characters from pos the child matches one by one, at most limit.
  std::int32_t Run(std::u16string_view S, std::int32_t pos, std::int32_t limit);
  // Repeats the child from pos within window, at most max times (0: no
  // bound), as the repetitions' shared loop does; returns the count and adds
  // the characters consumed to length. stopWhenFull ends the loop when a
  // repetition uses up the rest of the window (the star and the plus).
  std::int32_t Repeat(std::u16string_view S, const rxFrame& p, std::int32_t max,
                      std::int32_t& length);

  AtomPtr child_;
  std::int16_t id_ = 0;
  Mode mode_ = Mode::Plain;
  // With runs of a character set: its members, tested without a call.
  const BitSet* runSet_ = nullptr;
  // With runs of a dot: found by searching for the next newline.
  const rxDot* runDot_ = nullptr;
  rxFrame own_;
  bool singleSteps_ = false;
  CodeSet single_;

 private:
  // Characters [start, end) of the subject match the child one by one; when
  // endKnown, the character at end does not.
  struct RunCache {
    SubjectKey key;
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool endKnown = false;
  } run_;
  // Where each repetition ended, from the last match at pos within window.
  struct Repetitions {
    SubjectKey key;
    std::int32_t pos = 0;
    std::int32_t window = -1;
    std::vector<std::int32_t> ends;
  } reps_;
};

class rxMultStar final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  std::u16string Repr() const override { return ReprWith(u'*'); }
  AtomPtr Clone() const override;
};

class rxMultPlus final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override;
  std::u16string Repr() const override { return ReprWith(u'+'); }
  AtomPtr Clone() const override;
};

class rxMultOptn final : public rxRepetition {
 public:
  bool Match(rxFrame& f, std::u16string_view S) override {
    return Memoized(memo_.get(), f, S, [&] { return MatchOptional(f, S); });
  }
  bool IsCtrl() const override { return RequireChild().IsCtrl(); }
  std::u16string Repr() const override { return ReprWith(u'?'); }
  AtomPtr Clone() const override;

 private:
  bool MatchOptional(rxFrame& p, std::u16string_view S);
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
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
};

}  // namespace duvidiv
