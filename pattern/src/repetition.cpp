/*
 * Implements the star, plus, optional and counted repetitions around one shared loop, Repeat,
 * which works in one of three modes. In runs mode it counts consecutive positions whose single
 * character the child matches. It caches that run per subject key so later calls inside it need no
 * scan. In resume mode it records where each repetition ended at a position, so a later call there
 * with a smaller window keeps the repetitions that still fit. Otherwise it calls the child
 * repeatedly in the reusable frame own_. Positions are 1-based: position q reads S[q - 1].
 */
#include "repetition.h"

#include <algorithm>

#include "charset.h"
#include "common/codepage.h"
#include "common/text.h"

namespace duvidiv {

void rxRepetition::Link(const AtomCollection* groups) {
  if (child_) child_->Link(groups);
}

void rxRepetition::AppendChildren(std::vector<rxAtom*>& out) const {
  if (child_) out.push_back(child_.get());
}

rxAtom& rxRepetition::RequireChild() const {
  if (!child_) RaiseObjectNotSet();
  return *child_;
}

std::u16string rxRepetition::ReprWith(char16_t op) const {
  return (child_ ? child_->Repr() : std::u16string()) + op;
}

// runSet_ is set only when the child is a character set, and runDot_ only when it is a dot. With
// neither, Run falls back to asking the child about each character.
void rxRepetition::UseRuns() {
  mode_ = Mode::Runs;
  if (auto* set = dynamic_cast<rxCharSet*>(child_.get())) runSet_ = set->Bits().get();
  runDot_ = dynamic_cast<const rxDot*>(child_.get());
}

std::int32_t rxRepetition::Run(std::u16string_view S, std::int32_t pos, std::int32_t limit) {
  if (limit <= 0) return 0;
  const SubjectKey key = KeyOf(S);
  // The cached run is kept when pos lies inside it on the same subject. For example, a scan from 3
  // that stopped at 7 answers a later call at 5 with min(limit, 2) and no scan.
  if (!(run_.start <= pos && pos <= run_.end && run_.key == key)) {
    run_.key = key;
    run_.start = pos;
    run_.end = pos;
    run_.endKnown = false;
  }
  if (!run_.endKnown && run_.end < pos + limit) {
    std::int32_t q = run_.end;
    const std::int32_t stop = pos + limit;
    if (runSet_) {
      // The last valid position is S.size(), because position q reads S[q - 1].
      const auto last = std::min<std::int32_t>(stop, static_cast<std::int32_t>(S.size()) + 1);
      const std::uint8_t* codes = ActiveCodes();
      while (q < last && runSet_->Has(codes[S[static_cast<std::size_t>(q - 1)]])) ++q;
    } else if (runDot_) {
      q = runDot_->RunEnd(S, q, stop);
    } else {
      while (q < stop && child_->MatchesOne(S, q)) ++q;
    }
    run_.end = q;
    // The end is final only if the scan stopped on a non-matching character before stop. A scan
    // that reached stop has not looked at the character there.
    run_.endKnown = q < stop;
  }
  return std::min(limit, run_.end - pos);
}

// The loop of all repetitions: each repetition takes the child's match in
// what is left of the window; a repetition that fails, matches nothing or
// reaches the maximum ends it.
std::int32_t rxRepetition::Repeat(std::u16string_view S, const rxFrame& p, std::int32_t max,
                                  std::int32_t& length) {
  rxAtom& child = RequireChild();
  length = 0;
  if (mode_ == Mode::Runs) {
    std::int32_t n = Run(S, p.RxOffset, p.RxMaxLen);
    // A max of 0 leaves the run uncapped.
    if (max > 0) n = std::min(n, max);
    length = n;
    return n;
  }

  std::int32_t count = 0;
  const bool resume = mode_ == Mode::Resume;
  if (resume) {
    const SubjectKey key = KeyOf(S);
    if (reps_.key == key && reps_.pos == p.RxOffset && p.RxMaxLen <= reps_.window) {
      // The repetitions that fit the smaller window come out as before.
      auto fits = std::upper_bound(reps_.ends.begin(), reps_.ends.end(), p.RxMaxLen);
      // A repetition is tried only while the window has room: an empty one
      // that began where the smaller window ends (in a window of none, any)
      // is not made again.
      while (fits != reps_.ends.begin()) {
        // A repetition starts where the one before it ended, or at 0 if it is the first.
        const std::int32_t start = fits - 1 == reps_.ends.begin() ? 0 : *(fits - 2);
        if (start < p.RxMaxLen) break;
        --fits;
      }
      // For example, with ends {3, 5} and a new window of 4, upper_bound drops the 5, leaving
      // count 1 and length 3. The loop below then tries further repetitions from 3.
      reps_.ends.erase(fits, reps_.ends.end());
      count = static_cast<std::int32_t>(reps_.ends.size());
      length = count ? reps_.ends.back() : 0;
      const std::int32_t last = count > 1 ? length - reps_.ends[count - 2] : length;
      // The last kept repetition was empty or reached the maximum, so the loop would stop there
      // anyway and the stored ends are the answer.
      if (count > 0 && (last == 0 || count == max)) {
        reps_.window = p.RxMaxLen;
        return count;
      }
    } else {
      reps_.key = key;
      reps_.pos = p.RxOffset;
      reps_.ends.clear();
    }
    reps_.window = p.RxMaxLen;
  }

  // A single frame is reused for every child call. The caller's RxTotal is copied so the child
  // sees the same total.
  rxFrame& f = own_;
  f.RxTotal = p.RxTotal;
  const std::uint8_t* codes = ActiveCodes();
  while (length < p.RxMaxLen) {
    if (singleSteps_) {
      // The character at 1-based position RxOffset + length is counted directly when its code is
      // in single_, without calling the child.
      const auto at = static_cast<std::size_t>(p.RxOffset + length - 1);
      if (at < S.size() && single_.test(codes[S[at]])) {
        ++count;
        ++length;
        if (resume) reps_.ends.push_back(length);
        if (count == max) break;
        continue;
      }
    }
    // The child gets only the part of the window that is left, starting where the last repetition
    // ended.
    f.RxMaxLen = p.RxMaxLen - length;
    f.RxOffset = p.RxOffset + length;
    f.RxLength = 0;
    f.RxCount = 0;
    if (!child.Match(f, S)) break;
    ++count;
    length += f.RxLength;
    if (resume) reps_.ends.push_back(length);
    // An empty match would repeat forever at the same place, so it ends the loop after being
    // counted once.
    if (f.RxLength == 0 || count == max) break;
  }
  return count;
}

// --- zero or more ------------------------------------------------------------

bool rxMultStar::Match(rxFrame& p, std::u16string_view S) {
  p.RxCount = 0;
  p.RxLength = 0;
  std::int32_t length = 0;
  // Zero repetitions still succeed, with count 0 and length 0.
  p.RxCount = Repeat(S, p, 0, length);
  p.RxLength = length;
  p.RxID = id_;
  return true;
}

AtomPtr rxMultStar::Clone() const {
  auto copy = std::make_shared<rxMultStar>();
  copy->id_ = id_;
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- one or more -------------------------------------------------------------

bool rxMultPlus::Match(rxFrame& p, std::u16string_view S) {
  p.RxCount = 0;
  p.RxLength = 0;
  std::int32_t length = 0;
  const std::int32_t count = Repeat(S, p, 0, length);
  // The plus needs at least one repetition.
  if (count == 0) return false;
  p.RxCount = count;
  p.RxLength = length;
  p.RxID = id_;
  return true;
}

AtomPtr rxMultPlus::Clone() const {
  auto copy = std::make_shared<rxMultPlus>();
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- zero or one -------------------------------------------------------------

bool rxMultOptn::MatchOptional(rxFrame& p, std::u16string_view S) {
  // The child's result is ignored, so the optional always succeeds and the frame carries whatever
  // the child set.
  RequireChild().Match(p, S);
  p.RxID = id_;
  return true;
}

AtomPtr rxMultOptn::Clone() const {
  auto copy = std::make_shared<rxMultOptn>();
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

// --- counted -----------------------------------------------------------------

bool rxMultNmbr::Match(rxFrame& p, std::u16string_view S) {
  p.RxCount = 0;
  p.RxLength = 0;
  std::int32_t length = 0;
  // A maximum of 0 never equals a count that was just increased: unbounded.
  const std::int32_t count = Repeat(S, p, max_, length);
  // The counted form fails only when there are fewer repetitions than min_. Reaching max_ just
  // stops the loop.
  if (count < min_) return false;
  p.RxID = id_;
  p.RxCount = count;
  p.RxLength = length;
  return true;
}

std::u16string rxMultNmbr::Repr() const {
  std::u16string text = u"{" + common::toText(min_);
  // For example, min 2 and max 5 give "{2,5}", while max 0 gives "{2}".
  if (max_ != 0) text += u"," + common::toText(max_);
  return text + u"}";
}

AtomPtr rxMultNmbr::Clone() const {
  auto copy = std::make_shared<rxMultNmbr>();
  copy->max_ = max_;
  copy->min_ = min_;
  if (child_) copy->child_ = child_->Clone();
  return copy;
}

}  // namespace duvidiv
