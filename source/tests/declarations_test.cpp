// Constants, variables and external routines taken apart from the statement
// texts that the header hands over.
#include "source/qm_const_def.h"
#include "source/qm_extern_def.h"
#include "source/qm_var_def.h"
#include "source_test_support.h"

namespace duzadediv6 {
namespace {

using testing::Lines;
using testing::Utf8;

using DeclarationsTest = testing::PatternSetTest;

// Each case builds a fresh QmConstDef, so no parts carry over from the case before. Definition is
// called before the getters so they read the parts it split out. The cases fix the splits exactly
// as the parser makes them, odd ones included. An empty text gives placeholder parts instead of
// raising an error.
TEST_F(DeclarationsTest, Constants) {
  struct Case {
    std::u16string definition;
    std::u16string_view scope, name, type, value;
  } cases[] = {
      {u"Public Const Max As Long = 10", u"Public", u"Max", u"Long", u"10"},
      {u"Const Title = \"Hello\"", u"Private", u"Title", u"Variant", u"\"Hello\""},
      {u"Global Const G = 1", u"Global", u"G", u"Variant", u"1"},
      {u"Private Const P = 1", u"Private", u"P", u"Variant", u"1"},
      {u"Const T = 5 ", u"Private", u"T", u"Variant", u"5 "},
      // Only one blank may follow the scope keyword.
      {u"Public  Const X = 1", u"Private", u"Public", u"Variant", u"Const X = 1"},
      // Without blanks around the sign the name runs to the next blank.
      {u"Const X=5", u"Private", u"X=5", u"Variant", u""},
      // "As" and a word anywhere, even inside quotes, is the type.
      {u"Const Msg = \"Save As Text\"", u"Private", u"Msg", u"Text", u"\"Save \""},
      // A type name ends at an underscore.
      {u"Const K As My_Type = 5", u"Private", u"K", u"My", u"_Type = 5"},
      {u"Const L As Long = 1 + _\r\n    2 + _\r\n3", u"Private", u"L", u"Long", u"1 + 2 + 3"},
      {u"Const A = 1, B = 2", u"Private", u"A", u"Variant", u"1, B = 2"},
      {u"Const N = \"Gr\u00f6\u00dfe\"", u"Private", u"N", u"Variant", u"\"Gr\u00f6\u00dfe\""},
      {u"", u"Private", u"Untitled", u"Unknown", u"an error occurred extracting this definition"},
  };
  // In the continued constant "1 + _", "2 + _", "3", each underscore, line break and the next
  // line's indentation drop out to give "1 + 2 + 3". That is unlike procedure definitions, which
  // keep the indentation.
  for (const auto& c : cases) {
    QmConstDef constant;
    constant.Definition(c.definition);
    SCOPED_TRACE(Utf8(c.definition));
    EXPECT_EQ(constant.CScope(), c.scope);
    EXPECT_EQ(constant.CName(), c.name);
    EXPECT_EQ(constant.CType(), c.type);
    // The value is everything after " = ", trailing blanks and any further "B = 2" included. A
    // missing " = " leaves the value empty.
    EXPECT_EQ(constant.CValue(), c.value);
  }
}

// The text handed over has no scope keyword, because the scope is set on its own. The type keeps
// its leading separator and the word "As", so "x As New Collection" gives " As New Collection".
// Without an As clause the type is "Variant".
TEST_F(DeclarationsTest, Variables) {
  struct Case {
    std::u16string_view definition;
    bool events;
    std::u16string_view name, type;
  } cases[] = {
      {u"x", false, u"x", u"Variant"},
      {u"x As New Collection", false, u"x", u" As New Collection"},
      {u"WithEvents Btn As Widget", true, u"Btn", u" As Widget"},
      {u"arr(5) As Long", false, u"arr(5)", u" As Long"},
      {u"s$", false, u"s$", u"Variant"},
      {u"x\tAs\tLib.Thing", false, u"x", u"\tAs\tLib.Thing"},
      {u"Gr\u00f6\u00dfe As Long", false, u"Gr\u00f6\u00dfe", u" As Long"},
  };
  for (const auto& c : cases) {
    QmVarDef variable;
    // The scope is set before Definition, and the check below shows that Definition keeps it.
    variable.VScope(u"Public");
    variable.Definition(c.definition);
    SCOPED_TRACE(Utf8(c.definition));
    EXPECT_EQ(variable.VScope(), u"Public");
    // Only a leading "WithEvents" sets the flag, and it is stripped from the name ("Btn").
    EXPECT_EQ(variable.VEvents(), c.events);
    EXPECT_EQ(variable.VName(), c.name);
    EXPECT_EQ(variable.VType(), c.type);
  }

  // With no scope set and empty text, the placeholders match those of an empty constant:
  // "Private", "Untitled", "Unknown".
  QmVarDef untitled;
  untitled.Definition(u"");
  EXPECT_EQ(untitled.VScope(), u"Private");
  EXPECT_EQ(untitled.VName(), u"Untitled");
  EXPECT_EQ(untitled.VType(), u"Unknown");
  EXPECT_FALSE(untitled.VEvents());
}

// ProcDef both parses the statement and stores it. Reading it back gives the statement joined onto
// one line, with one blank for each "_", line break and indentation. Expose is the scope word as
// written, or empty when there is none; it does not fall back to "Private". Without "Lib" the name
// is "undefined" but the text is kept. A statement that is not a Declare keeps no text at all.
TEST_F(DeclarationsTest, ExternalRoutineStatements) {
  struct Case {
    std::u16string definition;
    std::u16string_view name, lib, alias, expose, procDef;
  } cases[] = {
      {u"Private Declare Function GetTickCount Lib \"kernel32\" () As Long", u"GetTickCount",
       u"kernel32", u"", u"Private",
       u"Private Declare Function GetTickCount Lib \"kernel32\" () As Long"},
      {u"Public Declare Function Ticks Lib \"kernel32\" Alias \"GetTickCount\" () As Long",
       u"Ticks", u"kernel32", u"GetTickCount", u"Public",
       u"Public Declare Function Ticks Lib \"kernel32\" Alias \"GetTickCount\" () As Long"},
      // Without "Alias", a second quoted text anywhere, a comment too, is the alias.
      {u"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long) ' see \"docs\"", u"Sleep",
       u"kernel32", u"docs", u"",
       u"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long) ' see \"docs\""},
      {u"Private Declare Sub Beep Lib _\r\n    \"kernel32\" (ByVal a As Long, _\r\n  ByVal b As "
       u"Long)",
       u"Beep", u"kernel32", u"", u"Private",
       u"Private Declare Sub Beep Lib \"kernel32\" (ByVal a As Long, ByVal b As Long)"},
      {u"Declare Sub NoLibrary ()", u"undefined", u"", u"", u"", u"Declare Sub NoLibrary ()"},
      {u"Dim x As Long", u"undefined", u"", u"", u"", u""},
  };
  // One fresh QmExternDef per case, so an earlier case's library or alias cannot leak into the
  // next.
  for (const auto& c : cases) {
    QmExternDef routine;
    routine.ProcDef(c.definition);
    SCOPED_TRACE(Utf8(c.definition));
    EXPECT_EQ(routine.Name(), c.name);
    EXPECT_EQ(routine.LibName(), c.lib);
    EXPECT_EQ(routine.AliasName(), c.alias);
    EXPECT_EQ(routine.Expose(), c.expose);
    EXPECT_EQ(routine.ProcDef(), c.procDef);
  }
}

// The comment block comes first, then a blank line, then the statement. The "'**" line gives
// DescShort, even when it names "Declare Sub". An "@describe" text continues over the following
// "'*" lines, giving "Sleeps a while.". Within a description, "@@" reads as a single "@".
TEST_F(DeclarationsTest, ExternalRoutineWithItsDocumentationBlock) {
  QmExternDef routine;
  routine.CommentsAndProcDef(
      Lines({u"'** Waits. Declare Sub is the statement below.", u"'* @describe Sleeps",
             u"'*   a while.", u"'* @param ms how long @@ most", u"'* @returns nothing", u"",
             u"Public Declare Sub Sleep Lib \"kernel32\" "
             u"(ByVal ms As Long)"}));
  EXPECT_EQ(routine.DescShort(), u"Waits. Declare Sub is the statement below.");
  EXPECT_EQ(routine.DescLong(), u"Sleeps a while.");
  // Parameters are numbered from 1. Param(0) is an empty entry, and Param(2), past the only
  // parameter, raises subscript out of range.
  ASSERT_EQ(routine.ParamCount(), 1);
  EXPECT_EQ(routine.Param(1).PName(), u"ms");
  EXPECT_EQ(routine.Param(1).PDesc(), u"how long @ most");
  EXPECT_EQ(routine.Param(0).PName(), u"");
  EXPECT_EQ(testing::ErrorNumber([&] { routine.Param(2); }), common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(routine.Returns(), u"nothing");
  EXPECT_EQ(routine.Name(), u"Sleep");
  EXPECT_EQ(routine.Expose(), u"Public");
  EXPECT_EQ(routine.ProcDef(), u"Public Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)");

  // Empty input leaves the statement, the comments and the parameter count all empty.
  QmExternDef empty;
  empty.CommentsAndProcDef(u"");
  EXPECT_EQ(empty.ProcDef(), u"");
  EXPECT_EQ(empty.Comments(), u"");
  EXPECT_EQ(empty.ParamCount(), 0);

  QmExternDef bare;
  // A leading line break with no comment lines before it gives no comments or description, but the
  // statement after it is still parsed.
  bare.CommentsAndProcDef(u"\r\nDeclare Function F Lib \"x\" () As Long");
  EXPECT_EQ(bare.Comments(), u"");
  EXPECT_EQ(bare.DescShort(), u"");
  EXPECT_EQ(bare.ParamCount(), 0);
  EXPECT_EQ(bare.Name(), u"F");
}

}  // namespace
}  // namespace duzadediv6
