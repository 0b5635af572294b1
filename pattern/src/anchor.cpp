#include "anchor.h"

#include <algorithm>

namespace duvidiv {

namespace {
constexpr std::size_t kNone = std::u16string_view::npos;
}

AnchorScan::AnchorScan(Anchor anchor) : anchor_(std::move(anchor)), finder_(anchor_.first) {
  for (const CodeSet& stage : anchor_.stages) reach_ |= stage;
}

bool AnchorScan::InReach(std::u16string_view text, std::size_t at) const {
  return at < text.size() && HasCode(reach_, text[at]);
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
  if (at >= text.size()) return false;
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
  return finder_.Find(text, from);
}

std::size_t AnchorScan::Next(std::u16string_view text, std::size_t from) {
  const std::size_t d = NextAnchor(text, from);
  if (d == kNone) return kNone;
  const SubjectKey key = KeyOf(text);
  if (!(key == runKey_) || d != runFor_ || from < runFloor_) {
    runKey_ = key;
    runFor_ = d;
    runStart_ = RunStart(text, d, from);
    runFloor_ = from;
  }
  return std::max(from, runStart_);
}

bool AnchorScan::Allows(std::u16string_view text, std::size_t at) {
  const SubjectKey key = KeyOf(text);
  if (!(key == walkKey_) || walkAt_ == kNone || at > walkAt_) {
    std::size_t end = at;
    while (InReach(text, end)) ++end;
    const std::size_t d = NextAnchor(text, at);
    walkKey_ = key;
    walkAt_ = at;
    walkEnd_ = end;
    walkFound_ = d != kNone && d <= end;
    return walkFound_;
  }
  // Step down from walkAt_: a character out of reach starts a new run.
  while (walkAt_ > at) {
    const std::size_t p = --walkAt_;
    if (InReach(text, p)) {
      walkFound_ = walkFound_ || AnchorAt(text, p);
    } else {
      walkEnd_ = p;
      walkFound_ = AnchorAt(text, p);
    }
  }
  return walkFound_;
}

std::size_t NextOfAny(std::vector<AnchorScan>& scans, std::u16string_view text, std::size_t from) {
  std::size_t best = kNone;
  for (auto& scan : scans) best = std::min(best, scan.Next(text, from));
  return best;
}

bool AllowedByAny(std::vector<AnchorScan>& scans, std::u16string_view text, std::size_t at) {
  bool allowed = false;
  // Every scan is asked, so that each keeps walking down with the others.
  for (auto& scan : scans) allowed = scan.Allows(text, at) || allowed;
  return allowed;
}

}  // namespace duvidiv
