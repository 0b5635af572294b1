// Checks over a linked tree that keep matching safe.
#pragma once

#include "atom.h"

namespace duvidiv {

// Marks every reference that leads back into itself, so that it never
// re-enters a group that is still matching, and raises the compiler's
// "expression nested too deeply" when matching would recurse deeper than
// maxDepth through groups and the groups that references lead into.
void CheckLinkedTree(rxAtom& root, int maxDepth);

}  // namespace duvidiv
