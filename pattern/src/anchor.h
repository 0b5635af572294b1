// A start-position filter built on a character or text that every match must
// reach through a known set of characters: a match of `[ \t]*"As"[ \t]+`
// starts inside the run of blanks right before an "As". Searching for the
// anchor with the C library's byte search and stepping back over the run
// passes over all other positions at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "code_set.h"
#include "subject_key.h"
#include "text_search.h"

namespace duvidiv {

// Every match starting at index e has, from e up to some index d, a run of
// characters of each stage in turn (each run possibly empty), and at d the
// literal (when not empty) or a character of first, or d is the end of the
// text when atEnd is set. With a line newline, e is also at a line start:
// right after the newline text, or at 0 when beginAllowed.
struct Anchor {
  std::vector<CodeSet> stages;
  std::u16string literal;
  CodeSet first;
  bool atEnd = false;
  std::u16string lineNewline;
  bool beginAllowed = true;
};

class AnchorScan {
 public:
  explicit AnchorScan(Anchor anchor);

  // The first index from from to limit where a match may start; npos when
  // none. Cheapest when asked from non-decreasing indexes, as a search does.
  std::size_t Next(std::u16string_view text, std::size_t from, std::size_t limit);

 private:
  // Next without remembering the answer.
  std::size_t Find(std::u16string_view text, std::size_t from, std::size_t limit);
  // Whether a match may start at index at as far as the line anchor goes.
  bool LineStartAt(std::u16string_view text, std::size_t at) const;
  // Where the stages' runs ending at d can start at the earliest, not before floor.
  std::size_t RunStart(std::u16string_view text, std::size_t d, std::size_t floor) const;
  bool AnchorAt(std::u16string_view text, std::size_t at) const;
  // The first index from from to before to where the anchor occurs; npos
  // when none (to npos: no bound).
  std::size_t NextAnchor(std::u16string_view text, std::size_t from, std::size_t to);

  Anchor anchor_;
  CodeSet reach_;  // the characters of every stage
  bool fewReach_ = false;  // at most half of all codes are in reach_
  CodeFinder finder_;
  // The last anchor search: from searchedFrom_ on, the anchor is first at
  // foundAt_, or not before searchedTo_.
  SubjectKey anchorKey_;
  std::size_t searchedFrom_ = std::u16string_view::npos;
  std::size_t foundAt_ = 0;
  std::size_t searchedTo_ = 0;
  // The last answer of Next: nextAt_ for every place from nextFrom_ to it,
  // or none from nextFrom_ to nextLimit_.
  SubjectKey nextKey_;
  std::size_t nextFrom_ = 0;
  std::size_t nextAt_ = 0;
  std::size_t nextLimit_ = 0;
  // Find: the run of reach characters before the anchor at runFor_ goes
  // back to runStart_, or further than runFloor_ when runStart_ equals it.
  SubjectKey runKey_;
  std::size_t runFor_ = std::u16string_view::npos;
  std::size_t runStart_ = 0;
  std::size_t runFloor_ = 0;
};

// The first index at or after from that one of the scans allows. The scans
// look ever further ahead together, so that none goes far beyond what
// another finds near.
std::size_t NextOfAny(std::vector<AnchorScan>& scans, std::u16string_view text, std::size_t from);

}  // namespace duvidiv
