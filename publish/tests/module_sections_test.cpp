/*
 * Checks the module-level sections of a component page: the summaries of constants, imported
 * Declare methods and variables, and the module information block. The fixture's Write loads the
 * given code as a one-module project, breaks it down in developer or user style and returns
 * exactly what one section writes. Expectations are built with Lines, one "|" per tab. The summary
 * tables are wrapped in a <center> block that is closed by </Center> and followed by a rule, and a
 * summary with nothing to list writes nothing at all.
 */
#include "publish/module_sections.h"

#include <gtest/gtest.h>

#include "component_support.h"

namespace duzadediv6 {
namespace {

using testing::Breakdown;
using testing::Lines;
using testing::LoadModule;
using testing::TempFolder;
using testing::Written;

class ModuleSections : public ::testing::Test {
 protected:
  // Each call gets its own temporary folder. Nothing loaded in one call is seen by the next, even
  // within one test.
  std::string Write(void (*section)(const QmBreakDown&, QmHTML&), const std::u16string& code,
                    bool developer = true) {
    TempFolder folder;
    const auto breakdown = Breakdown(LoadModule(folder, code), developer);
    return Written([&](QmHTML& html) { section(*breakdown, html); });
  }
};

// A procedure alone gives no constants, Declares or variables. Each of the three summaries then
// returns an empty string rather than an empty table.
TEST_F(ModuleSections, TablesWithoutEntriesWriteNothing) {
  const std::u16string code = u"Option Explicit\nPublic Sub Main()\nEnd Sub\n";
  EXPECT_EQ(Write(IncludeConstantSummary, code), "");
  EXPECT_EQ(Write(IncludeExternSummary, code), "");
  EXPECT_EQ(Write(IncludeVariableSummary, code), "");
}

// A constant row holds its name, its value as written, its type and its scope. Max, declared
// Public As Long, gives 10, Long and Public. T, declared with neither, gives Variant and Private,
// and its value appears exactly as in the source, quotes and "<" included.
TEST_F(ModuleSections, ConstantsTable) {
  EXPECT_EQ(Write(IncludeConstantSummary, u"Public Const Max As Long = 10\nConst T = \"a<b\"\n"),
            Lines({"<center>",
                   "|<table border=1 width=\"100%\" cellspacing=0>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td  colspan=4>",
                   "||||<font size=\"+1\">Module Constants</font>",
                   "|||</td>",
                   "||</tr>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td><center>Name</center></td>",
                   "|||<td><center>Value</center></td>",
                   "|||<td><Center>Type</Center></td>",
                   "|||<td><center>Scope</center></td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>Max</code></td>",
                   "|||<td><code>10</code></td>",
                   "|||<td><code>Long</code></td>",
                   "|||<td><code>Public</code></td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>T</code></td>",
                   "|||<td><code>\"a<b\"</code></td>",
                   "|||<td><code>Variant</code></td>",
                   "|||<td><code>Private</code></td>",
                   "||</tr>",
                   "|</table>",
                   "</Center>",
                   "<hr>"}));
}

TEST_F(ModuleSections, ImportedMethodsTable) {
  // A Declare row holds the name, the alias (an empty cell here, since none is given), the whole
  // declaration line, and the library name without its quotes. The output follows the failure
  // message so the full table can be seen.
  const auto lines = Write(IncludeExternSummary,
                           u"Private Declare Function GetTickCount Lib \"kernel32\" () As Long\n");
  EXPECT_NE(lines.find(Lines({"||<tr bgcolor=\"#CCCCFF\">",
                              "|||<td><center>Name</center></td>",
                              "|||<td><center>Alias</center></td>",
                              "|||<td><Center>Definition</Center></td>",
                              "|||<td><center>DLL</center></td>",
                              "||</tr>",
                              "||<tr>",
                              "|||<td><code>GetTickCount</code></td>",
                              "|||<td><code></code></td>",
                              "|||<td><code>Private Declare Function GetTickCount Lib \"kernel32\" "
                              "() As Long</code></td>",
                              "|||<td><code>kernel32</code></td>",
                              "||</tr>"})),
            std::string::npos)
      << lines;
}

// One variable per scope keyword, plus a WithEvents variable declared Public.
const std::u16string kVariables =
    u"Dim d As Long\nPublic p As String\nPublic WithEvents cHead As Widget\nGlobal g As Integer\n";

// Developer style groups the variables under Global, Public and Private in that order, whatever
// the source order, and a module-level Dim lands under Private. The second cell holds the " As
// Type" part with its leading space. The WithEvents variable links to its event group through
// evtVar_ and its name in upper case.
TEST_F(ModuleSections, VariablesByScopeInDeveloperDocumentation) {
  EXPECT_EQ(Write(IncludeVariableSummary, kVariables),
            Lines({"<center>",
                   "|<table border=1 width=\"100%\" cellspacing=0>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td  colspan=2>",
                   "||||<font size=\"+1\">Variables</font>",
                   "|||</td>",
                   "||</tr>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td  colspan=2>",
                   "||||<font size=\"+1\">Global</font>",
                   "|||</td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>g</code></td>",
                   "|||<td><code> As Integer</code></td>",
                   "||</tr>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td  colspan=2>",
                   "||||<font size=\"+1\">Public</font>",
                   "|||</td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>p</code></td>",
                   "|||<td><code> As String</code></td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>cHead</code> <a href=\"#evtVar_CHEAD\">[events]</a></td>",
                   "|||<td><code> As Widget</code></td>",
                   "||</tr>",
                   "||<tr bgcolor=\"#CCCCFF\">",
                   "|||<td  colspan=2>",
                   "||||<font size=\"+1\">Private</font>",
                   "|||</td>",
                   "||</tr>",
                   "||<tr>",
                   "|||<td><code>d</code></td>",
                   "|||<td><code> As Long</code></td>",
                   "||</tr>",
                   "|</table>",
                   "</Center>",
                   "<hr>"}));
}

// User style keeps only the Public group, the WithEvents variable included, and drops the Global
// and Private groups together with their variables.
TEST_F(ModuleSections, UserDocumentationShowsPublicVariablesOnly) {
  const auto lines = Write(IncludeVariableSummary, kVariables, false);
  EXPECT_NE(lines.find("Public</font>"), std::string::npos);
  EXPECT_NE(lines.find("<code>cHead</code>"), std::string::npos);
  EXPECT_EQ(lines.find("Global</font>"), std::string::npos);
  EXPECT_EQ(lines.find("Private</font>"), std::string::npos);
  EXPECT_EQ(lines.find("<code>d</code>"), std::string::npos);
  // When a module has only Private and Global variables, the whole section is empty in user style
  // but not in developer style.
  EXPECT_EQ(Write(IncludeVariableSummary, u"Private a As Long\nGlobal g As Integer\n", false), "");
  EXPECT_NE(Write(IncludeVariableSummary, u"Private a As Long\nGlobal g As Integer\n", true), "");
}

// Every case expects a Note paragraph with an empty body. A description alone is written with its
// continued lines joined ("Long text.") and no closing rule. Authors are joined with ", ". History
// entries become list items, and a block holding authors or history is followed by a rule.
TEST_F(ModuleSections, ModuleInformation) {
  const std::string noteOnly = Lines({"|<p>", "||<b>Note:</b><br>   ", "|</p>"});
  struct Case {
    const char* what;
    std::u16string code;
    std::string expected;
  } cases[] = {
      {"no header", u"Option Explicit\n",
       Lines({"<blockquote>"}) + noteOnly + Lines({"</blockquote>"})},
      {"a description alone gets no rule",
       u"'** Short.\n'* @describe Long\n'* text.\n'*\nOption Explicit\n",
       Lines({"<blockquote>", "|<p>", "||<b>Description:</b><br>Long text.", "|</p>"}) +
           noteOnly + Lines({"</blockquote>"})},
      {"authors", u"'** Short.\n'* @author A\n'* @author B\n'*\nOption Explicit\n",
       Lines({"<blockquote>", "|<p>", "||<b>Author:</b><br>", "||A, B", "|</p>"}) + noteOnly +
           Lines({"</blockquote>", "<hr>"})},
      {"history", u"'** Short.\n'* @revised 2001 mail a@@@@b\n'* @note n\n'*\nOption Explicit\n",
       Lines({"<blockquote>"}) + noteOnly +
           Lines({"|<b>History:</b>", "|<ul>", "||<li>2001 mail a@b", "|</ul>", "</blockquote>",
                  "<hr>"})},
  };
  // The case label is printed with any failure so that the failing case can be identified.
  for (const auto& c : cases) EXPECT_EQ(Write(IncludeModuleInfo, c.code), c.expected) << c.what;
}

}  // namespace
}  // namespace duzadediv6
