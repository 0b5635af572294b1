// Small builders for hand-made atom trees in the tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "alternation.h"
#include "charset.h"
#include "common/error.h"
#include "repetition.h"
#include "sequence.h"
#include "simple_atoms.h"
#include "wrappers.h"

namespace duvidiv::testing {

inline std::shared_ptr<rxLiteral> Lit(std::u16string_view text, std::int16_t id = 0) {
  auto atom = std::make_shared<rxLiteral>();
  atom->Literal(text);
  atom->ID(id);
  return atom;
}

template <class Container>
std::shared_ptr<Container> Of(std::initializer_list<AtomPtr> children, std::int16_t id = 0) {
  auto atom = std::make_shared<Container>();
  for (const auto& c : children) atom->Add(c);
  atom->ID(id);
  return atom;
}

// A frame for a match at pos with the given window over a subject of total characters.
inline rxFrame FrameAt(std::int32_t pos, std::int32_t window, std::int32_t total) {
  rxFrame f;
  f.RxOffset = pos;
  f.RxMaxLen = window;
  f.RxTotal = total;
  return f;
}

// Matches at pos with a window reaching the end of the subject.
inline rxFrame MatchAt(rxAtom& atom, std::u16string_view subject, std::int32_t pos = 1) {
  const auto total = static_cast<std::int32_t>(subject.size());
  rxFrame f = FrameAt(pos, total - pos + 1, total);
  if (!atom.Match(f, subject)) f.RxCount = -1;  // marks a failed match for the tests
  return f;
}

// The description of the AutomationError that action raises, or "" when none.
template <class F>
std::u16string ErrorOf(F&& action) {
  try {
    action();
  } catch (const common::AutomationError& e) {
    return e.source() + u": " + e.description();
  }
  return u"";
}

}  // namespace duvidiv::testing
