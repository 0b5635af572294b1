/*
 * Keeps a compiled pattern tree with the start filters the optimizer derived for it, searches a
 * subject text for matches and replaces matched text in place. Pattern compiles the tree and sets
 * up the filters. FindFirst and FindNext go through SearchFrom, which loops NextCandidate, then
 * MatchAt, then AfterFailure until a match or the end. After a substitution the text is held in
 * two parts: done_ holds everything up to the end of the last replacement, and text_ from tail_
 * holds what no substitution has touched. Materialize joins the two before any edit the split
 * cannot express. frame_ carries the last match, and an RxOffset of 0 means there is none.
 */
#include "regex_object.h"

#include "bitset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "compiler.h"
#include "duvidiv/duvidiv.h"
#include "repetition.h"
#include "subject_key.h"
#include "text_search.h"

#include <algorithm>

namespace duvidiv {

namespace {
constexpr std::u16string_view kSource = u"rxRegex";
// The longest newline an anchor looks back at: vbCrLf.
constexpr std::size_t kLookBack = 2;

// The limit keeps the length below INT32_MAX, so position length+1, just past the end, still fits
// in an int32.
std::int32_t LengthOf(std::u16string_view s) {
  if (s.size() > static_cast<std::size_t>(INT32_MAX) - 1)
    common::raiseVb(common::vb::kOverflow, kLibrarySource);
  return static_cast<std::int32_t>(s.size());
}
}  // namespace

// The window is set to the whole text. An RxOffset of 0 is what FindNext and Substitute test for
// "no match".
void Regex::ResetMatch() {
  frame_.RxCount = 0;
  frame_.RxLength = 0;
  frame_.RxOffset = 0;
  frame_.RxID = 0;
  frame_.RxMaxLen = length_;
}

void Regex::RequirePattern() const {
  if (pattern_.empty()) common::raise(common::kErrObject, kSource, u"empty regex pattern");
}

// pattern_ is cleared first and set only at the end. An empty expression, or a Compile that
// throws, therefore leaves RequirePattern raising.
void Regex::Pattern(std::u16string_view expression) {
  ResetMatch();
  pattern_.clear();
  if (expression.empty()) return;
  rxCompiler compiler;
  compiler.Newline(newline_);
  compiler.BOLmatchBeg(bolMatchesBeg_);
  compiler.EOLmatchEnd(eolMatchesEnd_);
  root_ = compiler.Compile(expression);
  start_ = compiler.Start();
  starts_ = CodeFinder(start_.start.codes);
  anchors_.clear();
  // A match that starts with the text it needs starts where that is found.
  const auto& anchors = start_.anchors;
  // For the pattern "abc", the single anchor is the literal "abc", and it equals the required
  // text. The required-text search then already finds each start, so anchors_ stays empty and the
  // text is not searched twice.
  requiredStarts_ = anchors.size() == 1 && anchors[0].stages.empty() &&
                    anchors[0].lineNewline.empty() && !anchors[0].literal.empty() &&
                    anchors[0].literal == start_.required;
  if (!requiredStarts_)
    for (const Anchor& anchor : anchors) anchors_.emplace_back(anchor);
  // The cached required-text search belonged to the previous pattern.
  requiredKnown_ = false;
  pattern_ = expression;
}

bool Regex::MatchAt(std::int32_t position) {
  const std::int32_t length = SubjectLength();
  // For a length of 10 and a position of 4, the window is 7 characters: positions 4 to 10.
  frame_.RxMaxLen = length - position + 1;
  frame_.RxOffset = position;
  frame_.RxCount = 0;
  frame_.RxLength = 0;
  frame_.RxID = 0;
  frame_.RxTotal = length;
  return root_->Match(frame_, Subject());
}

void Regex::TextChanged() {
  version_ = NewSubjectVersion();
  requiredKnown_ = false;
}

// from is a 0-based index. The cached result is reused while from lies between where the last
// search began and what it found. A text not found from requiredFrom_ is not found from any later
// index either.
bool Regex::RequiredFrom(std::size_t from) {
  if (start_.required.empty()) return true;
  // The last search answers for every place from where it began up to what
  // it found (a search may also begin before an earlier one, after
  // MatchOffset).
  if (!requiredKnown_ || from < requiredFrom_ ||
      (requiredAt_ != std::u16string::npos && requiredAt_ < from)) {
    requiredAt_ = FindText(Subject(), from, start_.required);
    requiredFrom_ = from;
    requiredKnown_ = true;
  }
  return requiredAt_ != std::u16string::npos;
}

std::int32_t Regex::NextCandidate(std::int32_t q) {
  const std::u16string_view text = Subject();
  const std::int32_t length = SubjectLength();
  // Position length+1 stays a candidate for an empty match at the end. Returning past ends
  // SearchFrom's loop.
  const std::int32_t past = length + 2;  // beyond every position a search tries
  q = std::max(q, 1);
  if (!RequiredFrom(static_cast<std::size_t>(q - 1))) return past;
  // requiredAt_ is 0-based, so +1 turns it into the position where the required literal starts.
  if (requiredStarts_) q = static_cast<std::int32_t>(requiredAt_) + 1;
  // Each filter gives the first position from q on that it allows; the
  // first that all allow is where they agree. The anchors go first: they
  // pass over more.
  for (;;) {
    if (!anchors_.empty()) {
      const std::size_t a = NextOfAny(anchors_, text, static_cast<std::size_t>(q - 1));
      if (a == std::u16string_view::npos) return past;
      q = static_cast<std::int32_t>(a) + 1;
    }
    const std::int32_t c = StartCandidate(q);
    // When StartCandidate returns q unchanged, both filters agree. Otherwise the anchors are asked
    // again from the new q.
    if (c >= past || c == q || anchors_.empty()) return c;
    q = c;
  }
}

std::int32_t Regex::StartCandidate(std::int32_t q) {
  const std::u16string_view text = Subject();
  const std::int32_t length = SubjectLength();
  const std::int32_t past = length + 2;
  if (start_.lineAnchored) {
    // Position 1, or right after the newline text and inside the text.
    if (q <= 1) {
      if (start_.beginAllowed && start_.start.Allows(text, 1)) return 1;
      q = 2;
    }
    const auto k = static_cast<std::int32_t>(start_.newline.size());
    for (;;) {
      // The newline search starts k+1 before q so that a newline ending just before q is found.
      // With "\r\n" (k=2) and q=5, it begins at index 2, and a newline at index 2 gives q = 2+2+1
      // = 5.
      const auto from = static_cast<std::size_t>(std::max(0, q - k - 1));
      const auto at = FindText(text, from, start_.newline);
      if (at == std::u16string_view::npos) return past;
      q = static_cast<std::int32_t>(at) + k + 1;
      // A newline at the very end leaves no position inside the text, so none is tried.
      if (q > length) return past;
      if (start_.start.Allows(text, q)) return q;
      ++q;
    }
  }
  if (start_.start.anywhere) return q;
  if (q <= length) {
    const std::size_t at = starts_.Find(text, static_cast<std::size_t>(q - 1));
    if (at != std::u16string_view::npos) return static_cast<std::int32_t>(at) + 1;
  }
  // With no start code left, only an empty match at the end can remain, at length+1, and only when
  // the start set allows one there.
  return start_.start.atEnd && q <= length + 1 ? length + 1 : past;
}

std::int32_t Regex::AfterFailure(std::int32_t i) {
  if (!start_.leadingRun) return i + 1;
  // A failure at i is a failure everywhere inside the leading run from i,
  // up to a place where an optional part before the run can start.
  const std::u16string_view text = Subject();
  const CodeSet& optional = start_.leadingOptional;
  const std::int32_t length = SubjectLength();
  auto optionalAt = [&](std::int32_t q) {
    return q <= length && HasCode(optional, text[static_cast<std::size_t>(q - 1)]);
  };
  // With no optional part, the next try is i plus what RunFrom returns for i, plus 1.
  if (optional.none()) return i + start_.leadingRun->RunFrom(text, i) + 1;
  // An optional part that can start at i could change what follows, so only i itself is ruled out.
  if (optionalAt(i)) return i + 1;
  const std::int32_t run = start_.leadingRun->RunFrom(text, i);
  for (std::int32_t j = i + 1; j <= i + run; ++j)
    if (optionalAt(j)) return j;
  return i + run + 1;
}

bool Regex::SearchFrom(std::int32_t first) {
  const SubjectVersionScope scope(version_);
  const std::int32_t length = SubjectLength();
  for (std::int32_t i = NextCandidate(first); i <= length + 1; i = NextCandidate(AfterFailure(i))) {
    if (MatchAt(i)) {
      // The offset is shifted by Base(). FindNext subtracts it again before searching on.
      frame_.RxOffset += Base();
      return true;
    }
  }
  return false;
}

void Regex::SetText(std::u16string_view text) {
  // Assigned, so that the storage of the last text serves again.
  text_ = text;
  NewText();
}

void Regex::SetText(std::u16string&& text) {
  text_ = std::move(text);
  NewText();
}

void Regex::NewText() {
  done_.clear();
  // A new text drops the split left by earlier substitutions.
  tail_ = margin_ = 0;
  TextChanged();
  length_ = LengthOf(text_);
}

void Regex::Materialize() {
  if (done_.empty() && tail_ == 0) return;
  // Afterwards done_ is empty and tail_ is 0, so Text and MatchString read text_ directly.
  done_.append(text_, tail_);
  text_ = std::move(done_);
  done_.clear();
  tail_ = margin_ = 0;
  TextChanged();
}

std::u16string Regex::Text() const {
  if (done_.empty() && tail_ == 0) return text_;
  std::u16string text;
  text.reserve(static_cast<std::size_t>(length_));
  text.append(done_).append(text_, tail_);
  return text;
}

bool Regex::FindFirst(std::u16string_view s) {
  SetText(s);
  return SearchNewText();
}

bool Regex::FindFirstIn(std::u16string&& s) {
  SetText(std::move(s));
  return SearchNewText();
}

bool Regex::SearchNewText() {
  ResetMatch();
  RequirePattern();
  // An empty text is never searched, even by a pattern that matches empty.
  if (length_ == 0) return false;
  if (SearchFrom(1)) return true;
  frame_.RxOffset = 0;
  return false;
}

bool Regex::FindNext() {
  if (frame_.RxOffset == 0) return false;
  if (length_ < frame_.RxOffset + frame_.RxLength) return false;
  // An empty match is never found twice at the same position.
  const std::int32_t start =
      frame_.RxLength > 0 ? frame_.RxOffset + frame_.RxLength : frame_.RxOffset + 1;
  if (SearchFrom(start - Base())) return true;
  frame_.RxOffset = 0;
  frame_.RxLength = 0;
  return false;
}

bool Regex::FindImmediate(std::u16string_view s) {
  // The second ResetMatch is needed because SetText changed length_, which sets the window.
  ResetMatch();
  RequirePattern();
  SetText(s);
  ResetMatch();
  if (length_ == 0) return false;
  const SubjectVersionScope scope(version_);
  if (MatchAt(1)) return true;
  frame_.RxOffset = 0;
  return false;
}

bool Regex::FindString(std::u16string_view s) {
  // A match only counts here when it consumes the whole text.
  return FindImmediate(s) && frame_.RxLength == length_;
}

void Regex::MatchOffset(std::int32_t offset) {
  // Only positions 1 to length_ are accepted.
  if (offset > length_ || offset <= 0)
    common::raise(common::kErrScanner, kSource, u"index out of bounds");
  // The next search may start anywhere, also inside what was substituted.
  Materialize();
  frame_.RxOffset = offset;
  frame_.RxMaxLen = length_ - offset + 1;
  frame_.RxLength = 0;
  frame_.RxCount = 0;
  frame_.RxID = 0;
}

std::u16string Regex::MatchString() const {
  if (frame_.RxOffset <= 0 || frame_.RxLength <= 0) return {};
  const auto head = static_cast<std::size_t>(frame_.RxOffset - 1);
  const auto length = static_cast<std::size_t>(frame_.RxLength);
  // The match lies wholly in the untouched tail, wholly in done_, or across both, in which case it
  // is read from a joined copy.
  if (head >= done_.size()) return text_.substr(tail_ + (head - done_.size()), length);
  if (head + length <= done_.size()) return done_.substr(head, length);
  return Text().substr(head, length);
}

bool Regex::Substitute(std::u16string_view subText) {
  if (frame_.RxOffset == 0) return false;
  const auto head = static_cast<std::size_t>(frame_.RxOffset - 1);
  const auto length = static_cast<std::size_t>(frame_.RxLength);
  // For "aXbXc" with a match "X" at 2 replaced by "YY": 5 + 2 - 1 = 6.
  const std::int32_t newLength = length_ + LengthOf(subText) - frame_.RxLength;
  if (FastPathsEnabled() && head >= done_.size()) {
    // The match lies in what no substitution has touched: what comes before
    // it is done, and the search goes on after it.
    const auto matchAt = tail_ + (head - done_.size());
    done_.append(text_, tail_, matchAt - tail_).append(subText);
    tail_ = matchAt + length;
    // Continuing the example, done_ becomes "aYY" and tail_ becomes 2. The last two done
    // characters are copied just before tail_, making text_ "YYbXc", so an anchor that looks back
    // for a newline sees the replaced text. With less room than the margin needs, the text is
    // joined instead.
    margin_ = std::min(kLookBack, done_.size());
    if (tail_ < margin_)
      Materialize();
    else
      std::copy(done_.end() - static_cast<std::ptrdiff_t>(margin_), done_.end(),
                text_.begin() + static_cast<std::ptrdiff_t>(tail_ - margin_));
  } else {
    Materialize();
    text_.replace(head, length, subText);
  }
  TextChanged();
  length_ = newLength;
  frame_.RxTotal = length_;
  // FindNext then resumes right after the inserted text.
  frame_.RxLength = static_cast<std::int32_t>(subText.size());
  return true;
}

void Regex::Newline(std::u16string_view newline) {
  if (newline != u"\r" && newline != u"\n" && newline != u"\r\n")
    common::raise(common::kErrScanner, kSource, u"Newline may only be vbCr,vbLf or VbCrLf");
  // The new newline text takes effect only at the next Pattern call, which passes it to the
  // compiler.
  newline_ = newline;
}

void Regex::Text(std::u16string_view text) {
  SetText(text);
  ResetMatch();
  if (length_ > 0) {
    // This places the frame at the start of the new text with the whole window, without matching.
    frame_.RxOffset = 1;
    frame_.RxMaxLen = length_;
  }
}

bool FindFirstIn(rxRegex& regex, std::u16string&& text) {
  // The text is moved into this library's own Regex, and any other implementation receives it as a
  // view.
  if (auto* own = dynamic_cast<Regex*>(&regex)) return own->FindFirstIn(std::move(text));
  return regex.FindFirst(text);
}

std::shared_ptr<rxRegex> NewRegex() { return std::make_shared<Regex>(); }
std::shared_ptr<rxBitSet> NewBitSet() { return std::make_shared<BitSet>(); }

}  // namespace duvidiv
