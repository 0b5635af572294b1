/*
 * Tests the helpers that turn Visual Basic source bytes into lines, statements and setting values.
 * The helpers covered are line splitting, code-page decoding, binary detection, line
 * classification, statement splitting and value parsing. Most tests run a table of cases and
 * stream a size or title, so a failing case can be told apart.
 */
#include "vb_syntax.h"

#include <gtest/gtest.h>

#include "file_text.h"

namespace vbide {
namespace {

using Lines = std::vector<std::u16string>;
using Views = std::vector<std::u16string_view>;

// CR, LF and CRLF each end one line, so "a\n\rb" holds two endings and an empty middle line, while
// CRLF counts once. A final ending adds no empty line, and empty text gives no lines.
TEST(SplitLines, EveryLineEndEndsALineAndAFinalOneAddsNone) {
  struct Case {
    std::u16string text;
    Views lines;
  };
  const Case cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\nb\r\n", {u"a", u"b"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\rb\r", {u"a", u"b"}},
      {u"a\r\n\r\nb", {u"a", u"", u"b"}},
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
      {u"\r\n", {u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text.size();
}

TEST(DecodeLines, UsesTheCodePageAndDropsAByteOrderMark) {
  // The leading byte order mark is gone from the result even though a single-byte code page is
  // named.
  EXPECT_EQ(DecodeLines("\xEF\xBB\xBFOption\r\n' caf\xE9", 1252),
            (Lines{u"Option", u"' caf\u00E9"}));
  // The same bytes decode by the code page passed in, not by a fixed one.
  EXPECT_EQ(DecodeLines("' \xC4\xE0", 1251), (Lines{u"' \u0414\u0430"}));
}

// A NUL makes a file binary when it falls in the first kilobyte or the first line; trailing NUL
// padding is tolerated unless it is all there is.
TEST(HoldsBinary, OnlyABeginningThatIsNotTextMakesAFileBinary) {
  using namespace std::string_literals;
  const std::string code = "Attribute VB_Name = \"C\"\r\nFunction F()\r\nEnd Function\r\n";
  // The 2000 filler bytes push whatever is appended past the first kilobyte.
  const std::string longCode = code + std::string(2000, 'x') + "\r\n";
  const struct {
    const char* title;
    std::string bytes;
    bool binary;
  } cases[] = {
      {"an empty file", "", false},
      {"plain source", code, false},
      {"NUL padding after the last line", code + std::string(300, '\0'), false},
      {"NUL padding on the last line", code.substr(0, code.size() - 2) + std::string(9, '\0'), false},
      {"a NUL in a line past the header", longCode + "' a\0b\r\n"s, false},
      {"an executable", "MZ\x90\0\3\0\0\0"s, true},
      {"an image: its NUL comes in the third line", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, true},
      {"a NUL within the first kilobyte", code + "' a\0b\r\n"s, true},
      {"a NUL in a first line longer than a kilobyte", std::string(2000, 'x') + "\0\r\n"s, true},
      {"nothing but NULs", std::string(16, '\0'), true},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsBinary(c.bytes), c.binary) << c.title;
}

TEST(VbSyntax, CommentsContinuationsAndAttributes) {
  EXPECT_TRUE(IsCommentLine(u"  ' note"));
  EXPECT_TRUE(IsCommentLine(u"\tRem note"));
  EXPECT_TRUE(IsCommentLine(u"REM"));
  EXPECT_FALSE(IsCommentLine(u"Remove x"));
  EXPECT_FALSE(IsCommentLine(u"x = 1 ' note"));

  EXPECT_TRUE(IsContinued(u"Sub A(x, _"));
  EXPECT_TRUE(IsContinued(u"Sub A(x, _  \t"));
  EXPECT_TRUE(IsContinued(u"_"));
  EXPECT_FALSE(IsContinued(u"x = my_"));
  EXPECT_FALSE(IsContinued(u"x = 1"));

  EXPECT_TRUE(IsAttributeLine(u"Attribute VB_Name = \"m\""));
  EXPECT_TRUE(IsAttributeLine(u"  attribute Value.VB_UserMemId = 0"));
  EXPECT_FALSE(IsAttributeLine(u"Attributes = 1"));
  EXPECT_FALSE(IsAttributeLine(u"Attribute"));
}

// Text inside double quotes hides colons, apostrophes and Rem. A Rem statement ends the line but
// leaves an empty statement after the colon.
TEST(VbSyntax, StatementsStopAtCommentsAndSplitAtColonsOutsideText) {
  struct Case {
    std::u16string_view line;
    Views statements;
  };
  const Case cases[] = {
      {u"a = 1: End Sub", {u"a = 1", u"End Sub"}},
      {u"s = \"x: 'y\" ' z: End Sub", {u"s = \"x: 'y\""}},
      {u"a: Rem b: End Sub", {u"a", u""}},
      {u"a:   Rem b", {u"a", u""}},
      {u"  Remark = 1", {u"Remark = 1"}},
      {u"x = \"  Rem \": y", {u"x = \"  Rem \"", u"y"}},
  };
  // One vector for all lines, as the loader uses it: nothing stays behind.
  Views statements{u"left over"};
  // Each call must replace the vector's contents; the stale entry would otherwise fail the first
  // case.
  for (const auto& c : cases) {
    SplitStatements(c.line, statements);
    EXPECT_EQ(statements, c.statements) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(VbSyntax, SettingValues) {
  using common::Variant;
  struct Case {
    std::u16string text;
    Variant value;
  };
  // Doubled quotes collapse and trailing ' comments drop. &H values keep their 32-bit pattern, so
  // 0x8000000F turns negative. Integers beyond 32 bits become doubles, and unrecognised tokens
  // stay text.
  const Case cases[] = {
      {u"\"Main \"\"window\"\"\"", Variant(u"Main \"window\"")},
      {u"  3  'Windows Default", Variant(std::int32_t{3})},
      {u"-1  'True", Variant(std::int32_t{-1})},
      {u"&H8000000F&", Variant(static_cast<std::int32_t>(0x8000000F))},
      {u"&HFF", Variant(std::int32_t{255})},
      {u"8.25", Variant(8.25)},
      {u"^O", Variant(u"^O")},
      {u"\"ctlGauge.ctx\":0000", Variant(u"ctlGauge.ctx")},
      {u"99999999999", Variant(99999999999.0)},
      {u"{0713E8C6-850A-101B-AFC0-4210102A8DA7}", Variant(u"{0713E8C6-850A-101B-AFC0-4210102A8DA7}")},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSettingValue(c.text), c.value) << c.text.size();

  // True/False match in any case, -1 and 0 also count, and anything else returns the given
  // default.
  EXPECT_TRUE(ParseBoolean(u"True", false));
  EXPECT_FALSE(ParseBoolean(u"false", true));
  EXPECT_TRUE(ParseBoolean(u"-1", false));
  EXPECT_FALSE(ParseBoolean(u"0", true));
  EXPECT_TRUE(ParseBoolean(u"maybe", true));
}

}  // namespace
}  // namespace vbide
