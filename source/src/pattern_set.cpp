#include <array>

#include "common/error.h"
#include "duvidiv/objects.h"
#include "duvidiv/rx_regex.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

namespace {

using PatternSet = std::array<std::shared_ptr<duvidiv::rxRegex>, kPatternCount>;

// Each thread has its own set: an object keeps the state of its search.
PatternSet& Set() {
  thread_local PatternSet set;
  return set;
}

std::size_t IndexOf(Rx rx) { return static_cast<std::size_t>(rx); }

// Released after the breakdowns of a run are built. Page writing still uses
// the others (UnescapeAt, for one, needs EscapedAtRx).
constexpr std::array kReleased = {
    Rx::ShortDescRx,     Rx::DescribeTagRx, Rx::ParamTagRx,     Rx::AuthorTagRx,
    Rx::CopyrightTagRx,  Rx::NoteTagRx,     Rx::CommentBlockRx, Rx::CommentMarkerRx,
    Rx::ConstDeclRx,     Rx::ConstHeadRx,   Rx::AsTypeRx,       Rx::WordRx,
    Rx::LastWordRx,      Rx::ValueLeadRx,   Rx::LineJoinRx,     Rx::ImplementsRx,
    Rx::TrailingIdentRx, Rx::SubDefRx,      Rx::ContinuationRx, Rx::TagWordRx,
    Rx::TrimRx,          Rx::FirstWordRx,   Rx::LineBreakRx,
};

}  // namespace

void CompilePatterns() {
  PatternSet& set = Set();
  for (std::size_t i = 0; i < kPatternCount; ++i) {
    // Created by class identity through the library's entry point and used
    // through its interface only.
    auto regex = duvidiv::CreateObject<duvidiv::rxRegex>(duvidiv::CLSID_rxRegex);
    regex->Pattern(kSourcePatterns[i].text);
    set[i] = std::move(regex);
  }
}

void ReleasePatterns() {
  for (Rx rx : kReleased) Set()[IndexOf(rx)].reset();
}

bool IsCompiled(Rx rx) { return Set()[IndexOf(rx)] != nullptr; }

std::shared_ptr<duvidiv::rxRegex> Regex(Rx rx) {
  const auto& regex = Set()[IndexOf(rx)];
  if (!regex) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
  return regex;
}

}  // namespace duzadediv6
