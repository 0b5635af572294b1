/*
 * Checks the project page that QmEngine writes, and the component rows of the project summary. The
 * fixture loads a project file that lists no components, one type-library reference and one
 * reference to a project file that does not exist. It sends the engine's output to a second
 * temporary folder, and each test runs Execute and reads the page back from that folder. The
 * developer page is compared byte for byte, the user page only for what it must lack, and
 * ComponentSummaryTable is driven directly in Append mode.
 */
#include "publish/project_page.h"

#include <gtest/gtest.h>

#include "component_support.h"

namespace duzadediv6 {
namespace {

using testing::Breakdown;
using testing::Lines;
using testing::LoadFiles;
using testing::ReadBytes;
using testing::TempFolder;
using testing::Written;

// A project without components: one type library of version 2.5, a broken
// project reference, no description, help file or compatible server.
class ProjectPage : public ::testing::Test {
 protected:
  void SetUp() override {
    project = LoadFiles(
        source, {{"Proj1.vbp",
                  u"Type=Exe\n"
                  u"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.5#0#stdole2.tlb#OLE "
                  u"Automation\n"
                  u"Reference=*\\A..\\Missing\\Missing.vbp\n"
                  u"Name=\"Proj1\"\nStartMode=0\n"}});
    // The output folder is set before any Execute, so the page lands where Page reads it.
    engine.PublishPath(out.text());
  }

  // The page file is named from the project name, followed by _prj_doc.htm.
  std::string Page() const { return ReadBytes(out.path() / "Proj1_prj_doc.htm"); }

  TempFolder source;
  TempFolder out;
  std::shared_ptr<vbide::VBProject> project;
  QmEngine engine;
};

TEST_F(ProjectPage, DeveloperPageOfAProjectWithoutComponents) {
  engine.Execute(project);
  // Both file names depend on the temporary folder, so they are read back from the project and
  // spliced into the expected text.
  const auto fileName = common::toUtf8(project->FileName());
  const auto buildFileName = common::toUtf8(project->BuildFileName());
  // Expected row of a built-in reference, one tab deeper than the table. VBA, VBRUN and VB each
  // appear with version 6.0, type 0 and Builtin True, though the project file does not list them.
  const auto builtIn = [](const char* name, const char* description) {
    return Lines({"|||<tr>"}) + "\t\t\t\t<td>" + name + "</td>\r\n\t\t\t\t<td>" + description +
           "</td>\r\n" +
           Lines({"||||<td>6.0</td>", "||||<td>0</td>", "||||<td>True</td>", "|||</tr>"});
  };
  // The header names the project, the documentation style and the project file. Components Summary
  // is opened and closed with no rows, since there are no components. Properties Summary shows
  // &nbsp; for the empty HelpFile and CompatibleOLEServer. In References Summary, stdole follows
  // the built-in rows with version 2.5 and Builtin False, and the missing project reference gets
  // no row. The closing tags sit one tab in.
  EXPECT_EQ(Page(),
            Lines({"<html>",
                   "<head>",
                   "<title>VBProject Proj1</title>",
                   "</head>",
                   "<body>",
                   "<font face=\"Arial\">",
                   "<table border=1 width=\"100%\" cellspacing=0>",
                   "|<tr bgcolor=\"#CCCCFF\">",
                   "||<td>",
                   "|||<h2>",
                   "||||<font size=-1>",
                   "||||Visual Basic Project<br>",
                   "||||</font>",
                   "||||Proj1",
                   "|||</h2>",
                   "|||<blockquote>",
                   "||||<small>",
                   "|||||Developer Documentation<br>"}) +
                "\t\t\t\t\t" + fileName + "\r\n" +
                Lines({"||||</small>",
                       "|||</blockquote>",
                       "||</td>",
                       "|</tr>",
                       "</table>",
                       "<p>",
                       "|<table border=1 width=\"100%\" cellspacing=0>",
                       "||<tr bgcolor=\"#CCCCFF\">",
                       "|||<td colspan=2>",
                       "||||<font size=\"+1\">Components Summary</font>",
                       "||||<br>Ordered by Type",
                       "|||</td>",
                       "||</tr>",
                       "|</table>",
                       "|<center>",
                       "||<table border=1 width=\"100%\" cellspacing=0>",
                       "|||<tr bgcolor=\"#CCCCFF\">",
                       "||||<td colspan=2>",
                       "|||||<font size=\"+1\">Properties Summary</font>",
                       "||||</td>",
                       "|||</tr>",
                       "|||<tr>",
                       "||||<td>FileName</td>"}) +
                "\t\t\t\t<td>" + fileName + "</td>\r\n" +
                Lines({"|||</tr>", "|||<tr>", "||||<td>BuildFileName</td>"}) +
                "\t\t\t\t<td>" + buildFileName + "</td>\r\n" +
                Lines({"|||</tr>",
                       "|||<tr>",
                       "||||<td>HelpFile</td>",
                       "||||<td>&nbsp;</td>",
                       "|||</tr>",
                       "|||<tr>",
                       "||||<td>Startmode</td>",
                       "||||<td>0</td>",
                       "|||</tr>",
                       "|||<tr>",
                       "||||<td>Type</td>",
                       "||||<td>0</td>",
                       "|||</tr>",
                       "|||<tr>",
                       "||||<td>CompatibleOLEServer</td>",
                       "||||<td>&nbsp;</td>",
                       "|||</tr>",
                       "||</table>",
                       "|</Center>",
                       "|<hr>",
                       "|<center>",
                       "||<table border=1 width=\"100%\" cellspacing=0>",
                       "|||<tr bgcolor=\"#CCCCFF\">",
                       "||||<td colspan=5>",
                       "|||||<font size=\"+1\">References Summary</font>",
                       "||||</td>",
                       "|||</tr>",
                       "|||<tr bgcolor=\"#CCCCFF\">",
                       "||||<td>Name</td>",
                       "||||<td>Description</td>",
                       "||||<td>Version</td>",
                       "||||<td>Type</td>",
                       "||||<td>Builtin</td>",
                       "|||</tr>"}) +
                builtIn("VBA", "Visual Basic For Applications") +
                builtIn("VBRUN", "Visual Basic runtime objects and procedures") +
                builtIn("VB", "Visual Basic objects and procedures") +
                Lines({"|||<tr>",
                       "||||<td>stdole</td>",
                       "||||<td>OLE Automation</td>",
                       "||||<td>2.5</td>",
                       "||||<td>0</td>",
                       "||||<td>False</td>",
                       "|||</tr>",
                       "||</table>",
                       "|</Center>",
                       "|<hr>",
                       "|<!--This page created by the Duzadediv Visual Basic Documentation "
                       "generator.-->",
                       "|</font>",
                       "|</body>",
                       "|</html>"}));
}

TEST_F(ProjectPage, UserPageHasTheNameOnlyAndNoTables) {
  // The style is chosen before Execute.
  engine.DeveloperDocs(false);
  engine.Execute(project);
  const auto page = Page();
  // In user style the heading keeps only the project name, one tab deeper inside its cell.
  EXPECT_NE(page.find(Lines({"||<td>", "|||<h2>", "||||Proj1", "|||</h2>", "||</td>"})),
            std::string::npos);
  // User style also drops the type line, the style note, both tables and every rule.
  EXPECT_EQ(page.find("Visual Basic Project"), std::string::npos);
  EXPECT_EQ(page.find("Developer Documentation"), std::string::npos);
  EXPECT_EQ(page.find("Properties Summary"), std::string::npos);
  EXPECT_EQ(page.find("References Summary"), std::string::npos);
  EXPECT_EQ(page.find("<hr>"), std::string::npos);
}

// The Utils module has a short description and the Bare module has none.
TEST(ComponentSummaryTable, RowsLinkPagesAndShowDescriptions) {
  TempFolder folder;
  const auto project = LoadFiles(
      folder, {{"P.vbp", u"Type=Exe\nModule=Utils; Utils.bas\nModule=Bare; Bare.bas\nName=\"P\"\n"},
               {"Utils.bas", u"Attribute VB_Name = \"Utils\"\n'** Small helpers.\n'*\n"
                             u"Option Explicit\n"},
               {"Bare.bas", u"Attribute VB_Name = \"Bare\"\nOption Explicit\n"}});
  const BreakdownList list{Breakdown(project->VBComponents()->Item(1), true),
                           Breakdown(project->VBComponents()->Item(2), true)};
  // In Append mode the call writes a group row titled with the fourth argument, then one row per
  // breakdown. Each row links to the component name joined by an underscore to the given "mod" and
  // then _doc.htm. A short description follows eight non-breaking spaces, and an empty description
  // gets a lone &nbsp;.
  EXPECT_EQ(Written([&](QmHTML& h) {
              h.IndentPush();
              ComponentSummaryTable(h, &list, u"mod", u"", u"Code Modules", SummaryMode::Append);
            }),
            Lines({"|<tr bgcolor=\"#CCCCFF\">",
                   "||<td colspan=2>",
                   "|||Code Modules",
                   "||</td>",
                   "|</tr>",
                   "|<tr>",
                   "||<td>",
                   "|||<a href=\"Utils_mod_doc.htm\">Utils</a>",
                   "||</td>",
                   "||<td>",
                   "|||<font size=-1>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Small "
                   "helpers.</font>",
                   "||</td>",
                   "|</tr>",
                   "|<tr>",
                   "||<td>",
                   "|||<a href=\"Bare_mod_doc.htm\">Bare</a>",
                   "||</td>",
                   "||<td>",
                   "|||&nbsp;",
                   "||</td>",
                   "|</tr>"}));
}

}  // namespace
}  // namespace duzadediv6
