#include "anchor.h"

#include <algorithm>

namespace duvidiv {

namespace {
constexpr std::size_t kNone = std::u16string_view::npos;
// How far past a bound a search or a run of stage characters is followed.
constexpr std::size_t kStretch = 4096;
}

AnchorScan::AnchorScan(Anchor anchor) : anchor_(std::move(anchor)), finder_(anchor_.first) {
  for (const CodeSet& stage : anchor_.stages) reach_ |= stage;
  fewReach_ = reach_.count() <= reach_.size() / 2;
}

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

std::size_t AnchorScan::NextAnchor(std::u16string_view text, std::size_t from, std::size_t to) {
  if (!anchor_.literal.empty()) {
    const SubjectKey key = KeyOf(text);
    const bool known = key == anchorKey_ && searchedFrom_ <= from &&
                       (foundAt_ != kNone ? from <= foundAt_ : to <= searchedTo_);
    if (!known) {
      // A bounded search still goes a stretch further: the next requests
      // from a little further on are then answered from what it found.
      const std::size_t reach = to == kNone ? kNone : std::max(to, from + kStretch);
      const std::size_t end =
          reach == kNone ? text.size() : std::min(text.size(), reach + anchor_.literal.size() - 1);
      anchorKey_ = key;
      searchedFrom_ = from;
      foundAt_ = FindText(text.substr(0, end), from, anchor_.literal);
      searchedTo_ = reach;
    }
    return foundAt_ < to ? foundAt_ : kNone;
  }
  const std::size_t at = finder_.Find(text, from);
  if (at == kNone && anchor_.atEnd && from <= text.size()) return text.size();
  return at;
}

std::size_t AnchorScan::Next(std::u16string_view text, std::size_t from, std::size_t limit) {
  const SubjectKey key = KeyOf(text);
  if (key == nextKey_ && nextFrom_ <= from) {
    if (nextAt_ != kNone && from <= nextAt_) return nextAt_ <= limit ? nextAt_ : kNone;
    if (nextAt_ == kNone && limit <= nextLimit_) return kNone;
  }
  const std::size_t at = Find(text, from, limit);
  nextKey_ = key;
  nextFrom_ = from;
  nextAt_ = at;
  nextLimit_ = limit;
  return at;
}

std::size_t AnchorScan::Find(std::u16string_view text, std::size_t from, std::size_t limit) {
  const std::u16string& newline = anchor_.lineNewline;
  if (!newline.empty() && anchor_.stages.empty() && anchor_.literal.empty()) {
    // The match starts at the anchor character, at a line start: lines are
    // fewer than the places of most characters.
    if (from == 0 && anchor_.beginAllowed && AnchorAt(text, 0)) return 0;
    for (std::size_t at = from < newline.size() ? 0 : from - newline.size();;) {
      at = FindText(text, at, newline);
      if (at == kNone) return kNone;
      at += newline.size();
      if (at > limit) return kNone;
      if (at >= from && AnchorAt(text, at)) return at;
    }
  }
  // An anchor beyond limit gives a start up to limit only through the run
  // of stage characters that reaches back over limit; when those are most
  // characters, the run is too long to be worth following.
  std::size_t to = kNone;
  if (limit != kNone && fewReach_) {
    to = limit;
    const std::size_t stop = std::min(text.size(), limit + kStretch);
    while (to < stop && HasCode(reach_, text[to])) ++to;
    // A run that goes on further leaves the search unbounded.
    to = to < stop || stop == text.size() ? to + 1 : kNone;
  }
  const SubjectKey key = KeyOf(text);
  while (from <= limit) {
    const std::size_t d = NextAnchor(text, from, to);
    if (d == kNone) return kNone;
    if (!(key == runKey_) || d != runFor_ || from < runFloor_) {
      runKey_ = key;
      runFor_ = d;
      runStart_ = RunStart(text, d, from);
      runFloor_ = from;
    }
    for (std::size_t at = std::max(from, runStart_); at <= d && at <= limit; ++at)
      if (LineStartAt(text, at)) return at;
    from = d + 1;
  }
  return kNone;
}

std::size_t NextOfAny(std::vector<AnchorScan>& scans, std::u16string_view text, std::size_t from) {
  for (std::size_t span = 256;; span *= 2) {
    const std::size_t limit = text.size() - std::min(from, text.size()) <= span ? kNone : from + span;
    std::size_t best = kNone;
    for (auto& scan : scans) best = std::min(best, scan.Next(text, from, std::min(limit, best)));
    if (best != kNone || limit == kNone) return best;
  }
}

}  // namespace duvidiv
