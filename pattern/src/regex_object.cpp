#include "regex_object.h"

#include "bitset.h"
#include "common/error.h"
#include "compiler.h"
#include "duvidiv/duvidiv.h"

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

bool Regex::FindFirst(std::u16string_view s) {
  ResetMatch();
  text_ = s;
  RequirePattern();
  if (text_.empty()) {
    length_ = 0;
    return false;
  }
  length_ = LengthOf(text_);
  for (std::int32_t i = 1; i <= length_ + 1; ++i)
    if (MatchAt(i)) return true;
  frame_.RxOffset = 0;
  return false;
}

bool Regex::FindNext() {
  if (frame_.RxOffset == 0) return false;
  if (length_ < frame_.RxOffset + frame_.RxLength) return false;
  // An empty match is never found twice at the same position.
  const std::int32_t start =
      frame_.RxLength > 0 ? frame_.RxOffset + frame_.RxLength : frame_.RxOffset + 1;
  for (std::int32_t i = start; i <= length_ + 1; ++i)
    if (MatchAt(i)) return true;
  frame_.RxOffset = 0;
  frame_.RxLength = 0;
  return false;
}

bool Regex::FindImmediate(std::u16string_view s) {
  ResetMatch();
  RequirePattern();
  text_ = s;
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
