/*
 * Tests mapping a path as a project file writes it, with backslashes and any letter case, onto the
 * file on disk relative to a folder. ResolveProjectPath returns no value for Windows-rooted paths.
 * Otherwise it returns the path and whether it was found, and parts that are missing keep their
 * written spelling. Given a charset, it reads the name's bytes in that code page. When that fails
 * it tries others and reports in foundWith the code page that succeeded, or 0.
 */
#include "path_resolver.h"

#include <gtest/gtest.h>

#include "common/charset.h"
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
  // Both separators, "." segments and ".." all work, and each segment is matched without regard to
  // case.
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
  // The folder is given as "src" while the disk has "Src". ".." still climbs to temp, and the
  // missing Bin/App.exe keeps its written spelling.
  auto resolved = ResolveProjectPath(temp.path() / "src", u"..\\Bin\\App.exe");
  ASSERT_TRUE(resolved.has_value());
  EXPECT_FALSE(resolved->found);
  EXPECT_EQ(resolved->path, temp.path() / "Bin/App.exe");

  // The existing part takes its case from disk (Src), while the missing rest stays as written.
  resolved = ResolveProjectPath(temp.path(), u"SRC\\Missing\\y.bas");
  EXPECT_FALSE(resolved->found);
  EXPECT_EQ(resolved->path, temp.path() / "Src/Missing/y.bas");
}

TEST(ResolveProjectPath, PrefersTheExactSpellingAndGivesUpOnWindowsRoots) {
  common::testing::TempFolder temp;
  temp.Write("a.bas", "1");
  temp.Write("A.bas", "2");
  // With both a.bas and A.bas present, an exact spelling wins. "a.BAS" matches both when case is
  // ignored and resolves to A.bas.
  EXPECT_EQ(ResolveProjectPath(temp.path(), u"A.bas")->path, temp.path() / "A.bas");
  EXPECT_EQ(ResolveProjectPath(temp.path(), u"a.BAS")->path, temp.path() / "A.bas");

  // Drive-letter and UNC paths are not mapped under the folder and give no value. A single leading
  // backslash also counts as absolute.
  EXPECT_FALSE(ResolveProjectPath(temp.path(), u"C:\\Shared\\a.bas").has_value());
  EXPECT_FALSE(ResolveProjectPath(temp.path(), u"\\\\server\\share\\a.bas").has_value());
  EXPECT_TRUE(IsWindowsAbsolute(u"\\Shared"));
  EXPECT_FALSE(IsWindowsAbsolute(u"..\\Shared"));
}

TEST(ResolveProjectPath, NamesOfADoubleByteCodePage) {
  common::testing::TempFolder temp;
  // UTF-8 names, as a checkout writes them, and a file copied byte for byte.
  temp.Write("\xE8\xA1\xA8\xE7\xA4\xBA/\xE9\x99\xA3.frm", "");  // 表示/陣.frm
  temp.Write("\x8b\xa4\x92\xca.bas", "");                        // 共通.bas in Shift-JIS
  // 932 is the code page the existing comments call Shift-JIS.
  const auto& japanese = common::Charset::get(932);
  // The project file's bytes, one character a byte; 表 ends in a backslash byte.
  const auto written = [](const char* bytes) { return common::CodePage::get(1252).decode(bytes); };

  // The name's bytes are decoded with the given charset before any separator is split off.
  // foundWith 0 means the given charset was enough.
  auto resolved = ResolveProjectPath(temp.path(), written("\x95\x5c\x8e\xa6\\\x90\x77.frm"), japanese);
  ASSERT_TRUE(resolved.has_value());
  EXPECT_TRUE(resolved->found);
  EXPECT_EQ(resolved->foundWith, 0);
  EXPECT_EQ(resolved->path, temp.path() / "\xE8\xA1\xA8\xE7\xA4\xBA" / "\xE9\x99\xA3.frm");

  resolved = ResolveProjectPath(temp.path(), written("\x8b\xa4\x92\xca.BAS"), japanese);
  EXPECT_TRUE(resolved->found);
  // The file copied byte for byte is found under its raw name, with the extension's case taken
  // from disk.
  EXPECT_EQ(resolved->path, temp.path() / "\x8b\xa4\x92\xca.bas");

  // Read with the default code page, only Shift-JIS finds the file, and says so.
  resolved = ResolveProjectPath(temp.path(), written("\x95\x5c\x8e\xa6\\\x90\x77.frm"),
                                common::Charset::get(1252));
  EXPECT_TRUE(resolved->found);
  // With 1252 given, the name only resolves after a retry in 932, and foundWith reports that code
  // page.
  EXPECT_EQ(resolved->foundWith, 932);

  // A name that no code page finds stays as written and is not found.
  resolved = ResolveProjectPath(temp.path(), written("\x90\x78.frm"), japanese);
  EXPECT_FALSE(resolved->found);
  EXPECT_EQ(resolved->foundWith, 0);
}

}  // namespace
}  // namespace vbide
