/*
 * Tests for QmHTML, which writes a page one line at a time, each line ending in CRLF and indented
 * by one tab per Level. Tags that open push the level and tags that close pop it, never below
 * zero. The file path joins base and Name, and names that leave the folder are refused. Text is
 * written in the active code page, with numeric references for characters it lacks. A page
 * replaces the old file only when it is closed, and failures surface as AutomationError numbers.
 */
#include "publish/qm_html.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/codepage.h"
#include "common/error.h"
#include "page_test_support.h"
#include "publish/html_text.h"

namespace duzadediv6 {
namespace {

using common::Variant;
using testing::OpenPage;
using testing::ReadBytes;
using testing::TempFolder;

// Returns the number of the AutomationError thrown, or 0 when action completes. Exceptions of
// other types propagate.
std::int32_t ErrorNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const common::AutomationError& error) {
    return error.number();
  }
  return 0;
}

// The standard frame writes its nine lines with no indentation and leaves Level at 0.
TEST(QmHTML, StandardFrameAloneIsNineLinesAtLevelZero) {
  TempFolder folder;
  QmHTML html;
  html.base(folder.text());
  html.Name(u"x.htm");
  html.StandardOpen(u"Form frmMain");
  html.StandardClose();
  EXPECT_EQ(ReadBytes(folder.path() / "x.htm"),
            "<html>\r\n<head>\r\n<title>Form frmMain</title>\r\n</head>\r\n<body>\r\n"
            "<font face=\"Arial\">\r\n</font>\r\n</body>\r\n</html>\r\n");
  EXPECT_EQ(html.Level(), 0);
}

// One case: a label, the calls to make, the exact bytes expected between the page's own frame, and
// the Level expected after.
struct LineCase {
  const char* what;
  std::function<void(QmHTML&)> write;
  std::string lines;
  std::int16_t levelAfter;
};

TEST(QmHTML, EachOperationWritesItsLine) {
  // The elements mix strings and an integer; the integer is written as its decimal text.
  const std::vector<Variant> three{u"a", std::int32_t{2}, u"c"};
  // Cases that open without closing (table, cell, plain ordered list) end at level 1. FontGrow(0)
  // writes nothing. TblColOpen puts a space before its attributes, so " colspan=2" yields two
  // spaces. ListAddItems skips position 0 while AddList writes every element. CenterClose writes
  // "</Center>".
  const std::vector<LineCase> cases{
      {"text verbatim", [](QmHTML& h) { h.AddText(u"a < b & c > d"); }, "a < b & c > d\r\n", 0},
      {"line", [](QmHTML& h) { h.AddLine(u"x"); }, "x<br>\r\n", 0},
      {"br and hr", [](QmHTML& h) { h.AddBr(); h.AddHr(); }, "<br>\r\n<hr>\r\n", 0},
      {"comment", [](QmHTML& h) { h.AddComment(u"note"); }, "<!--note-->\r\n", 0},
      {"block quoted", [](QmHTML& h) { h.AddBlockQuoted(u"q"); },
       "<blockquote>q</blockquote>\r\n", 0},
      {"title", [](QmHTML& h) { h.AddTitle(u"T"); }, "<title>T</title>\r\n", 0},
      {"font grow 0", [](QmHTML& h) { h.FontGrow(0); }, "", 0},
      {"font grow -2", [](QmHTML& h) { h.FontGrow(-2); }, "<font size=-2>\r\n", 0},
      {"font grow 3", [](QmHTML& h) { h.FontGrow(3); }, "<font size=+3>\r\n", 0},
      {"font open and close keep the level",
       [](QmHTML& h) { h.FontOpen(u"face=\"Arial\""); h.AddText(u"x"); h.FontClose(); },
       "<font face=\"Arial\">\r\nx\r\n</font>\r\n", 0},
      {"center", [](QmHTML& h) { h.CenterOpen(); h.CenterClose(); },
       "<center>\r\n</Center>\r\n", 0},
      {"paragraph", [](QmHTML& h) { h.ParOpen(); h.AddText(u"x"); h.ParClose(); },
       "<p>\r\n\tx\r\n</p>\r\n", 0},
      {"small and quote",
       [](QmHTML& h) { h.BlockQuoteOpen(); h.SmallOpen(); h.SmallClose(); h.BlockQuoteClose(); },
       "<blockquote>\r\n\t<small>\r\n\t</small>\r\n</blockquote>\r\n", 0},
      {"table without attributes", [](QmHTML& h) { h.TblOpen(); }, "<table>\r\n", 1},
      {"table with empty attributes", [](QmHTML& h) { h.TblOpen(u""); }, "<table >\r\n", 1},
      {"cell with attributes", [](QmHTML& h) { h.TblColOpen(u" colspan=2"); },
       "<td  colspan=2>\r\n", 1},
      {"cells from every element",
       [&](QmHTML& h) { h.TblColAdd(three); }, "<td>a</td>\r\n<td>2</td>\r\n<td>c</td>\r\n", 0},
      {"row of cells", [&](QmHTML& h) { h.TblRowAdd(three); },
       "<tr>\r\n\t<td>a</td>\r\n\t<td>2</td>\r\n\t<td>c</td>\r\n</tr>\r\n", 0},
      {"list items skip position 0", [&](QmHTML& h) { h.ListAddItems(three); },
       "<li>2\r\n<li>c\r\n", 0},
      {"unordered list ignores start and type",
       [](QmHTML& h) { h.ListOpen(false, std::int16_t{3}, u"A"); h.ListClose(false); },
       "<ul>\r\n</ul>\r\n", 0},
      {"ordered list with start and type",
       [](QmHTML& h) { h.ListOpen(true, std::int16_t{3}, u"A"); h.ListClose(true); },
       "<ol start=3 type=\"A\">\r\n</ol>\r\n", 0},
      {"ordered list plain", [](QmHTML& h) { h.ListOpen(true); }, "<ol>\r\n", 1},
      {"list of items", [&](QmHTML& h) { h.AddList(false, three); },
       "<ul>\r\n\t<li>a\r\n\t<li>2\r\n\t<li>c\r\n</ul>\r\n", 0},
      {"begin tag without indent", [](QmHTML& h) { h.BeginTag(u"h2", false); }, "<h2>\r\n", 0},
      {"closing at level 0 stays at 0",
       [](QmHTML& h) { h.IndentPop(); h.ParClose(); h.EndTag(u"x"); }, "</p>\r\n</x>\r\n", 0},
      {"anchors write nothing",
       [](QmHTML& h) {
         // The anchor helpers only return strings; they write nothing to the page.
         EXPECT_EQ(h.AnchorText(u"Run", u"#Run"), u"<a href=\"#Run\">Run</a>");
         EXPECT_EQ(h.AnchorTarget(u"cHead", u"evtVar_CHEAD"),
                   u"<a Name=\"evtVar_CHEAD\">cHead</a>");
       },
       "", 0},
  };
  // Each case gets a fresh page, so no level carries over from one case to the next.
  for (const auto& c : cases) {
    OpenPage page;
    c.write(page.html);
    EXPECT_EQ(page.html.Level(), c.levelAfter) << c.what;
    EXPECT_EQ(page.Finish(), c.lines) << c.what;
  }
}

// The table opens at level 0, the row at one tab, the cell at two and its text at three; each
// close steps back by one.
TEST(QmHTML, TableRowsNestOneTabPerLevel) {
  OpenPage page;
  auto& h = page.html;
  h.TblOpen();
  h.TblRowOpen(u"bgcolor=\"#CCCCFF\"");
  h.TblColOpen();
  h.AddText(u"a");
  h.TblColClose();
  h.TblRowClose();
  h.TblClose();
  EXPECT_EQ(h.Level(), 0);
  EXPECT_EQ(page.Finish(),
            "<table>\r\n\t<tr bgcolor=\"#CCCCFF\">\r\n\t\t<td>\r\n\t\t\ta\r\n\t\t</td>\r\n"
            "\t</tr>\r\n</table>\r\n");
}

// é becomes the byte 0xE9 and € the byte 0x80.
TEST(QmHTML, TextIsWrittenInTheActiveCodePage) {
  OpenPage page;
  page.html.AddText(u"caf\u00E9 \u20AC ?");
  EXPECT_EQ(page.Finish(), "caf\xE9 \x80 ?\r\n");
}

// A missing character becomes &# plus its code point in decimal, for example U+590D gives &#22797.
// A surrogate pair is combined first (U+1F600 gives 128512), and a lone surrogate is written as
// its own value.
TEST(QmHTML, CharactersTheCodePageLacksBecomeNumericReferences) {
  OpenPage page;
  page.html.AddText(u"/home/\u590D\u4EF6/\u0416?");
  page.html.AddText(u"\U0001F600 and a lone \xD800 half");
  EXPECT_EQ(page.Finish(), "/home/&#22797;&#20214;/&#1046;?\r\n&#128512; and a lone &#55296; half\r\n");
}

// Surrounding spaces and a trailing slash are stripped before the name is joined on, but base()
// still returns the text as it was given.
TEST(QmHTML, PathIsComposedFromTheTrimmedBase) {
  TempFolder folder;
  for (const auto& base : {u"  " + folder.text() + u"  ", folder.text() + u"/"}) {
    QmHTML html;
    html.base(base);
    html.Name(u"x.htm");
    html.DocOpen();
    html.DocClose();
    EXPECT_EQ(html.FqName(), folder.text() + u"/x.htm");
    EXPECT_EQ(html.base(), base);
  }
}

// Opening in a missing folder fails with kPathNotFound and does not create the folder. Writing to
// the page that never opened then fails with kBadFileName.
TEST(QmHTML, OpeningFailsWithTheFileSystemsError) {
  TempFolder folder;
  QmHTML html;
  html.base(folder.text() + u"/missing");
  html.Name(u"x.htm");
  EXPECT_EQ(ErrorNumber([&] { html.StandardOpen(u"t"); }), common::vb::kPathNotFound);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
  EXPECT_EQ(ErrorNumber([&] { html.AddText(u"x"); }), common::vb::kBadFileName);
}

// Refused names include parent steps, either kind of separator, control characters, the empty
// name, ".", ".." anywhere in the name, and a drive-style colon. Each error message contains the
// name, and nothing is created in either folder.
TEST(QmHTML, NamesOutsideTheFolderAreRefused) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "out");
  for (const auto* name : {u"../x.htm", u"sub/x.htm", u"..\\x.htm", u"a\x01.htm", u"", u".",
                           u"a..b.htm", u"c:x.htm"}) {
    QmHTML html;
    html.base(folder.text() + u"/out");
    html.Name(name);
    try {
      html.DocOpen();
      ADD_FAILURE() << "accepted " << common::toUtf8(name);
    } catch (const common::AutomationError& error) {
      EXPECT_EQ(error.number(), common::vb::kBadFileName);
      EXPECT_NE(error.description().find(name), std::u16string::npos);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "out"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A symbolic link in the page's place is refused with kPathFileAccess, and its target is left
// unchanged.
TEST(QmHTML, ALinkInThePagesPlaceIsNotFollowed) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "out");
  std::ofstream(folder.path() / "target.txt") << "keep";
  std::filesystem::create_symlink(folder.path() / "target.txt", folder.path() / "out" / "x.htm");
  QmHTML html;
  html.base(folder.text() + u"/out");
  html.Name(u"x.htm");
  EXPECT_EQ(ErrorNumber([&] { html.DocOpen(); }), common::vb::kPathFileAccess);
  EXPECT_EQ(ReadBytes(folder.path() / "target.txt"), "keep");
}

// After DocClose, any further write and a second close fail with kBadFileName. The file keeps only
// the two lines written between open and close.
TEST(QmHTML, WritingAfterCloseIsABadFileNumber) {
  TempFolder folder;
  QmHTML html;
  html.base(folder.text());
  html.Name(u"x.htm");
  html.DocOpen();
  html.DocClose();
  EXPECT_EQ(ErrorNumber([&] { html.AddHr(); }), common::vb::kBadFileName);
  EXPECT_EQ(ErrorNumber([&] { html.DocClose(); }), common::vb::kBadFileName);
  EXPECT_EQ(ReadBytes(folder.path() / "x.htm"), "<html>\r\n</html>\r\n");
}

// The shorter second page replaces the longer first one completely, with no leftover bytes.
TEST(QmHTML, ReopeningReplacesThePage) {
  TempFolder folder;
  for (const auto* text : {u"first, longer", u"second"}) {
    QmHTML html;
    html.base(folder.text());
    html.Name(u"x.htm");
    html.DocOpen();
    html.AddText(text);
    html.DocClose();
  }
  EXPECT_EQ(ReadBytes(folder.path() / "x.htm"), "<html>\r\nsecond\r\n</html>\r\n");
}

// A writer destroyed without closing leaves the old file as it was, and no second file remains in
// the folder.
TEST(QmHTML, APageLeftUnclosedKeepsTheOldOne) {
  TempFolder folder;
  std::ofstream(folder.path() / "x.htm") << "old page";
  {
    QmHTML html;
    html.base(folder.text());
    html.Name(u"x.htm");
    html.StandardOpen(u"new");
    html.AddText(u"never finished");
  }
  EXPECT_EQ(ReadBytes(folder.path() / "x.htm"), "old page");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A folder with the page's name is refused with kPathFileAccess and left empty.
TEST(QmHTML, AFolderInThePagesPlaceIsRefused) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "x.htm");
  QmHTML html;
  html.base(folder.text());
  html.Name(u"x.htm");
  EXPECT_EQ(ErrorNumber([&] { html.DocOpen(); }), common::vb::kPathFileAccess);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "x.htm"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Level stops at 32767: one more push fails with kOverflow and leaves the level unchanged.
TEST(QmHTML, LevelStopsAtItsLimit) {
  QmHTML html;
  for (int i = 0; i < 32767; ++i) html.IndentPush();
  EXPECT_EQ(ErrorNumber([&] { html.IndentPush(); }), common::vb::kOverflow);
  EXPECT_EQ(html.Level(), 32767);
}

// RepeatText gives an empty string for a count of zero or below.
TEST(HtmlText, WrapAndRepeat) {
  EXPECT_EQ(WrapTag(u"Center", u"Type"), u"<Center>Type</Center>");
  EXPECT_EQ(WrapTag(u"code", u""), u"<code></code>");
  EXPECT_EQ(RepeatText(3, u"&nbsp;"), u"&nbsp;&nbsp;&nbsp;");
  EXPECT_EQ(RepeatText(0, u"x"), u"");
  EXPECT_EQ(RepeatText(-1, u"x"), u"");
}

}  // namespace
}  // namespace duzadediv6
