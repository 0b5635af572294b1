#include "regex_object.h"

#include "bitset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "compiler.h"
#include "duvidiv/duvidiv.h"
#include "subject_key.h"

#include <algorithm>

namespace duvidiv {

namespace {
constexpr std::u16string_view kSource = u"rxRegex";

std::int32_t LengthOf(std::u16string_view s) {
  if (s.size() > static_cast<std::size_t>(INT32_MAX) - 1)
    common::raiseVb(common::vb::kOverflow, kLibrarySource);
  return static_cast<std::int32_t>(s.size());
}
}  // namespace

void Regex::ResetMatch() {
  frame_.RxCount = 0;
  frame_.RxLength = 0;
  frame_.RxOffset = 0;
  frame_.RxID = 0;
  frame_.RxMaxLen = static_cast<std::int32_t>(text_.size());
}

void Regex::RequirePattern() const {
  if (pattern_.empty()) common::raise(common::kErrObject, kSource, u"empty regex pattern");
}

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
  requiredKnown_ = false;
  pattern_ = expression;
}

bool Regex::MatchAt(std::int32_t position) {
  frame_.RxMaxLen = length_ - position + 1;
  frame_.RxOffset = position;
  frame_.RxCount = 0;
  frame_.RxLength = 0;
  frame_.RxID = 0;
  frame_.RxTotal = length_;
  return root_->Match(frame_, text_);
}

void Regex::TextChanged() {
  NewSubjectVersion();
  requiredKnown_ = false;
}

bool Regex::RequiredFrom(std::size_t from) {
  if (start_.required.empty()) return true;
  if (!requiredKnown_ || (requiredAt_ != std::u16string::npos && requiredAt_ < from)) {
    requiredAt_ = text_.find(start_.required, from);
    requiredKnown_ = true;
  }
  return requiredAt_ != std::u16string::npos;
}

std::int32_t Regex::NextCandidate(std::int32_t q) {
  const std::u16string_view text = text_;
  const std::int32_t past = length_ + 2;  // beyond every position a search tries
  if (!RequiredFrom(static_cast<std::size_t>(std::max(q, 1) - 1))) return past;
  if (start_.lineAnchored) {
    // Position 1, or right after the newline text and inside the text.
    if (q <= 1) {
      if (start_.beginAllowed && start_.start.Allows(text, 1)) return 1;
      q = 2;
    }
    const auto k = static_cast<std::int32_t>(start_.newline.size());
    for (;;) {
      const auto from = static_cast<std::size_t>(std::max(0, q - k - 1));
      const auto at = text.find(start_.newline, from);
      if (at == std::u16string_view::npos) return past;
      q = static_cast<std::int32_t>(at) + k + 1;
      if (q > length_) return past;
      if (start_.start.Allows(text, q)) return q;
      ++q;
    }
  }
  if (start_.start.anywhere) return q;
  const std::uint8_t* codes = common::activeCodePage().byteTable();
  const CodeSet& starts = start_.start.codes;
  for (; q <= length_; ++q)
    if (starts.test(codes[text[static_cast<std::size_t>(q - 1)]])) return q;
  return q == length_ + 1 && start_.start.atEnd ? q : past;
}

bool Regex::SearchFrom(std::int32_t first) {
  for (std::int32_t i = NextCandidate(first); i <= length_ + 1; i = NextCandidate(i + 1))
    if (MatchAt(i)) return true;
  return false;
}

bool Regex::FindFirst(std::u16string_view s) {
  ResetMatch();
  text_ = s;
  TextChanged();
  RequirePattern();
  if (text_.empty()) {
    length_ = 0;
    return false;
  }
  length_ = LengthOf(text_);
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
  if (SearchFrom(start)) return true;
  frame_.RxOffset = 0;
  frame_.RxLength = 0;
  return false;
}

bool Regex::FindImmediate(std::u16string_view s) {
  ResetMatch();
  RequirePattern();
  text_ = s;
  TextChanged();
  if (text_.empty()) {
    length_ = 0;
    return false;
  }
  length_ = LengthOf(text_);
  if (MatchAt(1)) return true;
  frame_.RxOffset = 0;
  return false;
}

bool Regex::FindString(std::u16string_view s) {
  return FindImmediate(s) && frame_.RxLength == length_;
}

void Regex::MatchOffset(std::int32_t offset) {
  if (offset > length_ || offset <= 0)
    common::raise(common::kErrScanner, kSource, u"index out of bounds");
  frame_.RxOffset = offset;
  frame_.RxMaxLen = length_ - offset + 1;
  frame_.RxLength = 0;
  frame_.RxCount = 0;
  frame_.RxID = 0;
}

std::u16string Regex::MatchString() const {
  if (frame_.RxOffset <= 0 || frame_.RxLength <= 0) return {};
  return text_.substr(static_cast<std::size_t>(frame_.RxOffset - 1),
                      static_cast<std::size_t>(frame_.RxLength));
}

bool Regex::Substitute(std::u16string_view subText) {
  if (frame_.RxOffset == 0) return false;
  const auto head = static_cast<std::size_t>(frame_.RxOffset - 1);
  const auto tail = static_cast<std::size_t>(frame_.RxOffset - 1 + frame_.RxLength);
  text_.replace(head, tail - head, subText);
  TextChanged();
  length_ = length_ + LengthOf(subText) - frame_.RxLength;
  frame_.RxTotal = length_;
  frame_.RxLength = static_cast<std::int32_t>(subText.size());
  return true;
}

void Regex::Newline(std::u16string_view newline) {
  if (newline != u"\r" && newline != u"\n" && newline != u"\r\n")
    common::raise(common::kErrScanner, kSource, u"Newline may only be vbCr,vbLf or VbCrLf");
  newline_ = newline;
}

void Regex::Text(std::u16string_view text) {
  text_ = text;
  TextChanged();
  length_ = LengthOf(text_);
  ResetMatch();
  if (length_ > 0) {
    frame_.RxOffset = 1;
    frame_.RxMaxLen = length_;
  }
}

std::shared_ptr<rxRegex> NewRegex() { return std::make_shared<Regex>(); }
std::shared_ptr<rxBitSet> NewBitSet() { return std::make_shared<BitSet>(); }

}  // namespace duvidiv
