// A project's document written a component at a time, on any number of
// threads, is the document that the whole model makes, and the text that the
// JSON library writes for that document as one value.
#include "model/project_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "common/codepage.h"
#include "model/build_model.h"
#include "model/json_document.h"
#include "publish/qm_engine.h"
#include "vbide/loader.h"

namespace duzadediv6::model {
namespace {

struct Case {
  const char* project;
  int codePage;
};

class CodePageScope {
 public:
  explicit CodePageScope(int number) { common::setActiveCodePage(number); }
  ~CodePageScope() { common::setActiveCodePage(common::CodePage::kDefault); }
  CodePageScope(const CodePageScope&) = delete;
  CodePageScope& operator=(const CodePageScope&) = delete;
};

TEST(ProjectDocument, WrittenInPiecesOnAnyNumberOfThreadsIsTheWholeDocument) {
  const Case cases[] = {
      {DUZ_ROOT "/examples/bookshelf/Bookshelf.vbp", common::CodePage::kDefault},
      {DUZ_ROOT "/vbide/tests/fixtures/basics/Basics.vbp", common::CodePage::kDefault},
      // Texts given their real characters a component at a time.
      {DUZ_ROOT "/tools/duzadediv6/tests/fixtures/cjk/Japanese/Jintori.vbp", 932},
  };
  for (const auto& c : cases) {
    for (const bool developer : {true, false}) {
      SCOPED_TRACE(std::string(c.project) + (developer ? " developer" : " user"));
      const CodePageScope scope(c.codePage);
      const auto project = vbide::LoadProject(c.project, c.codePage);
      QmEngine engine;
      engine.DeveloperDocs(developer);
      engine.WritesPages(false);
      engine.Execute(project);
      const auto breakdowns = engine.AllBreakdowns();
      const auto whole = ProjectJson(BuildProjectModel(*project, breakdowns, developer));
      const auto parsed = nlohmann::ordered_json::parse(whole);
      if (developer) {
        ASSERT_GT(parsed["project"]["components"].size(), 2u);
      }
      EXPECT_EQ(parsed.dump() + "\n", whole);
      for (const unsigned threads : {1u, 2u, 5u}) {
        std::string written;
        WriteProjectJson(*project, breakdowns, developer, threads,
                         [&](std::string_view bytes) { written += bytes; });
        EXPECT_EQ(written, whole) << threads << " threads";
      }
    }
  }
}

}  // namespace
}  // namespace duzadediv6::model
