// Every source pattern compiles and finds what it is meant to find.
#include <gtest/gtest.h>

#include <vector>

#include "common/text.h"
#include "duvidiv/duvidiv.h"
#include "source/pattern_texts.h"

namespace duzadediv6 {
namespace {

// AllMatches compiles the text PatternText gives for rx into a new regex, then collects the match
// from FindFirst and from each FindNext until one returns false, so an empty vector means the
// pattern found nothing in the subject.
std::vector<std::u16string> AllMatches(Rx rx, std::u16string_view subject) {
  auto re = duvidiv::NewRegex();
  re->Pattern(PatternText(rx));
  std::vector<std::u16string> found;
  for (bool ok = re->FindFirst(subject); ok; ok = re->FindNext()) found.push_back(re->MatchString());
  return found;
}

using Matches = std::vector<std::u16string>;

// Setting each entry of kSourcePatterns must not throw, and Pattern() must read the same text
// back; the entry's name labels the failure.
TEST(SourcePatterns, EveryPatternCompiles) {
  for (const auto& p : kSourcePatterns) {
    auto re = duvidiv::NewRegex();
    EXPECT_NO_THROW(re->Pattern(p.text)) << common::toUtf8(p.name);
    EXPECT_EQ(re->Pattern(), p.text);
  }
}

TEST(SourcePatterns, EachFindsWhatItDescribes) {
  // Each case lists every expected match in order. The cases show that the tag patterns run up to
  // the next tag and leave "@@" inside the text. A comment block needs a "'**" line, at least one
  // more comment line and a code line after it. SubDefRx rejects "Static" and "Function".
  // ConstDeclRx stops at a comment or at a colon outside quotes, follows " _" line joins and skips
  // indented lines. ConstHeadRx wants a single space before "Const".
  struct Case {
    Rx rx;
    std::u16string_view subject;
    Matches matches;
  } cases[] = {
      {Rx::ShortDescRx, u"Adds two @@ numbers. @param a first", {u"Adds two @@ numbers. "}},
      {Rx::ShortDescRx, u"Gr\u00f6\u00dfe der Datei.", {u"Gr\u00f6\u00dfe der Datei."}},
      {Rx::ShortDescRx, u"@author x", {}},
      {Rx::DescribeTagRx, u"x @describe Long text @@ here @author me", {u"@describe Long text @@ here "}},
      {Rx::DescribeTagRx, u"@describe: no blank", {}},
      {Rx::ParamTagRx, u"a @param x first @param y second", {u"@param x first ", u"@param y second"}},
      {Rx::AuthorTagRx, u"@author Tools group @Author Other", {u"@author Tools group "}},
      {Rx::CopyrightTagRx, u"@copyright 2000 Tools", {u"@copyright 2000 Tools"}},
      {Rx::NoteTagRx, u"@note not thread safe", {u"@note not thread safe"}},
      {Rx::RevisedTagRx, u"@revised 2000-11-02 first @revised 2000-11-20 second",
       {u"@revised 2000-11-02 first ", u"@revised 2000-11-20 second"}},
      {Rx::ReturnsTagRx, u"@returns the sum", {u"@returns the sum"}},
      {Rx::CommentBlockRx, u"Option Explicit\r\n'** Adds.\r\n' more\r\n'* @author x\r\n' plain\r\nDim a",
       {u"'** Adds.\r\n' more\r\n'* @author x"}},
      {Rx::CommentBlockRx, u"'** alone\r\nDim a", {}},
      {Rx::CommentBlockRx, u"'** first\r\n' second\r\n' third", {}},
      {Rx::CommentMarkerRx, u"'** Title  \r\n'*", {u"'** ", u"  ", u"'*"}},
      {Rx::ImplementsRx, u"Implements IFoo\r\n  Implements IBar\r\nx: Implements Lib.IBaz 'c",
       {u"Implements IFoo", u": Implements Lib.IBaz"}},
      {Rx::TrailingIdentRx, u": Implements Lib.IBaz", {u"IBaz"}},
      {Rx::ScopeLeadRx, u"  Public Sub X()", {u"  Public"}},
      {Rx::ScopeWordRx, u"  Public", {u"Public"}},
      {Rx::SubDefRx, u"Public Sub X()", {u"Public Sub"}},
      {Rx::SubDefRx, u"Public Static Sub X()", {}},
      {Rx::SubDefRx, u"Private Function S()", {}},
      {Rx::ContinuationRx, u"Sub X(a As Long, _  ", {u" _  "}},
      {Rx::ConstDeclRx,
       u"Const X = 1\r\nPublic  Const Y = 2 ' c\r\nPrivate Const Z = \"a:b\" & \"c\"\r\n  Const W = 3",
       {u"Const X = 1", u"Public  Const Y = 2 ", u"Private Const Z = \"a:b\" & \"c\""}},
      {Rx::ConstDeclRx, u"Const L = 1 + _\r\n  2: Dim a", {u"Const L = 1 + _\r\n  2"}},
      {Rx::ConstHeadRx, u"Public Const X = 1", {u"Public Const "}},
      {Rx::ConstHeadRx, u"Public  Const X = 1", {}},
      {Rx::AsTypeRx, u"Const K As My_Type = 5", {u"As My"}},
      {Rx::WordRx, u"  first second", {u"first", u"second"}},
      {Rx::LastWordRx, u"a b  last", {u"last"}},
      {Rx::ValueLeadRx, u" = 5", {u" = "}},
      {Rx::LineJoinRx, u"a _\r\n   b", {u" _\r\n   "}},
      {Rx::VarDeclRx, u"Dim a As Long, b As String", {u"Dim a As Long, b As String"}},
      {Rx::VarDeclRx, u"Private mX As Long, mY As Long ' note", {u"Private mX As Long, mY As Long"}},
      {Rx::VarDeclRx, u"Public WithEvents Btn As Widget\r\nGlobal g: Dim h",
       {u"Public WithEvents Btn As Widget", u"Global g", u"Dim h"}},
      {Rx::VarItemRx, u"a As Long, b As String", {u"a As Long", u"b As String"}},
      {Rx::VarScopeRx, u"Dim   x", {u"Dim   "}},
      {Rx::VarNameRx, u"  name As Long", {u"name", u"As", u"Long"}},
      {Rx::AsClauseRx, u"x As New Widget", {u" As New "}},
      {Rx::WithEventsRx, u"WithEvents Btn As Widget", {u"WithEvents "}},
      {Rx::DeclareBlockRx,
       u"'** Beeps.\r\n'* @returns nothing\r\nPrivate Declare Function Beep Lib \"kernel32\" "
       u"(ByVal a As Long) As Long\r\nDim x",
       {u"'** Beeps.\r\n'* @returns nothing\r\nPrivate Declare Function Beep Lib \"kernel32\" "
        u"(ByVal a As Long) As Long"}},
      {Rx::DeclareRx, u"Public Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long) ' wait",
       {u"Public Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long) ' wait"}},
      {Rx::DeclareNameRx, u"Declare Function GetTickCount Lib \"kernel32\" () As Long", {u"GetTickCount"}},
      {Rx::QuotedRx, u"Lib \"kernel32\" Alias \"GetTickCountA\" \"\"",
       {u"\"kernel32\"", u"\"GetTickCountA\""}},
      {Rx::TagWordRx, u"@param x see @@home", {u"@param", u"@@home"}},
      {Rx::TrimRx, u"  a b  ", {u"  ", u"  "}},
      {Rx::FirstWordRx, u"word rest", {u"word"}},
      {Rx::LineBreakRx, u"a \r\n\r\n  b", {u" \r\n\r\n  "}},
      {Rx::EscapedAtRx, u"@@@", {u"@@"}},
  };
  // The cast assumes each Rx value is the index of its own entry in kSourcePatterns; the entry's
  // name and the subject label a failing case.
  for (const auto& c : cases)
    EXPECT_EQ(AllMatches(c.rx, c.subject), c.matches)
        << common::toUtf8(kSourcePatterns[static_cast<std::size_t>(c.rx)].name) << " on "
        << common::toUtf8(c.subject);
}

}  // namespace
}  // namespace duzadediv6
