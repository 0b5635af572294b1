// The event sources of a component's model: each WithEvents name once, at the
// line of its first variable; user documentation only where a public variable
// or a handler on the page shows it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "component_model.h"
#include "publish/qm_engine.h"
#include "vbide/loader.h"

namespace duzadediv6::model {
namespace {

std::vector<std::pair<std::u16string, std::int32_t>> SourcesOf(bool developer) {
  const auto project = vbide::LoadProject(DUZ_ROOT "/model/tests/fixtures/events/Events.vbp",
                                          common::CodePage::kDefault);
  QmEngine engine;
  engine.DeveloperDocs(developer);
  engine.WritesPages(false);
  engine.Execute(project);
  const auto breakdowns = engine.AllBreakdowns();
  EXPECT_EQ(breakdowns.size(), 1u);
  std::vector<std::pair<std::u16string, std::int32_t>> sources;
  for (const auto& source : BuildComponentModel(*breakdowns.at(0), developer).eventSources)
    sources.emplace_back(source.name, source.line);
  return sources;
}

TEST(EventSources, OncePerNameAtTheFirstVariableAndShownAsThePagesShowThem) {
  // mQuiet is declared twice (lines 8 and 11), privately and without a handler.
  using Sources = std::vector<std::pair<std::u16string, std::int32_t>>;
  EXPECT_EQ(SourcesOf(true), (Sources{{u"mQuiet", 8}, {u"mOpen", 9}, {u"mHandled", 10}}));
  EXPECT_EQ(SourcesOf(false), (Sources{{u"mOpen", 9}, {u"mHandled", 10}}));
}

}  // namespace
}  // namespace duzadediv6::model
