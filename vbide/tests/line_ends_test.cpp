// The same module with CR LF, LF or CR line ends gives the same code module.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fixture_support.h"
#include "temp_folder.h"

namespace vbide {
namespace {

struct Snapshot {
  std::int32_t lines = 0;
  std::int32_t declarations = 0;
  std::u16string text;
  std::vector<std::int32_t> numbers;  // start, body and count of each procedure

  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const CodeModule& code) {
  Snapshot snapshot{code.CountOfLines(), code.CountOfDeclarationLines(),
                    code.Lines(1, code.CountOfLines()), {}};
  // The walk starts at the first line after the declarations. Each step jumps past one whole
  // procedure by its line count until the last line is passed.
  for (std::int32_t line = snapshot.declarations + 1; line <= snapshot.lines;) {
    std::int32_t kind = 0;
    // ProcOfLine also sets kind through its out-parameter, and that kind then selects the right
    // procedure where property kinds share a name.
    auto name = code.ProcOfLine(line, kind);
    snapshot.numbers.push_back(code.ProcStartLine(name, kind));
    snapshot.numbers.push_back(code.ProcBodyLine(name, kind));
    snapshot.numbers.push_back(code.ProcCountLines(name, kind));
    line += code.ProcCountLines(name, kind);
  }
  return snapshot;
}

TEST(LineEnds, CrLfLfAndCrGiveTheSameModule) {
  struct Case {
    const char* fixture;
    const char* key;
  };
  // key is the project-file line prefix for each component kind, and the file name is appended to
  // it.
  for (const auto& [fixture, key] : {Case{"basics/modProcs.bas", "Module=modProcs; "},
                                     Case{"basics/frmMain.frm", "Form="},
                                     Case{"basics/CWidget.cls", "Class=CWidget; "}}) {
    SCOPED_TRACE(fixture);
    std::ifstream in(testing::Fixture(fixture), std::ios::binary);
    const std::string crlf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fixture must really contain CR LF. Otherwise WithLineEnd would return it unchanged and
    // the three loads would match trivially.
    ASSERT_NE(crlf.find("\r\n"), std::string::npos);
    const auto file = std::filesystem::path(fixture).filename().string();

    std::vector<Snapshot> snapshots;
    for (const char* end : {"\r\n", "\n", "\r"}) {
      common::testing::TempFolder temp;
      temp.Write(file, testing::WithLineEnd(crlf, end));
      // The project file uses the same line end as the module, so the project parser sees all
      // three forms as well.
      temp.Write("P.vbp", std::string("Type=Exe") + end + key + file + end);
      testing::WarningLog log;
      auto project = LoadProject(temp.path() / "P.vbp", 1252, log.handler());
      EXPECT_TRUE(log.texts.empty());
      // Every snapshot's text comes from Lines, so the equality checks below also require the same
      // joined text whatever line ends the file had.
      snapshots.push_back(Take(*project->VBComponents()->Item(1)->CodeModule()));
    }
    // This keeps the comparisons below from passing on empty procedure lists.
    EXPECT_GT(snapshots[0].numbers.size(), 0u);
    EXPECT_EQ(snapshots[1], snapshots[0]);
    EXPECT_EQ(snapshots[2], snapshots[0]);
  }
}

}  // namespace
}  // namespace vbide
