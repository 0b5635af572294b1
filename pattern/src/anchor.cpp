#include "anchor.h"

#include <algorithm>

namespace duvidiv {

namespace {
constexpr std::size_t kNone = std::u16string_view::npos;
}

AnchorScan::AnchorScan(Anchor anchor) : anchor_(std::move(anchor)), finder_(anchor_.first) {}

bool AnchorScan::LineStartAt(std::u16string_view text, std::size_t at) const {
  const std::u16string& newline = anchor_.lineNewline;
  if (newline.empty()) return true;
  if (at == 0) return anchor_.beginAllowed;
  return at >= newline.size() && at <= text.size() &&
         text.substr(at - newline.size(), newline.size()) == newline;
}

std::size_t AnchorScan::RunStart(std::u16string_view text, std::size_t d, std::size_t floor) const {
  // Each stage takes back as much as it can: any split of the characters
  // between the stages leaves the first stage no further back than this.
  std::size_t s = d;
  for (auto stage = anchor_.stages.rbegin(); stage != anchor_.stages.rend(); ++stage)
    while (s > floor && HasCode(*stage, text[s - 1])) --s;
  return s;
}

bool AnchorScan::AnchorAt(std::u16string_view text, std::size_t at) const {
  if (at >= text.size()) return anchor_.atEnd && at == text.size();
  if (anchor_.literal.empty()) return HasCode(anchor_.first, text[at]);
  return text.substr(at, anchor_.literal.size()) == anchor_.literal;
}

std::size_t AnchorScan::NextAnchor(std::u16string_view text, std::size_t from) {
  if (!anchor_.literal.empty()) {
    const SubjectKey key = KeyOf(text);
    if (!(key == anchorKey_) || from < searchedFrom_ || (foundAt_ != kNone && foundAt_ < from)) {
      anchorKey_ = key;
      searchedFrom_ = from;
      foundAt_ = FindText(text, from, anchor_.literal);
    }
    return foundAt_;
  }
  const std::size_t at = finder_.Find(text, from);
  return at == kNone && anchor_.atEnd && from <= text.size() ? text.size() : at;
}

std::size_t AnchorScan::Next(std::u16string_view text, std::size_t from) {
  // The answer for from holds for every place up to it.
  const SubjectKey key = KeyOf(text);
  if (key == nextKey_ && nextFrom_ <= from && from <= nextAt_) return nextAt_;
  const std::size_t at = Find(text, from);
  nextKey_ = key;
  nextFrom_ = from;
  nextAt_ = at;
  return at;
}

std::size_t AnchorScan::Find(std::u16string_view text, std::size_t from) {
  const std::u16string& newline = anchor_.lineNewline;
  if (!newline.empty() && anchor_.stages.empty()) {
    // The match starts at the anchor, at a line start: lines are fewer
    // than the places of most characters.
    if (from == 0 && anchor_.beginAllowed && AnchorAt(text, 0)) return 0;
    for (std::size_t at = from < newline.size() ? 0 : from - newline.size();;) {
      at = FindText(text, at, newline);
      if (at == kNone) return kNone;
      at += newline.size();
      if (at >= from && AnchorAt(text, at)) return at;
    }
  }
  const SubjectKey key = KeyOf(text);
  for (;;) {
    const std::size_t d = NextAnchor(text, from);
    if (d == kNone) return kNone;
    if (!(key == runKey_) || d != runFor_ || from < runFloor_) {
      runKey_ = key;
      runFor_ = d;
      runStart_ = RunStart(text, d, from);
      runFloor_ = from;
    }
    for (std::size_t at = std::max(from, runStart_); at <= d; ++at)
      if (LineStartAt(text, at)) return at;
    from = d + 1;
  }
}

std::size_t NextOfAny(std::vector<AnchorScan>& scans, std::u16string_view text, std::size_t from) {
  std::size_t best = kNone;
  for (auto& scan : scans) best = std::min(best, scan.Next(text, from));
  return best;
}

}  // namespace duvidiv
