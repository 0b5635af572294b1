#include "tree_check.h"

#include <unordered_map>
#include <unordered_set>

#include "common/error.h"
#include "wrappers.h"

namespace duvidiv {

namespace {

// The atoms that matching an atom may call: its children, or a reference's target.
void Successors(rxAtom* atom, std::vector<rxAtom*>& out) {
  out.clear();
  if (auto* ref = dynamic_cast<rxRef*>(atom)) {
    if (auto target = ref->Target()) out.push_back(target.get());
    return;
  }
  atom->AppendChildren(out);
}

// Every atom reachable from start, start included.
std::unordered_set<rxAtom*> Reachable(rxAtom* start) {
  std::unordered_set<rxAtom*> seen{start};
  std::vector<rxAtom*> todo{start};
  std::vector<rxAtom*> next;
  while (!todo.empty()) {
    rxAtom* atom = todo.back();
    todo.pop_back();
    Successors(atom, next);
    for (rxAtom* n : next)
      if (seen.insert(n).second) todo.push_back(n);
  }
  return seen;
}

}  // namespace

void CheckLinkedTree(rxAtom& root, int maxDepth) {
  // A reference leads back into itself when its target reaches it again. There
  // are few distinct targets (a reference names one of the first ten groups).
  std::vector<rxRef*> refs;
  for (rxAtom* atom : Reachable(&root))
    if (auto* ref = dynamic_cast<rxRef*>(atom)) refs.push_back(ref);
  std::unordered_map<rxAtom*, std::unordered_set<rxAtom*>> reachFromTarget;
  std::unordered_set<rxAtom*> cut;
  for (rxRef* ref : refs) {
    auto target = ref->Target();
    if (!target) continue;
    auto it = reachFromTarget.find(target.get());
    if (it == reachFromTarget.end())
      it = reachFromTarget.emplace(target.get(), Reachable(target.get())).first;
    const bool selfReaching = it->second.count(ref) != 0;
    ref->SelfReaching(selfReaching);
    if (selfReaching) cut.insert(ref);
  }

  // Longest call chain, by an explicit post-order walk: without the cut
  // references the graph has no cycles.
  std::unordered_map<rxAtom*, int> depth;
  std::vector<std::pair<rxAtom*, bool>> todo{{&root, false}};
  std::vector<rxAtom*> next;
  while (!todo.empty()) {
    auto [atom, expanded] = todo.back();
    todo.pop_back();
    if (depth.count(atom)) continue;
    if (cut.count(atom)) next.clear();
    else Successors(atom, next);
    if (!expanded) {
      todo.push_back({atom, true});
      for (rxAtom* n : next)
        if (!depth.count(n)) todo.push_back({n, false});
      continue;
    }
    int deepest = 0;
    for (rxAtom* n : next) deepest = std::max(deepest, depth[n]);
    if (deepest + 1 > maxDepth)
      common::raise(common::kErrObject, u"rxCompiler", u"expression nested too deeply");
    depth[atom] = deepest + 1;
  }
}

}  // namespace duvidiv
