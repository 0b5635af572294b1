#include "path_resolver.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vbide {
namespace {

TEST(ResolveProjectPath, FindsFilesWhatsoeverTheirCase) {
  common::testing::TempFolder temp;
  temp.Write("Src/Forms/frmMain.frm", "");
  temp.Write("Lib/Lib.vbp", "");
  const auto project = temp.path() / "Src";
  struct Case {
    std::u16string written;
    std::filesystem::path found;
  };
  const Case cases[] = {
      {u"Forms\\frmMain.frm", temp.path() / "Src/Forms/frmMain.frm"},
      {u"FORMS\\FRMMAIN.FRM", temp.path() / "Src/Forms/frmMain.frm"},
      {u".\\forms\\.\\FrmMain.frm", temp.path() / "Src/Forms/frmMain.frm"},
      {u"..\\lib\\LIB.VBP", temp.path() / "Lib/Lib.vbp"},
      {u"forms/frmmain.frm", temp.path() / "Src/Forms/frmMain.frm"},
  };
  for (const auto& c : cases) {
    auto resolved = ResolveProjectPath(project, c.written);
    ASSERT_TRUE(resolved.has_value());
    EXPECT_TRUE(resolved->found) << c.found;
    EXPECT_EQ(resolved->path, c.found);
  }
}

TEST(ResolveProjectPath, MissingPartsKeepTheirSpelling) {
  common::testing::TempFolder temp;
  temp.Write("Src/x.bas", "");
  auto resolved = ResolveProjectPath(temp.path() / "src", u"..\\Bin\\App.exe");
  ASSERT_TRUE(resolved.has_value());
  EXPECT_FALSE(resolved->found);
  EXPECT_EQ(resolved->path, temp.path() / "Bin/App.exe");

  resolved = ResolveProjectPath(temp.path(), u"SRC\\Missing\\y.bas");
  EXPECT_FALSE(resolved->found);
  EXPECT_EQ(resolved->path, temp.path() / "Src/Missing/y.bas");
}

TEST(ResolveProjectPath, PrefersTheExactSpellingAndGivesUpOnWindowsRoots) {
  common::testing::TempFolder temp;
  temp.Write("a.bas", "1");
  temp.Write("A.bas", "2");
  EXPECT_EQ(ResolveProjectPath(temp.path(), u"A.bas")->path, temp.path() / "A.bas");
  EXPECT_EQ(ResolveProjectPath(temp.path(), u"a.BAS")->path, temp.path() / "A.bas");

  EXPECT_FALSE(ResolveProjectPath(temp.path(), u"C:\\Shared\\a.bas").has_value());
  EXPECT_FALSE(ResolveProjectPath(temp.path(), u"\\\\server\\share\\a.bas").has_value());
  EXPECT_TRUE(IsWindowsAbsolute(u"\\Shared"));
  EXPECT_FALSE(IsWindowsAbsolute(u"..\\Shared"));
}

}  // namespace
}  // namespace vbide
