// Renders an atom tree structurally, for comparing compiled trees in tests.
#pragma once

#include <string>

#include "alternation.h"
#include "charset.h"
#include "common/text.h"
#include "repetition.h"
#include "sequence.h"
#include "simple_atoms.h"
#include "wrappers.h"

namespace duvidiv::testing {

// Renders each atom kind through a chain of dynamic_casts, recursing into children. A null atom
// gives "null", and any kind not listed gives "?".
inline std::string Describe(const rxAtom* atom) {
  using common::toUtf8;
  if (!atom) return "null";
  auto list = [](const std::vector<AtomPtr>& atoms) {
    std::string text;
    // Children are joined by commas with nothing around them, so two literals give 'a','b'.
    for (std::size_t i = 0; i < atoms.size(); ++i) text += (i ? "," : "") + Describe(atoms[i].get());
    return text;
  };
  if (auto* lit = dynamic_cast<const rxLiteral*>(atom))
    return "'" + toUtf8(lit->Literal()) + "'" + (lit->ID() == 270 ? "" : "#" + std::to_string(lit->ID()));
  if (auto* set = dynamic_cast<const rxCharSet*>(atom)) {
    // Members as runs of codes: [97-122] for a to z.
    std::string text;
    const auto& bits = *set->Bits();
    for (int code = 0; code < 256; ++code) {
      if (!bits.Bit(static_cast<std::int16_t>(code))) continue;
      int last = code;
      while (last + 1 < 256 && bits.Bit(static_cast<std::int16_t>(last + 1))) ++last;
      text += (text.empty() ? "" : " ") + std::to_string(code);
      if (last > code) text += "-" + std::to_string(last);
      // Skips the codes already covered by the run.
      code = last;
    }
    return "[" + text + "]";
  }
  if (dynamic_cast<const rxDot*>(atom)) return "dot";
  if (dynamic_cast<const rxLineStart*>(atom)) return "bol";
  if (dynamic_cast<const rxLineEnd*>(atom)) return "eol";
  if (auto* seq = dynamic_cast<const rxAnd*>(atom)) return "and(" + list(seq->Elements()) + ")";
  if (auto* alt = dynamic_cast<const rxOr*>(atom)) return "or(" + list(alt->Alternatives()) + ")";
  if (auto* star = dynamic_cast<const rxMultStar*>(atom)) return "star(" + Describe(star->Child().get()) + ")";
  if (auto* plus = dynamic_cast<const rxMultPlus*>(atom)) return "plus(" + Describe(plus->Child().get()) + ")";
  if (auto* optn = dynamic_cast<const rxMultOptn*>(atom)) return "opt(" + Describe(optn->Child().get()) + ")";
  if (auto* n = dynamic_cast<const rxMultNmbr*>(atom))
    return "count" + std::to_string(n->MinMatches()) + "_" + std::to_string(n->MaxMatches()) + "(" +
           Describe(n->Child().get()) + ")";
  if (auto* iif = dynamic_cast<const rxIIF*>(atom)) {
    std::vector<rxAtom*> parts;
    // rxIIF exposes its parts only through AppendChildren. The first two are shown, and at()
    // throws when fewer were appended.
    iif->AppendChildren(parts);
    return "ctx(" + Describe(parts.at(0)) + "," + Describe(parts.at(1)) + ")";
  }
  if (auto* ref = dynamic_cast<const rxRef*>(atom)) return "ref" + std::to_string(ref->Reference());
  return "?";
}

}  // namespace duvidiv::testing
