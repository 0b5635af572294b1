/*
 * Checks the method summary and method detail sections of a component page by loading small Visual
 * Basic modules and forms, breaking them down and comparing the exact lines a section writes.
 * WriteModule and WriteForm run that pipeline: the files go to a temporary folder, Breakdown
 * extracts the component in developer or user style, and Written returns what the section put on
 * an open page, starting from level 0. Expected text is built with Lines, where each "|" stands
 * for one tab of indentation and each entry ends in CR LF. The summary tests pin down grouping,
 * order and anchors; the detail tests pin down group titles and which handlers each style shows.
 * The last test drives MethodSummaryTable directly through its modes.
 */
#include "publish/method_sections.h"

#include <gtest/gtest.h>

#include "component_support.h"

namespace duzadediv6 {
namespace {

using testing::Breakdown;
using testing::Lines;
using testing::LoadFiles;
using testing::LoadModule;
using testing::TempFolder;
using testing::Written;

using Section = void (*)(const QmBreakDown&, QmHTML&);

// Loads code as the body of the single standard module modX, after its VB_Name line, and returns
// only what the section writes. The default developer style is the one in which private procedures
// and control handlers are listed.
std::string WriteModule(Section section, const std::u16string& code, bool developer = true) {
  TempFolder folder;
  const auto breakdown = Breakdown(LoadModule(folder, code), developer);
  return Written([&](QmHTML& html) { section(*breakdown, html); });
}

// A form with a button, one private and one public handler of it, and a
// general method.
std::string WriteForm(Section section, bool developer) {
  // The three handlers cover the cases the tests tell apart: a private control handler, a public
  // control handler and a form handler, which is not treated as a control's.
  TempFolder folder;
  const auto project = LoadFiles(
      folder, {{"P.vbp", u"Type=Exe\nForm=frmX.frm\nName=\"P\"\n"},
               {"frmX.frm",
                u"VERSION 5.00\nBegin VB.Form frmX \n   Caption = \"X\"\n"
                u"   Begin VB.CommandButton cmdOK \n      Caption = \"OK\"\n   End\nEnd\n"
                u"Attribute VB_Name = \"frmX\"\nOption Explicit\n"
                u"Private Sub cmdOK_Click()\nEnd Sub\n"
                u"Public Sub cmdOK_GotFocus()\nEnd Sub\n"
                u"Public Sub Form_Load()\nEnd Sub\n"}});
  // Item(1) is the form, because it is the only component the project file names.
  const auto breakdown = Breakdown(project->VBComponents()->Item(1), developer);
  return Written([&](QmHTML& html) { section(*breakdown, html); });
}

// Opening of the interface summary as it appears at level 0: the table tag with no tab and the
// heading row one tab in. Tests append the group rows and the closing lines after it.
const std::string kInterfaceHeading = Lines({"<table border=1 width=\"100%\" cellspacing=0>",
                                             "|<tr bgcolor=\"#CCCCFF\">",
                                             "||<td colspan=2>",
                                             "|||<font size=\"+1\">Interface Methods</font>",
                                             "|||<br>by interface",
                                             "||</td>",
                                             "|</tr>"});

// A module without procedures still gets the closing rule from IncludeMethodDefs, while
// IncludeMethodDetails writes nothing at all.
TEST(MethodSummary, ComponentWithoutMethodsGetsOneRule) {
  EXPECT_EQ(WriteModule(IncludeMethodDefs, u"Option Explicit\n"), "<hr>\r\n");
  EXPECT_EQ(WriteModule(IncludeMethodDetails, u"Option Explicit\n"), "");
}

// Implements alone opens the Interface Methods table and closes it with no group rows, so the
// heading shows even though no procedure implements the interface. The detail section stays empty.
TEST(MethodSummary, InterfaceWithoutProceduresGetsItsHeadingOnly) {
  EXPECT_EQ(WriteModule(IncludeMethodDefs, u"Implements IThing\n"),
            kInterfaceHeading + Lines({"</table>", "<hr>"}));
  EXPECT_EQ(WriteModule(IncludeMethodDetails, u"Implements IThing\n"), "");
}

TEST(MethodSummary, InterfaceGroupShowsNamesAfterTheInterface) {
  const auto lines = WriteModule(
      IncludeMethodDefs, u"Implements IThing\nPrivate Sub IThing_Refresh()\nEnd Sub\n");
  // IThing_Refresh is listed under the group row "Implements IThing". Its link text drops the
  // interface prefix and keeps a trailing space ("Refresh "), while the anchor and the definition
  // keep the full name.
  EXPECT_EQ(lines, kInterfaceHeading + Lines({"|<tr bgcolor=\"#CCCCFF\">",
                                              "||<td colspan=2>",
                                              "|||Implements IThing",
                                              "||</td>",
                                              "|</tr>",
                                              "|<tr>",
                                              "||<td valign=\"top\" align=\"left\">",
                                              "|||<a href=\"#IThing_Refresh\"><code>Refresh </code></a>",
                                              "||</td>",
                                              "||<td>",
                                              "|||<code>Private Sub IThing_Refresh()</code>",
                                              "||</td>",
                                              "|</tr>",
                                              "</table>",
                                              "<hr>"}));
}

// Module-level WithEvents variables with no handlers produce no Event Methods table, only the
// closing rule.
TEST(MethodSummary, EventVariablesWithoutHandlersGetNoTable) {
  const std::u16string declarations =
      u"Private WithEvents cHead As Widget\nPrivate WithEvents cTail As Widget\n";
  const auto without = WriteModule(IncludeMethodDefs, declarations);
  EXPECT_EQ(without, "<hr>\r\n");
  // The '** line becomes the handler's short description, written under its definition after eight
  // non-breaking spaces.
  const auto with = WriteModule(IncludeMethodDefs,
                                declarations + u"'** Follows the head.\n'*\n"
                                               u"Private Sub cHead_Changed()\nEnd Sub\n");
  // Only cHead gets a group row, because cTail has no handler. The row's anchor is evtVar_
  // followed by the variable name in upper case, which the variable summary's [events] link points
  // to.
  EXPECT_EQ(with, Lines({"<table border=1 width=\"100%\" cellspacing=0>",
                         "|<tr bgcolor=\"#CCCCFF\">",
                         "||<td colspan=2>",
                         "|||<font size=\"+1\">Event Methods</font>",
                         "|||<br>by source",
                         "||</td>",
                         "|</tr>",
                         "|<tr bgcolor=\"#CCCCFF\">",
                         "||<td colspan=2>",
                         "|||<a Name=\"evtVar_CHEAD\">cHead</a>",
                         "||</td>",
                         "|</tr>",
                         "|<tr>",
                         "||<td valign=\"top\" align=\"left\">",
                         "|||<a href=\"#cHead_Changed\"><code>Changed </code></a>",
                         "||</td>",
                         "||<td>",
                         "|||<code>Private Sub cHead_Changed()</code>",
                         "|||<br><font size=-1>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                         "Follows the head.</font>",
                         "||</td>",
                         "|</tr>",
                         "</table>",
                         "<hr>"}));
}

TEST(MethodSummary, PropertiesComeBeforeFunctionsAndSubroutines) {
  // The source declares sub A and function B before the properties.
  const auto lines = WriteModule(IncludeMethodDefs,
                                 u"Public Sub A()\nEnd Sub\nPublic Function B()\nEnd Function\n"
                                 u"Public Property Let C(v)\nEnd Property\n"
                                 u"Public Property Get C()\nEnd Property\n");
  // Positions of the links in the output. Each search includes its closing quote so that "#B" is
  // matched as a whole anchor. Expected order: Property Let C (anchor suffix _let), then Property
  // Get C (_get), then B, then A.
  const auto at = [&](const char* link) { return lines.find(link); };
  EXPECT_LT(at("#C_let"), at("#C_get"));
  EXPECT_LT(at("#C_get"), at("#B\""));
  EXPECT_LT(at("#B\""), at("#A\""));
}

// Developer style adds a Control Events group. Its link text for cmdOK_Click is the event name
// Click, while Form_Load keeps its full name.
TEST(MethodSummary, ControlEventsOnlyInDeveloperDocumentation) {
  const auto developer = WriteForm(IncludeMethodDefs, true);
  EXPECT_NE(developer.find("Control Events</font>"), std::string::npos);
  EXPECT_NE(developer.find("<a href=\"#cmdOK_Click\"><code>Click </code></a>"), std::string::npos);
  EXPECT_NE(developer.find("<a href=\"#Form_Load\"><code>Form_Load </code></a>"),
            std::string::npos);
  // User style drops the group and every cmdOK handler from the summary, the public cmdOK_GotFocus
  // included.
  const auto user = WriteForm(IncludeMethodDefs, false);
  EXPECT_EQ(user.find("Control Events"), std::string::npos);
  EXPECT_EQ(user.find("cmdOK"), std::string::npos);
}

TEST(MethodDetails, ControlHandlersAreDetailedInBothStyles) {
  // In the details, user style still titles a cmdOK group "Control Events" and details the public
  // cmdOK_GotFocus.
  const auto user = WriteForm(IncludeMethodDetails, false);
  EXPECT_NE(user.find(Lines({"|||<font size=\"+1\">cmdOK</font>", "|||<br>Control Events"})),
            std::string::npos);
  EXPECT_NE(user.find(Lines({"<a name=\"cmdOK_GotFocus\"><font size=\"+1\">cmdOK_GotFocus "
                             "</font></a><br>"})),
            std::string::npos);
  // The private cmdOK_Click is missing in user style but present in developer style.
  EXPECT_EQ(user.find("cmdOK_Click"), std::string::npos);
  EXPECT_NE(WriteForm(IncludeMethodDetails, true).find("cmdOK_Click"), std::string::npos);
}

// Complete detail block of a procedure with no doc comment: a "General Methods - Detail" title
// table, the anchored name with a trailing space, a blockquote holding only the Definition
// paragraph, and one closing rule.
TEST(MethodDetails, BlockOfAnUndocumentedProcedure) {
  EXPECT_EQ(WriteModule(IncludeMethodDetails, u"Sub Main()\nEnd Sub\n"),
            Lines({"<table border=1 width=\"100%\" cellspacing=0>",
                   "|<tr bgcolor=\"#CCCCFF\">",
                   "||<td>",
                   "|||<font size=\"+1\">General Methods - Detail</font>",
                   "|||<br>object members",
                   "||</td>",
                   "|</tr>",
                   "</table>",
                   "<br>",
                   "<a name=\"Main\"><font size=\"+1\">Main </font></a><br>",
                   "<blockquote>",
                   "|<p>",
                   "||<b>Definition:</b><br><code>Sub Main()</code><br>",
                   "|</p>",
                   "</blockquote>",
                   "<hr>"}));
}

// The interface group is titled "Implements IThing" with "Implemented Interface" below it. The
// event group is titled "Event Methods" with the variable name below it.
TEST(MethodDetails, EventAndInterfaceGroupsAreTitledByTheirOwner) {
  const auto lines = WriteModule(IncludeMethodDetails,
                                 u"Implements IThing\nPrivate WithEvents cHead As Widget\n"
                                 u"Private Sub cHead_Changed()\nEnd Sub\n"
                                 u"Private Sub IThing_Run()\nEnd Sub\n");
  const auto interfaceTitle =
      lines.find(Lines({"|||<font size=\"+1\">Implements IThing</font>",
                        "|||<br>Implemented Interface"}));
  const auto eventTitle =
      lines.find(Lines({"|||<font size=\"+1\">Event Methods</font>", "|||<br>cHead"}));
  EXPECT_NE(interfaceTitle, std::string::npos);
  EXPECT_NE(eventTitle, std::string::npos);
  // The interface group comes first even though its procedure follows the event handler in the
  // source.
  EXPECT_LT(interfaceTitle, eventTitle);
}

TEST(MethodSummaryTable, ModesWriteTheirPartsOnly) {
  // Close mode writes only the table's closing tag.
  EXPECT_EQ(Written([](QmHTML& h) {
              MethodSummaryTable(h, nullptr, u"T", u"S", SummaryMode::Close);
            }),
            "</table>\r\n");
  // In Append mode with an empty title and a Missing subtitle, the group row's cell stays empty.
  // IndentPush beforehand shows that rows start at the writer's current level.
  EXPECT_EQ(Written([](QmHTML& h) {
              h.IndentPush();
              MethodSummaryTable(h, nullptr, u"", common::Missing{}, SummaryMode::Append);
            }),
            Lines({"|<tr bgcolor=\"#CCCCFF\">", "||<td colspan=2>", "||</td>", "|</tr>"}));
  // With a title and a subtitle, Append puts the title in a font tag and the subtitle after a
  // <br>.
  EXPECT_EQ(Written([](QmHTML& h) {
              MethodSummaryTable(h, nullptr, u"T", u"S", SummaryMode::Append);
            }),
            Lines({"<tr bgcolor=\"#CCCCFF\">", "|<td colspan=2>", "||<font size=\"+1\">T</font>",
                   "||<br>S", "|</td>", "</tr>"}));
  const MethodList none;
  // Given a list and no mode, the table is opened, headed and closed. An empty list adds no method
  // rows and no subtitle line.
  EXPECT_EQ(Written([&](QmHTML& h) { MethodSummaryTable(h, &none, u"T"); }),
            Lines({"<table border=1 width=\"100%\" cellspacing=0>", "|<tr bgcolor=\"#CCCCFF\">",
                   "||<td colspan=2>", "|||<font size=\"+1\">T</font>", "||</td>", "|</tr>",
                   "</table>"}));
}

}  // namespace
}  // namespace duzadediv6
