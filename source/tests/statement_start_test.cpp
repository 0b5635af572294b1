// Where a statement starts, for the declarations that the patterns find.
#include "statement_start.h"

#include <gtest/gtest.h>

#include <string>

namespace duzadediv6 {
namespace {

// The "|" is removed and the test asks whether a statement starts at its offset. One does at the
// start of the text or of a line after blanks, and after a colon outside strings. One does not
// inside a string, a comment, a "Rem" statement or a word, or on a line joined to the previous one
// by a blank and "_". Inside a comment, a "_" without a blank before it does not join the next
// line.
TEST(StatementStarts, TheWordAtTheMarker) {
  // "|" marks the offset asked about; it is removed before asking.
  const struct {
    std::u16string text;
    bool starts;
  } cases[] = {
      {u"|Dim a", true},
      {u"x = 1\r\n  \t|Dim a", true},
      {u"x = 1\n|Dim a", true},
      {u"Dim a As Long: |Dim b", true},
      {u"Label1: |Dim b", true},
      {u"x = \"a: b\" : |Dim c", true},
      {u"x = \"say \"\"hi\"\": \" |Dim c", false},
      {u"x = \"a: |Dim s\"", false},
      {u"' under the GNU General |Public License;", false},
      {u"x = 1 ' note: |Dim c", false},
      {u"Rem |Dim r", false},
      {u"rem: |Dim r", false},
      {u"Remark: |Dim r", true},
      {u"Re|Dim q(5)", false},
      {u"|Public _\r\n    Declare Sub S Lib \"k\" ()", true},
      {u"Public _\r\n    |Declare Sub S Lib \"k\" ()", false},
      {u"' comment _\r\n|Dim hidden", false},
      {u"x = 1 _\r\n  + 2: |Dim y", true},
      {u"Option Explicit\r\n' a\r\n|Public p", true},
      {u"x = \"a _\"\r\n|Dim s", true},
      {u"x = a_b _\r\n  + 1: |Dim z", true},
      {u"x = y _\r\n|Dim w", false},
      {u"x = y_\r\n|Dim w", true},
      {u"x = 1: Rem |Dim r", false},
      {u"' text then blanks _  \t\r\n|Dim hidden", false},
      {u"' text_\r\n|Dim shown", true},
  };
  for (const auto& c : cases) {
    const auto marker = c.text.find(u'|');
    // The marker's offset in the original text is also its offset in the stripped text, because
    // removing "|" shifts only the characters after it.
    const auto text = c.text.substr(0, marker) + c.text.substr(marker + 1);
    EXPECT_EQ(StatementStarts(text).At(marker), c.starts)
        << std::string(c.text.begin(), c.text.end());
  }
}

// One StatementStarts object is asked about every offset in rising order, including the offset
// equal to the size. It must agree with a fresh object built for each offset, so an answer never
// depends on the questions asked before it.
TEST(StatementStarts, QuestionsInOrderOverOneTextAnswerAsAlone) {
  const std::u16string text =
      u"Dim a: x = \"b: Dim c\" ' d: Dim e _\r\n  Dim f\r\nRem g\r\n  h = 1 _\r\n  : Dim i\r\nDim j";
  StatementStarts starts(text);
  for (std::size_t offset = 0; offset <= text.size(); ++offset)
    EXPECT_EQ(starts.At(offset), StatementStarts(text).At(offset)) << offset;
}

// StatementInMatch skips leading line breaks, blanks and documentation lines: 4 skips "\r\n  ",
// and 28 is 12 for "'** Waits.\r\n", 14 for the "@param" line and 2 for the blank line. Text that
// is only comment lines gives its full length.
TEST(StatementInMatch, SkipsTheDocumentationBlockAndTheBlanksAfterIt) {
  EXPECT_EQ(StatementInMatch(u"Declare Sub S Lib \"k\" ()"), 0u);
  EXPECT_EQ(StatementInMatch(u"\r\n  Private Declare Sub S"), 4u);
  EXPECT_EQ(StatementInMatch(u"'** Waits.\r\n'* @param ms\r\n\r\nPrivate Declare Sub S"), 28u);
  const std::u16string commentsOnly = u"'** a\r\n'*   Private Declare Sub S Lib \"k\" ()";
  EXPECT_EQ(StatementInMatch(commentsOnly), commentsOnly.size());
}

}  // namespace
}  // namespace duzadediv6
