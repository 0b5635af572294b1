// Derives from a linked tree what its matches require, and switches on the
// fast paths that those facts make exact: counting runs of single characters,
// keeping repetitions when a window shrinks, passing over shorter lengths and
// start positions at which a match provably fails.
#pragma once

#include <string>

#include "anchor.h"
#include "atom.h"
#include "code_set.h"

namespace duvidiv {

class rxRepetition;

// Where a match of the whole tree can start.
struct StartInfo {
  StartSet start;
  // The tree begins with "^": it matches only at position 1 (when beginAllowed)
  // and right after the newline text.
  bool lineAnchored = false;
  bool beginAllowed = true;
  std::u16string newline;
  // A text that every match contains at or after its start (trailing
  // context included): where it no longer occurs, no match can start.
  std::u16string required;
  // The tree begins with an unbounded run of single characters, and what
  // follows depends only on where the run ends: once a search failed at a
  // place, every place inside the run from there fails too, since it tries
  // a subset of the same ends. Null when the tree does not begin so.
  rxRepetition* leadingRun = nullptr;
  // Where a leading optional part of the tree, before the leading run, can
  // start: a failure at a place where none can tells the same about the run.
  CodeSet leadingOptional;
  // Every match satisfies at least one of these; none when nothing is known.
  std::vector<Anchor> anchors;
};

StartInfo Optimize(rxAtom& root);

}  // namespace duvidiv
