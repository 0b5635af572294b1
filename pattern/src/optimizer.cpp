#include "optimizer.h"

#include <algorithm>
#include <unordered_map>

#include "alternation.h"
#include "charset.h"
#include "repetition.h"
#include "sequence.h"
#include "simple_atoms.h"
#include "wrappers.h"

namespace duvidiv {

namespace {

// What any match of an atom needs of the characters where it starts.
struct Facts {
  CodeSet first;  // codes that can begin a non-empty match
  enum class Empty { Never, Anywhere, Only } empty = Empty::Never;
  CodeSet emptyCodes;  // with Only: an empty match at q needs S[q] among these...
  bool emptyAtEnd = false;  // ...or q just past the end
  // The match at a place is kept in any smaller window that still holds it,
  // and a failure stays a failure in any smaller window.
  bool stable = true;
  // Not stable, but only because a window of no characters changes its answer
  // (a line start): stable wherever something must follow it.
  bool stableInNonEmptyWindows = false;
  // Matches exactly one character or fails.
  bool unit = false;
  // The longest literal text that every match contains.
  std::u16string required;
  // Codes of every character that a match can consume.
  CodeSet consumed;
};

void RequireLonger(Facts& f, const std::u16string& text) {
  if (text.size() > f.required.size()) f.required = text;
}

StartSet StartOf(const Facts& f) {
  StartSet s;
  if (f.empty == Facts::Empty::Anywhere) {
    s.anywhere = true;
    return s;
  }
  s.codes = f.first;
  if (f.empty == Facts::Empty::Only) {
    s.codes |= f.emptyCodes;
    s.atEnd = f.emptyAtEnd;
  }
  return s;
}

CodeSet AllCodes() { return CodeSet().set(); }

// Both empty matches at the same place: the intersection of their needs.
void EmptyBoth(Facts& into, const Facts& other) {
  using E = Facts::Empty;
  if (into.empty == E::Never || other.empty == E::Never) {
    into.empty = E::Never;
  } else if (other.empty == E::Only) {
    if (into.empty == E::Anywhere) {
      into.emptyCodes = other.emptyCodes;
      into.emptyAtEnd = other.emptyAtEnd;
    } else {
      into.emptyCodes &= other.emptyCodes;
      into.emptyAtEnd = into.emptyAtEnd && other.emptyAtEnd;
    }
    into.empty = E::Only;
  }
}

// Either empty match: the union of their needs.
void EmptyEither(Facts& into, const Facts& other) {
  using E = Facts::Empty;
  if (into.empty == E::Anywhere || other.empty == E::Anywhere) {
    into.empty = E::Anywhere;
  } else if (other.empty == E::Only) {
    into.emptyCodes |= other.emptyCodes;
    into.emptyAtEnd = into.emptyAtEnd || other.emptyAtEnd;
    into.empty = E::Only;
  }
}

// Facts of a sequence of elements [from, to).
Facts SequenceFacts(const std::vector<const Facts*>& elements, std::size_t from) {
  Facts f;
  f.empty = Facts::Empty::Anywhere;
  bool reachable = true;  // the elements so far can all match empty
  for (std::size_t i = from; i < elements.size(); ++i) {
    const Facts& e = *elements[i];
    if (reachable) f.first |= e.first;
    f.consumed |= e.consumed;
    EmptyBoth(f, e);
    RequireLonger(f, e.required);
    if (e.empty == Facts::Empty::Never) reachable = false;
  }
  // An element that is unstable only in an empty window is followed by one
  // that needs a character: in every match it has a window of at least one,
  // and where it gets none the sequence fails anyway.
  bool needsCharacterLater = false;
  for (std::size_t i = elements.size(); i-- > from;) {
    const Facts& e = *elements[i];
    if (!e.stable && !(e.stableInNonEmptyWindows && needsCharacterLater)) f.stable = false;
    if (e.empty == Facts::Empty::Never) needsCharacterLater = true;
  }
  return f;
}

class Optimizer;
bool RunDisjointFrom(Optimizer& optimizer, rxAtom* atom, const StartSet& rest);

class Optimizer {
 public:
  const Facts& Of(rxAtom* atom) {
    auto it = facts_.find(atom);
    if (it != facts_.end()) return it->second;
    Facts f = Compute(atom);
    return facts_.emplace(atom, f).first->second;
  }

  // Anchors of which every match of the atom satisfies one; empty when
  // nothing useful is known.
  std::vector<Anchor> AnchorsOf(rxAtom* atom);
  // The same for the elements [from, end) of a sequence, matched in order.
  std::vector<Anchor> AnchorsOf(const std::vector<AtomPtr>& elements, std::size_t from);

 private:
  Facts Compute(rxAtom* atom);
  Facts Repetition(rxRepetition& rep, bool mayBeEmpty);
  void HintSequence(rxAnd& sequence);
  void HintContext(rxIIF& context);

  std::unordered_map<rxAtom*, Facts> facts_;
};

bool IsRunRepetition(rxAtom* atom) {
  return dynamic_cast<rxMultStar*>(atom) || dynamic_cast<rxMultPlus*>(atom) ||
         dynamic_cast<rxMultNmbr*>(atom);
}

Facts Optimizer::Repetition(rxRepetition& rep, bool mayBeEmpty) {
  const Facts& child = Of(rep.Child().get());
  Facts f;
  f.first = child.first;
  f.consumed = child.consumed;
  f.stable = child.stable;
  if (!mayBeEmpty && child.empty != Facts::Empty::Never) {
    // An empty repetition is a match in any window but one of no
    // characters, where a repetition that needs one fails.
    f.stable = false;
    f.stableInNonEmptyWindows = child.stable;
  }
  if (mayBeEmpty) f.empty = Facts::Empty::Anywhere;
  else EmptyEither(f, child);
  if (!mayBeEmpty) f.required = child.required;
  if (child.unit) rep.UseRuns();
  else if (child.stable) rep.UseResume();
  if (auto* alternation = dynamic_cast<rxOr*>(rep.Child().get()); alternation && !child.unit) {
    // Character sets among the alternatives match one character; where no
    // other alternative can start, that is the longest match.
    CodeSet single;
    CodeSet others;
    bool known = true;
    for (const auto& a : alternation->Alternatives()) {
      if (auto* set = dynamic_cast<rxCharSet*>(a.get())) {
        single |= Of(set).first;
        continue;
      }
      const StartSet start = StartOf(Of(a.get()));
      known = known && !start.anywhere;
      others |= start.codes;
    }
    if (known) rep.UseSingleSteps(single, others);
  }
  return f;
}

// A run of single characters is shortened only to ends inside the run: when
// no character of the run can start what follows, no shorter length helps.
bool RunDisjointFrom(Optimizer& optimizer, rxAtom* atom, const StartSet& rest) {
  if (!IsRunRepetition(atom)) return false;
  const Facts& child = optimizer.Of(static_cast<rxRepetition*>(atom)->Child().get());
  return child.unit && (child.first & rest.codes).none();
}

void Optimizer::HintSequence(rxAnd& sequence) {
  const auto& elements = sequence.Elements();
  std::vector<const Facts*> facts;
  for (const auto& e : elements) facts.push_back(&Of(e.get()));
  for (std::size_t k = 0; k + 1 < elements.size(); ++k) {
    // What follows a run is asked about the run's end from every start
    // position inside the run: it answers from memory.
    if (IsRunRepetition(elements[k].get())) elements[k + 1]->UseMemo();
    if (!facts[k]->stable) continue;
    const StartSet rest = StartOf(SequenceFacts(facts, k + 1));
    if (rest.anywhere) continue;
    sequence.ShrinkHint(k, rest, RunDisjointFrom(*this, elements[k].get(), rest));
  }
}

void Optimizer::HintContext(rxIIF& context) {
  std::vector<rxAtom*> parts;
  context.AppendChildren(parts);
  // The context is asked about the main part's end, often the same place
  // from many start positions.
  parts.at(1)->UseMemo();
  if (!Of(parts.at(0)).stable) return;
  const StartSet rest = StartOf(Of(parts.at(1)));
  if (rest.anywhere) return;
  context.ShrinkHint(rest, RunDisjointFrom(*this, parts[0], rest));
}

Facts Optimizer::Compute(rxAtom* atom) {
  Facts f;
  if (auto* literal = dynamic_cast<rxLiteral*>(atom)) {
    if (!literal->Literal().empty()) f.first.set(common::charCode(literal->Literal()[0]));
    for (const char16_t c : literal->Literal()) f.consumed.set(common::charCode(c));
    f.unit = literal->Literal().size() == 1;
    f.required = literal->Literal();
  } else if (auto* set = dynamic_cast<rxCharSet*>(atom)) {
    for (int code = 0; code < 256; ++code)
      if (set->Bits()->Has(code)) f.first.set(static_cast<std::size_t>(code));
    f.consumed = f.first;
    f.unit = true;
  } else if (auto* dot = dynamic_cast<rxDot*>(atom)) {
    if (!dot->Newline().empty()) f.first = AllCodes();
    f.consumed = f.first;
    f.unit = true;
  } else if (dynamic_cast<rxLineStart*>(atom)) {
    // Matches nothing, where the character before is a newline: nothing to
    // say about the character at the place; and a window of 0 makes it fail.
    f.empty = Facts::Empty::Anywhere;
    f.stable = false;
    f.stableInNonEmptyWindows = true;
  } else if (auto* end = dynamic_cast<rxLineEnd*>(atom)) {
    f.empty = Facts::Empty::Only;
    f.emptyCodes.set(common::charCode(end->Newline()[0]));
    f.emptyAtEnd = end->MatchEnd();
  } else if (auto* sequence = dynamic_cast<rxAnd*>(atom)) {
    std::vector<const Facts*> facts;
    for (const auto& e : sequence->Elements()) facts.push_back(&Of(e.get()));
    if (facts.empty()) return f;  // never matches
    f = SequenceFacts(facts, 0);
    sequence->RememberFailures();
    HintSequence(*sequence);
  } else if (auto* alternation = dynamic_cast<rxAlternation*>(atom)) {
    f.unit = !alternation->Alternatives().empty();
    bool nonEmptyWindows = true;
    for (const auto& a : alternation->Alternatives()) {
      const Facts& alt = Of(a.get());
      f.first |= alt.first;
      f.consumed |= alt.consumed;
      EmptyEither(f, alt);
      f.stable = f.stable && alt.stable;
      nonEmptyWindows = nonEmptyWindows && (alt.stable || alt.stableInNonEmptyWindows);
      f.unit = f.unit && alt.unit;
    }
    f.stableInNonEmptyWindows = !f.stable && nonEmptyWindows;
  } else if (auto* star = dynamic_cast<rxMultStar*>(atom)) {
    f = Repetition(*star, true);
  } else if (auto* plus = dynamic_cast<rxMultPlus*>(atom)) {
    f = Repetition(*plus, false);
  } else if (auto* counted = dynamic_cast<rxMultNmbr*>(atom)) {
    f = Repetition(*counted, counted->MinMatches() <= 0);
  } else if (auto* optional = dynamic_cast<rxMultOptn*>(atom)) {
    const Facts& child = Of(optional->Child().get());
    f.first = child.first;
    f.consumed = child.consumed;
    f.stable = child.stable;
    f.stableInNonEmptyWindows = child.stableInNonEmptyWindows;
    f.empty = Facts::Empty::Anywhere;
  } else if (auto* context = dynamic_cast<rxIIF*>(atom)) {
    std::vector<rxAtom*> parts;
    context->AppendChildren(parts);
    const Facts& main = Of(parts.at(0));
    const StartSet rest = StartOf(Of(parts.at(1)));
    f.first = main.first;
    f.consumed = main.consumed;
    f.empty = main.empty;
    f.emptyCodes = main.emptyCodes;
    f.emptyAtEnd = main.emptyAtEnd;
    if (!rest.anywhere) {
      Facts contextStart;
      contextStart.empty = Facts::Empty::Only;
      contextStart.emptyCodes = rest.codes;
      contextStart.emptyAtEnd = rest.atEnd;
      EmptyBoth(f, contextStart);
    }
    // The context looks beyond the match: a smaller window can cut it off.
    f.stable = false;
    f.required = main.required;
    RequireLonger(f, Of(parts.at(1)).required);
    HintContext(*context);
  } else if (auto* call = dynamic_cast<rxCall*>(atom)) {
    std::vector<rxAtom*> child;
    call->AppendChildren(child);
    if (!child.empty()) f = Of(child[0]);
  } else if (auto* ref = dynamic_cast<rxRef*>(atom)) {
    // A reference that leads back into itself never matches; one that is
    // reached again while its facts are being worked out is taken as unknown.
    auto target = ref->Target();
    if (ref->IsSelfReaching() || !target) return f;
    facts_.emplace(atom, Facts{AllCodes(), Facts::Empty::Anywhere, {}, false, false, false, false, {},
                               AllCodes()});
    f = Of(target.get());
    f.unit = false;
    facts_.erase(atom);
  } else {
    f.first = AllCodes();
    f.consumed = AllCodes();
    f.empty = Facts::Empty::Anywhere;
    f.stable = false;
  }
  return f;
}

// Beyond this many anchors a filter costs more than it saves.
constexpr std::size_t kMaxAnchors = 4;

// Anchors of single characters say little: with nothing before them no
// more than the start set, and reached through most characters hardly more.
// A literal anchor, or a character reached through few others, says more.
bool Weak(const std::vector<Anchor>& anchors) {
  for (const Anchor& a : anchors) {
    if (!a.literal.empty()) continue;
    CodeSet reach;
    for (const CodeSet& stage : a.stages) reach |= stage;
    if (a.stages.empty() || reach.count() > reach.size() / 2) return true;
  }
  return false;
}

std::vector<Anchor> Optimizer::AnchorsOf(rxAtom* atom) {
  const Facts& facts = Of(atom);
  if (auto* literal = dynamic_cast<rxLiteral*>(atom); literal && !literal->Literal().empty())
    return {Anchor{{}, literal->Literal(), facts.first, false, {}, true}};
  if (auto* sequence = dynamic_cast<rxAnd*>(atom)) return AnchorsOf(sequence->Elements(), 0);
  if (auto* context = dynamic_cast<rxIIF*>(atom)) {
    // The context follows the main part in the text: one sequence.
    if (!context->Main() || !context->Context()) return {};
    return AnchorsOf({context->Main(), context->Context()}, 0);
  }
  if (auto* call = dynamic_cast<rxCall*>(atom)) {
    std::vector<rxAtom*> child;
    call->AppendChildren(child);
    return child.empty() ? std::vector<Anchor>{} : AnchorsOf(child[0]);
  }
  // Every match of a repetition that needs one begins with a match of the child.
  const bool needsOne = dynamic_cast<rxMultPlus*>(atom) ||
                        (dynamic_cast<rxMultNmbr*>(atom) &&
                         static_cast<rxMultNmbr*>(atom)->MinMatches() > 0);
  if (needsOne) return AnchorsOf(static_cast<rxRepetition*>(atom)->Child().get());
  if (auto* alternation = dynamic_cast<rxAlternation*>(atom)) {
    std::vector<Anchor> all;
    for (const auto& a : alternation->Alternatives()) {
      std::vector<Anchor> one = AnchorsOf(a.get());
      if (one.empty()) return {};
      all.insert(all.end(), one.begin(), one.end());
    }
    if (all.size() > kMaxAnchors) return {};
    return all;
  }
  if (const StartSet start = StartOf(facts); !start.anywhere && !dynamic_cast<rxRef*>(atom))
    return {Anchor{{}, {}, start.codes, start.atEnd, {}, true}};
  return {};
}

std::vector<Anchor> Optimizer::AnchorsOf(const std::vector<AtomPtr>& elements, std::size_t from) {
  if (from >= elements.size()) return {};
  rxAtom* first = elements[from].get();
  const Facts& facts = Of(first);
  // What the element consumes comes before the rest's anchors.
  // A line start that the rest needs is then no longer where the match starts.
  auto after = [&](std::vector<Anchor> rest) {
    if (facts.consumed.none()) return rest;
    for (Anchor& a : rest) {
      a.stages.insert(a.stages.begin(), facts.consumed);
      a.lineNewline.clear();
    }
    return rest;
  };
  // Every match of the sequence begins with a match of the element.
  std::vector<Anchor> own = AnchorsOf(first);
  if (facts.empty == Facts::Empty::Never) {
    if (!Weak(own)) return own;
    // A text further on finds fewer places than the characters here.
    std::vector<Anchor> later = after(AnchorsOf(elements, from + 1));
    return !later.empty() && !Weak(later) ? later : own;
  }
  std::vector<Anchor> rest = AnchorsOf(elements, from + 1);
  if (rest.empty()) return own;
  if (auto* start = dynamic_cast<rxLineStart*>(first)) {
    for (Anchor& a : rest) {
      if (!a.lineNewline.empty()) continue;
      a.lineNewline = start->Newline();
      a.beginAllowed = start->MatchBeg();
    }
    return rest;
  }
  // A match of an optional part is either a match of its child at the same
  // place or empty, leaving the place to the rest.
  if (auto* optional = dynamic_cast<rxMultOptn*>(first)) {
    std::vector<Anchor> child = AnchorsOf(optional->Child().get());
    if (!child.empty() && child.size() + rest.size() <= kMaxAnchors) {
      child.insert(child.end(), rest.begin(), rest.end());
      return child;
    }
  }
  return after(std::move(rest));
}

bool LineAnchored(rxAtom* atom, const rxLineStart*& anchor) {
  if (auto* start = dynamic_cast<rxLineStart*>(atom)) {
    anchor = start;
    return true;
  }
  if (auto* sequence = dynamic_cast<rxAnd*>(atom))
    return !sequence->Elements().empty() && LineAnchored(sequence->Elements()[0].get(), anchor);
  if (auto* call = dynamic_cast<rxCall*>(atom)) {
    std::vector<rxAtom*> child;
    call->AppendChildren(child);
    return !child.empty() && LineAnchored(child[0], anchor);
  }
  return false;
}

// The unbounded run of single characters that a match of the tree (or the
// main part of its trailing context) begins with, after optional parts, when
// the rest depends only on where the run ends. Where no optional part can
// start, the optional parts match nothing and the match is the run's.
void FindLeadingRun(Optimizer& optimizer, rxAtom* root, StartInfo& info) {
  rxAtom* body = root;
  if (auto* context = dynamic_cast<rxIIF*>(root)) {
    std::vector<rxAtom*> parts;
    context->AppendChildren(parts);
    body = parts.at(0);
  }
  rxAtom* first = body;
  CodeSet optional;
  if (auto* sequence = dynamic_cast<rxAnd*>(body)) {
    const auto& elements = sequence->Elements();
    std::size_t k = 0;
    for (; k < elements.size(); ++k) {
      auto* part = dynamic_cast<rxMultOptn*>(elements[k].get());
      if (!part) break;
      const StartSet start = StartOf(optimizer.Of(part->Child().get()));
      if (start.anywhere || start.atEnd) return;
      optional |= start.codes;
    }
    if (k == elements.size()) return;
    first = elements[k].get();
  }
  if (first == root || !IsRunRepetition(first)) return;
  auto* run = static_cast<rxRepetition*>(first);
  if (auto* counted = dynamic_cast<rxMultNmbr*>(run); counted && counted->MaxMatches() > 0) return;
  if (!optimizer.Of(run->Child().get()).unit) return;
  info.leadingRun = run;
  info.leadingOptional = optional;
}

}  // namespace

StartInfo Optimize(rxAtom& root) {
  Optimizer optimizer;
  StartInfo info;
  const Facts& facts = optimizer.Of(&root);
  info.start = StartOf(facts);
  info.required = facts.required;
  FindLeadingRun(optimizer, &root, info);
  info.anchors = optimizer.AnchorsOf(&root);
  // Anchors of single characters alone say no more than the start set.
  if (std::all_of(info.anchors.begin(), info.anchors.end(),
                  [](const Anchor& a) { return a.literal.empty() && a.stages.empty(); }))
    info.anchors.clear();
  const rxLineStart* anchor = nullptr;
  if (LineAnchored(&root, anchor)) {
    info.lineAnchored = true;
    info.beginAllowed = anchor->MatchBeg();
    info.newline = anchor->Newline();
  }
  return info;
}

}  // namespace duvidiv
