// Helpers shared by the tests of the component breakdown: fixture projects,
// extraction with the progress messages recorded, and a short summary of a
// breakdown that a table of expectations can compare.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "temp_folder.h"
#include "source/qm_break_down.h"
#include "source_test_support.h"
#include "vbide/vbide.h"

namespace duzadediv6::testing {

using Texts = std::vector<std::u16string>;

// Projects written for the object model's tests, and those written for the breakdown's.
inline std::filesystem::path VbideFixture(const std::string& relative) {
  return std::filesystem::path(VBIDE_FIXTURES) / relative;
}
inline std::filesystem::path BreakdownFixture(const std::string& relative) {
  return std::filesystem::path(BREAKDOWN_FIXTURES) / relative;
}

// The projects of a .vbp or .vbg file; every warning of the load is a failure.
inline std::shared_ptr<vbide::VBE> LoadQuietly(const std::filesystem::path& path) {
  Texts warnings;
  auto vbe = vbide::LoadEnvironment(
      path, 1252, [&](const vbide::Warning& warning) { warnings.push_back(warning.text()); });
  for (const auto& warning : warnings) ADD_FAILURE() << common::toUtf8(warning);
  return vbe;
}

// A breakdown of the component, extracted with the progress messages recorded.
struct Extraction {
  std::unique_ptr<QmBreakDown> breakdown = std::make_unique<QmBreakDown>();
  Texts messages;

  Extraction(std::shared_ptr<vbide::VBComponent> component, bool developer) {
    breakdown->Developer(developer);
    breakdown->OnStateChanged([this](const std::u16string& msg) { messages.push_back(msg); });
    breakdown->Extract(std::move(component));
  }
  const QmBreakDown* operator->() const { return breakdown.get(); }
};

inline Texts Links(const QmBreakDown::ProcList& procedures) {
  Texts links;
  for (const auto& procedure : procedures) links.push_back(procedure.PLinkTo());
  return links;
}

inline Texts ControlNames(const QmBreakDown& breakdown) {
  Texts names;
  for (const auto& property : breakdown.Controls())
    names.push_back(property->Value().toText(u"test"));
  return names;
}

// What the pages are written from, in short: the procedures of each
// collection, the controls, each procedure that belongs to something
// ("link category owner"), the four flags as "GIWC" with '-' for false, and
// the procedures that user documentation includes.
struct Summary {
  Texts subroutines;
  Texts functions;
  Texts properties;
  Texts controls;
  Texts owned;
  std::u16string flags;
  Texts user;

  bool operator==(const Summary&) const = default;
};

inline Summary Summarize(const std::shared_ptr<vbide::VBComponent>& component) {
  const Extraction developer(component, true);
  Summary summary{Links(developer->Subroutines()),
                  Links(developer->Functions()),
                  Links(developer->Properties()),
                  ControlNames(*developer.breakdown),
                  {},
                  u"----",
                  {}};
  for (const auto* list :
       {&developer->Properties(), &developer->Functions(), &developer->Subroutines()})
    for (const auto& procedure : *list)
      if (!procedure.BaseType().empty())
        summary.owned.push_back(procedure.PLinkTo() + u" " + procedure.BaseType() + u" " +
                                procedure.BaseName());
  if (developer->HasGenMethods()) summary.flags[0] = u'G';
  if (developer->HasImpMethods()) summary.flags[1] = u'I';
  if (developer->HasWthMethods()) summary.flags[2] = u'W';
  if (developer->HasCtlMethods()) summary.flags[3] = u'C';

  const Extraction user(component, false);
  for (const auto* list : {&user->Properties(), &user->Functions(), &user->Subroutines()})
    for (const auto& link : Links(*list)) summary.user.push_back(link);
  return summary;
}

inline void PrintTo(const Texts& texts, std::ostream* os) {
  *os << "{";
  for (std::size_t i = 0; i < texts.size(); ++i) *os << (i ? ", " : "") << Utf8(texts[i]);
  *os << "}";
}

inline void PrintTo(const Summary& s, std::ostream* os) {
  const std::pair<const char*, const Texts*> parts[] = {
      {"subs", &s.subroutines},  {"functions", &s.functions}, {"properties", &s.properties},
      {"controls", &s.controls}, {"owned", &s.owned},         {"user", &s.user}};
  for (const auto& [label, texts] : parts) {
    *os << "\n  " << label << " ";
    PrintTo(*texts, os);
  }
  *os << "\n  flags " << Utf8(s.flags);
}

using common::testing::TempFolder;

}  // namespace duzadediv6::testing
