// Code lines and controls lead back to the lines of their file as on disk,
// past the lines that the code window hides.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/codepage.h"
#include "fixture_support.h"
#include "temp_folder.h"

namespace vbide {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file's lines as an editor numbers them.
std::vector<std::u16string> FileLines(const std::string& bytes) {
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += common::CodePage::get(1252).toChar(static_cast<unsigned char>(bytes[i]));
    }
  }
  return lines;
}

TEST(FileLines, EveryCodeLineIsTheFileLineItNames) {
  struct Case {
    const char* fixture;
    const char* key;
    // A code line and its file line, past hidden lines.
    std::int32_t codeLine;
    std::int32_t fileLine;
  };
  // The form hides its VERSION line and object description, the class its
  // settings block, the module an Attribute line inside a property.
  for (const auto& c : {Case{"basics/frmMain.frm", "Form=", 1, 135},
                        Case{"basics/CWidget.cls", "Class=CWidget; ", 1, 14},
                        Case{"basics/modProcs.bas", "Module=modProcs; ", 12, 14}}) {
    SCOPED_TRACE(c.fixture);
    const auto crlf = ReadBytes(testing::Fixture(c.fixture));
    const auto file = std::filesystem::path(c.fixture).filename().string();
    for (const char* end : {"\r\n", "\n"}) {
      SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
      common::testing::TempFolder temp;
      const auto bytes = testing::WithLineEnd(crlf, end);
      temp.Write(file, bytes);
      temp.Write("P.vbp", std::string("Type=Exe") + end + c.key + file + end);
      auto project = LoadProject(temp.path() / "P.vbp", 1252);
      const auto code = project->VBComponents()->Item(1)->CodeModule();
      const auto lines = FileLines(bytes);

      EXPECT_EQ(code->FileLine(c.codeLine), c.fileLine);
      std::int32_t previous = 0;
      for (std::int32_t line = 1; line <= code->CountOfLines(); ++line) {
        const auto fileLine = code->FileLine(line);
        ASSERT_GT(fileLine, previous) << line;
        ASSERT_LE(fileLine, static_cast<std::int32_t>(lines.size()));
        EXPECT_EQ(lines[static_cast<std::size_t>(fileLine - 1)], code->Lines(line, 1)) << line;
        previous = fileLine;
      }
      for (const std::int32_t outside : {0, code->CountOfLines() + 1})
        EXPECT_EQ(testing::ErrorNumber([&] { code->FileLine(outside); }), 5) << outside;
    }
  }
}

TEST(FileLines, ControlsNameTheLineOfTheirBegin) {
  auto project = LoadProject(testing::Fixture("basics/Basics.vbp"), 1252);
  const auto form = project->VBComponents()->Item(u"frmMain");
  const auto controls = form->Designer()->VBControls();
  EXPECT_EQ(controls->Item(u"fraOptions")->FileLine(), 13);
  EXPECT_EQ(controls->Item(u"fraOptions")->ContainedVBControls()->Item(2)->FileLine(), 29);
  EXPECT_EQ(controls->Item(u"mnuFile")->ContainedVBControls()->Item(u"mnuFileRecent")
                ->ContainedVBControls()->Item(1)->FileLine(), 111);
}

}  // namespace
}  // namespace vbide
