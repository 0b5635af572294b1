// Projects and components that are missing, unreadable or not Visual Basic:
// errors for the project file itself, warnings for everything inside it.
#include <gtest/gtest.h>

#include "fixture_support.h"
#include "temp_folder.h"

namespace vbide {
namespace {

using testing::ErrorNumber;
using testing::PathString;
using common::testing::TempFolder;
using testing::WarningLog;
using Names = std::vector<std::u16string>;

// Turns a UTF-8 string into the UTF-16 text that warnings and error descriptions carry, so
// expected messages can be built from std::string paths.
std::u16string Text(const std::string& utf8) { return common::fromUtf8(utf8); }

// Each project file that cannot be read throws an AutomationError instead of giving a warning, and
// the description must name both the full path and the problem.
TEST(BadInput, AProjectFileThatCannotBeReadIsAnError) {
  TempFolder temp;
  // Writing a file inside folder.vbp makes folder.vbp a directory, so the project path exists but
  // is not a file.
  temp.Write("folder.vbp/x", "");
  // The explicit length of 13 keeps the NUL and the two bytes after it: "Type=Exe\r\n" is 10
  // characters, and a plain C string would end at the NUL.
  temp.Write("binary.vbp", std::string("Type=Exe\r\n\0\x01\x02", 13));
  temp.Write("empty.vbp", "");
  // This file holds only blanks and line ends, and it is reported as empty, the same as the
  // zero-byte file.
  temp.Write("blank.vbp", " \r\n\t\r\n\r\n");
  struct Case {
    std::string file;
    std::int32_t number;
    std::string problem;
  };
  // Binary and empty files share error number 321, and only the description tells them apart.
  const Case cases[] = {
      {"missing.vbp", common::vb::kFileNotFound, "File not found"},
      {"folder.vbp", common::vb::kPathFileAccess, "a directory, not a file"},
      {"binary.vbp", 321, "Invalid file format"},
      {"empty.vbp", 321, "is empty"},
      {"blank.vbp", 321, "is empty"},
  };
  // A load that returns adds a failure without stopping the loop, so every case is still tried.
  for (const auto& c : cases) {
    const auto path = temp.path() / c.file;
    try {
      LoadProject(path);
      ADD_FAILURE() << c.file << " loaded";
    } catch (const common::AutomationError& error) {
      EXPECT_EQ(error.number(), c.number);
      // On a mismatch the description is printed as UTF-8 so the log shows what came back.
      EXPECT_NE(error.description().find(PathString(path)), std::u16string::npos)
          << common::toUtf8(error.description());
      EXPECT_NE(error.description().find(Text(c.problem)), std::u16string::npos)
          << common::toUtf8(error.description());
    }
  }
  // ReadProjectGroup and LoadEnvironment report a missing file with the same error number as
  // LoadProject.
  EXPECT_EQ(ErrorNumber([&] { ReadProjectGroup(temp.path() / "missing.vbg"); }),
            common::vb::kFileNotFound);
  EXPECT_EQ(ErrorNumber([&] { LoadEnvironment(temp.path() / "missing.vbp"); }),
            common::vb::kFileNotFound);
}

// Inside a project, a component that cannot be loaded becomes a warning and is left out, and the
// rest of the project still loads.
TEST(BadInput, ComponentsThatCannotBeLoadedAreLeftOutWithAWarning) {
  TempFolder temp;
  temp.Write("P.vbp",
             "Type=Exe\r\n"
             "Module=modGood; modGood.bas\r\n"
             "Module=modGone; modGone.bas\r\n"
             "Form=Forms\\frmGone.frm\r\n"
             "Class=CFolder; CFolder.cls\r\n"
             "Module=modBinary; modBinary.bas\r\n"
             "Module=modAbs; C:\\Shared\\modAbs.bas\r\n"
             "Module=modTwin; modTwin.bas\r\n"
             "Name=\"P\"\r\n");
  temp.Write("modGood.bas", "Attribute VB_Name = \"modGood\"\r\nOption Explicit\r\n");
  // A file inside CFolder.cls makes it a directory, so its entry exists on disk but cannot be
  // read.
  temp.Write("CFolder.cls/inside", "");
  // These eight bytes, with embedded NULs, stand for a file that is not Visual Basic text.
  temp.Write("modBinary.bas", std::string("MZ\x90\0\x03\0\0\0", 8));
  // Its VB_Name differs from modGood's only in case, and component names are compared without
  // regard to case, so it collides with modGood.
  temp.Write("modTwin.bas", "Attribute VB_Name = \"MODGOOD\"\r\n");
  const auto vbp = (temp.path() / "P.vbp").string();
  WarningLog log;
  auto project = LoadProject(temp.path() / "P.vbp", 1252, log.handler());
  EXPECT_EQ(log.texts,
            (Names{Text(vbp + ":3: file not found: modGone.bas"),
                   Text(vbp + ":4: file not found: Forms\\frmGone.frm"),
                   Text(vbp + ":5: cannot read the file " + (temp.path() / "CFolder.cls").string() +
                        " (a directory, not a file)"),
                   Text(vbp + ":6: not a Visual Basic source file: " +
                        (temp.path() / "modBinary.bas").string()),
                   Text(vbp + ":7: file not found: C:\\Shared\\modAbs.bas"),
                   Text(vbp + ":8: a component named 'MODGOOD' is already loaded; this one is left out")}));
  // Of the seven entries only modGood remains, because the later twin does not replace the first.
  ASSERT_EQ(project->VBComponents()->Count(), 1);
  EXPECT_EQ(project->VBComponents()->Item(1)->Name(), u"modGood");
}

// Lines of the project file that make no sense give warnings and still a usable project, not an
// error.
TEST(BadInput, ProjectLinesThatCannotBeUnderstood) {
  TempFolder temp;
  temp.Write("P.vbp",
             "Type=Library\n"
             "just words\n"
             "=no key\n"
             "Reference=*\\G{broken\n"
             "StartMode=soon\n"
             "Reference=*\\A..\\Nowhere\\Other.vbp\n"
             "[Other Tool]\n"
             "not = ours\n"
             "garbage without equals\n");
  const auto vbp = (temp.path() / "P.vbp").string();
  WarningLog log;
  auto project = LoadProject(temp.path() / "P.vbp", 1252, log.handler());
  EXPECT_EQ(log.texts, (Names{Text(vbp + ":2: cannot understand this line"),
                              Text(vbp + ":3: cannot understand this line"),
                              Text(vbp + ":1: unknown project type 'Library'"),
                              Text(vbp + ":4: cannot understand this reference"),
                              Text(vbp + ":5: StartMode is not a number")}));
  EXPECT_EQ(project->Name(), u"P");
  // An unknown project type falls back to Standard EXE.
  EXPECT_EQ(project->Type(), ProjectType::StandardExe);
  // Without a Name setting the project takes the file's stem, and the build file is that name with
  // .exe beside the project file.
  EXPECT_EQ(project->BuildFileName(), PathString(temp.path() / "P.exe"));
  auto references = project->References();
  ASSERT_EQ(references->Count(), 4);
  EXPECT_TRUE(references->Item(4)->IsBroken());
  EXPECT_EQ(references->Item(4)->Name(), u"Other");
}

// Files whose content is damaged still load as components, and only what cannot be placed draws a
// warning.
TEST(BadInput, ComponentFilesWithBrokenContentStillLoad) {
  TempFolder temp;
  // This builds 10000 nested Begin lines closed by 10000 End lines. The outermost one describes
  // the form itself, which leaves 9999 levels of controls for the walk below to count.
  std::string deep = "VERSION 5.00\r\n";
  for (int i = 0; i < 10000; ++i) deep += "Begin VB.Frame fra" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 10000; ++i) deep += "End\r\n";
  deep += "Attribute VB_Name = \"frmDeep\"\r\nOption Explicit\r\n";
  temp.Write("frmDeep.frm", deep);
  std::string garbage;
  // These 4096 bytes come from a fixed formula: (i * 7919) % 255 runs from 0 to 254, so each byte
  // is 1 to 255 and none is NUL. The file has no VB_Name line.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>(1 + (i * 7919) % 255);
  temp.Write("garbage.bas", garbage);
  temp.Write("frmOpen.frm",
             "VERSION 5.00\nBegin VB.Form frmOpen\n  Begin VB.Label lbl\n  End\n"
             "Attribute VB_Name = \"frmOpen\"\nSub A()\n");
  temp.Write("noname.bas", "Option Explicit\n");
  temp.Write("P.vbp",
             "Type=Exe\nForm=frmDeep.frm\nModule=garbage; garbage.bas\nForm=frmOpen.frm\n"
             "Module=noname.bas\n");
  WarningLog log;
  auto project = LoadProject(temp.path() / "P.vbp", 1252, log.handler());
  const auto dir = temp.path().string() + "/";
  // Warnings about a component's content name its own file, not the .vbp. Those about the whole
  // file carry no line number, since Warning::text leaves out a line of 0. frmDeep draws no
  // warning.
  EXPECT_EQ(log.texts, (Names{Text(dir + "garbage.bas: no Attribute VB_Name; the component is named 'garbage'"),
                              Text(dir + "frmOpen.frm:2: the object description that starts here has no End"),
                              Text(dir + "frmOpen.frm:6: procedure 'A' has no End statement"),
                              Text(dir + "noname.bas: no Attribute VB_Name; the component is named 'noname'")}));
  // All four components load despite the warnings.
  ASSERT_EQ(project->VBComponents()->Count(), 4);

  // The deepest control is reached by walking down, one level at a time.
  auto controls = project->VBComponents()->Item(u"frmDeep")->Designer()->VBControls();
  std::int32_t depth = 0;
  while (controls->Count() > 0) {
    ++depth;
    // Item(1) is the only control at each level, so each pass goes down exactly one level.
    controls = controls->Item(1)->ContainedVBControls();
  }
  EXPECT_EQ(depth, 9999);

  auto open = project->VBComponents()->Item(u"frmOpen");
  EXPECT_EQ(testing::ControlNames(*open->Designer()->VBControls()), Names{u"lbl"});
  EXPECT_EQ(open->CodeModule()->Lines(1, 1), u"Sub A()");
  // Bytes with no meaning still become code lines, not an empty module.
  EXPECT_GT(project->VBComponents()->Item(u"garbage")->CodeModule()->CountOfLines(), 0);
}

// In a group, a missing or unreadable project becomes a warning and the other projects still load.
TEST(BadInput, ProjectGroupsWithMissingOrUnreadableProjects) {
  TempFolder temp;
  temp.Write("A/A.vbp", "Type=Exe\nName=\"A\"\n");
  temp.Write("B.vbp/x", "");
  // The group names A's project as a\a.VBP, in a different case from the files on disk, and it
  // still loads without a warning.
  temp.Write("G.vbg", "VBGROUP 5.0\nProject=a\\a.VBP\nStartupProject=Missing\\M.vbp\nProject=B.vbp\n");
  const auto vbg = (temp.path() / "G.vbg").string();
  WarningLog log;
  auto vbe = LoadEnvironment(temp.path() / "G.vbg", 1252, log.handler());
  // A missing file is reported against the group line that names it. An unreadable project is
  // reported against its own path, with the error description that LoadProject throws for it.
  EXPECT_EQ(log.texts, (Names{Text(vbg + ":3: file not found: Missing\\M.vbp"),
                              Text((temp.path() / "B.vbp").string() + ": Path/File access error: " +
                                   (temp.path() / "B.vbp").string() + " (a directory, not a file)")}));
  ASSERT_EQ(vbe->VBProjects()->Count(), 1);
  // With the startup project missing, the one project that loaded becomes the active one.
  EXPECT_EQ(vbe->ActiveVBProject()->Name(), u"A");

  // A file without a group header yields no projects, no active project and two warnings.
  temp.Write("Empty.vbg", "not a group\n");
  WarningLog emptyLog;
  auto empty = LoadEnvironment(temp.path() / "Empty.vbg", 1252, emptyLog.handler());
  EXPECT_EQ(empty->ActiveVBProject(), nullptr);
  EXPECT_EQ(emptyLog.texts.size(), 2u);
}

// ReadProjectGroup drops a group file listed as a project, with a warning, and drops a second
// listing of the same project without one.
TEST(BadInput, AGroupListingItselfOrAProjectTwice) {
  TempFolder temp;
  temp.Write("A/A.vbp", "Type=Exe\nName=\"A\"\n");
  temp.Write("B.vbp", "Type=Exe\nName=\"B\"\n");
  temp.Write("G.vbg", "VBGROUP 5.0\nProject=A\\A.vbp\nProject=G.vbg\nProject=b.vbp\n"
                      "Project=a\\..\\A\\a.VBP\nStartupProject=B.vbp\n");
  WarningLog log;
  const auto group = ReadProjectGroup(temp.path() / "G.vbg", 1252, log.handler());
  EXPECT_EQ(log.texts, Names{Text((temp.path() / "G.vbg").string() +
                                  ":3: a group file is not a project, left out: G.vbg")});
  // b.vbp becomes B.vbp and a\..\A\a.VBP becomes A\A.vbp, as the files are named on disk, so the
  // duplicate listing adds nothing.
  EXPECT_EQ(group.projects, (std::vector<std::filesystem::path>{temp.path() / "A" / "A.vbp",
                                                                 temp.path() / "B.vbp"}));
  // startup is the 0-based index of B.vbp within projects: A is 0 and B is 1.
  EXPECT_EQ(group.startup, 1);
}

// Bytes above 0x7F are read through the code page passed to LoadProject, here 1251, both in
// project settings and in module lines.
TEST(BadInput, TextIsDecodedFromTheProjectsCodePage) {
  TempFolder temp;
  temp.Write("P.vbp", "Type=Exe\nName=\"Pr\xEE\xE5\xEA\xF2\"\nModule=m; m.bas\n");
  temp.Write("m.bas", "Attribute VB_Name = \"m\"\n' \xC4\xE0\n");
  auto project = LoadProject(temp.path() / "P.vbp", 1251);
  EXPECT_EQ(project->Name(), u"Pr\u043E\u0435\u043A\u0442");
  EXPECT_EQ(project->VBComponents()->Item(u"m")->CodeModule()->Lines(1, 1), u"' \u0414\u0430");
}

}  // namespace
}  // namespace vbide
