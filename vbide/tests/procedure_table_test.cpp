/*
 * Tests the scan that finds the procedures in a module's code lines. ScanProcedures takes the
 * split lines and a warning callback, and returns the number of declaration lines plus each
 * procedure's name, kind and 1-based start, body and end lines. A procedure's start is where its
 * preceding blank lines, comments and directives begin, its body is its header, and it runs to the
 * line before the next start. The last procedure runs to the end of the module.
 * ParseProcedureHeader reads a single header line.
 */
#include "procedure_table.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "file_text.h"
#include "vbide/constants.h"

namespace vbide {
namespace {

struct Expected {
  std::u16string name;
  std::int32_t kind;
  std::int32_t start;
  std::int32_t body;
  std::int32_t count;
};

struct Case {
  const char* title;
  std::u16string code;
  std::int32_t declarations;
  std::vector<Expected> procedures;
};

// Each warning is formatted as "line: message" so that tests compare plain strings.
std::vector<std::u16string> Warnings(const std::u16string& code) {
  std::vector<std::u16string> warnings;
  ScanProcedures(SplitLines(code), [&](std::int32_t line, std::u16string message) {
    warnings.push_back(common::toText(line) + u": " + message);
  });
  return warnings;
}

TEST(ScanProcedures, LineNumbersAsTheEnvironmentCountsThem) {
  const Case cases[] = {
      {"empty module", u"", 0, {}},
      {"declarations only, trailing blank lines included",
       u"Option Explicit\n\nPrivate x As Long\n\n", 4, {}},
      {"comments before the first procedure belong to it",
       u"Option Explicit\n\n' About A\nSub A()\nEnd Sub\n", 1, {{u"A", 0, 2, 4, 4}}},
      {"no declarations: the leading comment belongs to the first procedure",
       u"' header\n\nSub A()\nEnd Sub\n", 0, {{u"A", 0, 1, 3, 4}}},
      {"lines after the last End belong to the last procedure",
       u"Sub A()\nEnd Sub\n\nSub B()\nEnd Sub\n\n' tail\n", 0,
       {{u"A", 0, 1, 1, 2}, {u"B", 0, 3, 4, 5}}},
      {"scope and Static words, property kinds",
       u"Public Static Sub Tick()\nEnd Sub\nPrivate Property Get P() As Long\nEnd Property\n"
       u"Friend Property Let P(ByVal v As Long)\nEnd Property\n"
       u"Static Public Property Set Q(ByVal o As Object)\nEnd Property\n"
       u"Function F$(ByVal s As String)\nEnd Function\n",
       0,
       {{u"Tick", ProcKind::Proc, 1, 1, 2},
        {u"P", ProcKind::Get, 3, 3, 2},
        {u"P", ProcKind::Let, 5, 5, 2},
        {u"Q", ProcKind::Set, 7, 7, 2},
        {u"F", ProcKind::Proc, 9, 9, 2}}},
      {"statements that only look like procedures",
       u"Private Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)\n"
       u"Public Event Changed()\nPrivate Sub_Count As Long\nDim Property As Long\n"
       u"Sub A()\n  Static n As Long\n  x = \"End Sub\"\n  y = 1 ' End Sub\n  Exit Sub\nEnd Sub\n",
       4, {{u"A", 0, 5, 5, 6}}},
      {"a definition continued over several lines",
       u"Option Explicit\nPublic Function _\n    Add(ByVal a As Long, _\n        ByVal b As Long) As Long\n"
       u"End Function\n",
       1, {{u"Add", 0, 2, 2, 4}}},
      {"a comment continued with an underscore swallows the next line",
       u"' note _\nSub Hidden()\nSub A()\nEnd Sub\n", 0, {{u"A", 0, 1, 3, 4}}},
      {"one-line procedure and End after a colon",
       u"Sub A(): End Sub\nSub B()\n  x = 1: End Sub\n", 0,
       {{u"A", 0, 1, 1, 1}, {u"B", 0, 2, 2, 2}}},
      {"a header repeated under #If and #Else is a line of one procedure",
       u"Option Explicit\n#If VBA7 Then\nPublic Property Get hWnd() As LongPtr\n#Else\n"
       u"Public Property Get hWnd() As Long\n#End If\n  hWnd = m\nEnd Property\n"
       u"#If Win64 Then\nPrivate Function F() As LongLong\n#ElseIf Win32 Then\n"
       u"Private Function F() As Long\n#Else\nPrivate Function f() As Integer\n#End If\n"
       u"End Function\n",
       1, {{u"hWnd", ProcKind::Get, 2, 3, 7}, {u"F", ProcKind::Proc, 9, 10, 8}}},
      {"directives and comments above the first procedure belong to it",
       u"Private x As Long\n#End If\n'** About A\n'*\n#If VBA7 Then\nSub A()\n#Else\nSub A()\n"
       u"#End If\nEnd Sub\n",
       1, {{u"A", 0, 2, 6, 9}}},
      {"case of keywords does not matter",
       u"PUBLIC SUB A()\nend   sub\nprivate property get B()\nEND PROPERTY\n", 0,
       {{u"A", 0, 1, 1, 2}, {u"B", ProcKind::Get, 3, 3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Warnings are ignored here; they are checked in the next test.
    auto table = ScanProcedures(SplitLines(c.code), [](std::int32_t, std::u16string) {});
    EXPECT_EQ(table.declarationLines, c.declarations);
    ASSERT_EQ(table.procedures.size(), c.procedures.size());
    for (std::size_t i = 0; i < c.procedures.size(); ++i) {
      const auto& p = table.procedures[i];
      const auto& e = c.procedures[i];
      EXPECT_EQ(p.name, e.name) << i;
      EXPECT_EQ(p.kind, e.kind) << i;
      EXPECT_EQ(p.startLine, e.start) << i;
      EXPECT_EQ(p.bodyLine, e.body) << i;
      // The count is computed as end minus start plus one because the table stores inclusive
      // bounds.
      EXPECT_EQ(p.endLine - p.startLine + 1, e.count) << i;
    }
  }
}

TEST(ScanProcedures, WarnsAboutMissingAndStrayEndStatements) {
  EXPECT_EQ(Warnings(u"Sub A()\nEnd Sub\n"), std::vector<std::u16string>{});
  EXPECT_EQ(Warnings(u"#If X Then\nSub A()\n#Else\nSub a(b)\n#End If\nEnd Sub\n"),
            std::vector<std::u16string>{});
  // NUL padding glued to the last line does not hide its End statement.
  EXPECT_EQ(Warnings(std::u16string(u"Sub A()\nEnd Sub\0\0\0", 18)), std::vector<std::u16string>{});
  EXPECT_EQ(Warnings(u"End Sub\nSub A()\n  x = 1\nSub B()\nEnd Sub\nEnd Function\nSub C()\n"),
            (std::vector<std::u16string>{
                u"1: End statement outside a procedure",
                u"4: procedure 'B' begins inside 'A', which has no End statement before it",
                u"6: End statement outside a procedure",
                u"7: procedure 'C' has no End statement"}));
}

TEST(ScanProcedures, AHeaderInsideAnOpenProcedureIsOneOfItsLines) {
  auto table = ScanProcedures(SplitLines(u"Sub A()\n  x = 1\n' B\nSub B()\nEnd Sub\nSub C()\nEnd Sub\n"),
                              [](std::int32_t, std::u16string) {});
  ASSERT_EQ(table.procedures.size(), 2u);
  EXPECT_EQ(table.procedures[0].name, u"A");
  EXPECT_EQ(table.procedures[0].endLine, 5);
  EXPECT_EQ(table.procedures[1].name, u"C");
  EXPECT_EQ(table.procedures[1].startLine, 6);
}

TEST(ScanProcedures, LineNumbersBeyondSixteenBits) {
  std::vector<std::u16string> lines(40000, u"' filler");
  lines[0] = u"Option Explicit";
  lines[39990] = u"Public Sub Far()";
  lines[39995] = u"End Sub";
  // The views point into lines, which stays alive for the whole scan.
  const std::vector<std::u16string_view> views(lines.begin(), lines.end());
  auto table = ScanProcedures(views, [](std::int32_t, std::u16string) {});
  EXPECT_EQ(table.declarationLines, 1);
  ASSERT_EQ(table.procedures.size(), 1u);
  EXPECT_EQ(table.procedures[0].startLine, 2);
  EXPECT_EQ(table.procedures[0].bodyLine, 39991);
  EXPECT_EQ(table.procedures[0].endLine, 40000);
}

// A name in brackets loses its brackets. A Sub or Property Get without a name, and a Property not
// followed by Get, Let or Set, give no header.
TEST(ParseProcedureHeader, NamesInBracketsAndStatementsWithoutName) {
  auto header = ParseProcedureHeader(u"Public Sub [Select](ByVal i As Long)");
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->name, u"Select");
  EXPECT_FALSE(ParseProcedureHeader(u"Public Sub").has_value());
  EXPECT_FALSE(ParseProcedureHeader(u"Property Get").has_value());
  EXPECT_FALSE(ParseProcedureHeader(u"Property Bag()").has_value());
}

}  // namespace
}  // namespace vbide
