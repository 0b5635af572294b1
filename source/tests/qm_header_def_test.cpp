// The declarations section of a component: its documentation header, its
// module-level declarations and the progress messages of one extraction.
#include "source/qm_header_def.h"

#include <algorithm>
#include <vector>

#include "source_test_support.h"

namespace duzadediv6 {
namespace {

using testing::Lines;
using testing::Utf8;
using Texts = std::vector<std::u16string>;

// The fixture keeps one header record and the messages it reported. The handler is set before
// Definition, because the messages are sent while Definition runs.
class QmHeaderDefTest : public testing::PatternSetTest {
 protected:
  // Sets the definition, recording the progress messages.
  void Extract(std::u16string_view definition) {
    header.OnStateChanged([this](const std::u16string& msg) { messages.push_back(msg); });
    header.Definition(definition);
  }

  QmHeaderDef header;
  Texts messages;
};

// Entries 1 to count of a numbered list.
template <class At>
Texts Numbered(std::int16_t count, At at) {
  // Entries are fetched from 1 up to count; a count of 0 gives an empty list.
  Texts list;
  for (std::int16_t i = 1; i <= count; ++i) list.push_back(at(i));
  return list;
}
Texts Authors(const QmHeaderDef& h) {
  return Numbered(h.AuthorsCount(), [&](std::int16_t i) { return h.Author(i); });
}
Texts Revisions(const QmHeaderDef& h) {
  return Numbered(h.RevisedCount(), [&](std::int16_t i) { return h.Revised(i); });
}
Texts Notes(const QmHeaderDef& h) {
  return Numbered(h.NotesCount(), [&](std::int16_t i) { return h.Notes(i); });
}
// Lists the names in the collection's own order.
Texts Items(const common::KeyedCollection<std::u16string>& names) {
  Texts list;
  for (const auto& name : names) list.push_back(name);
  return list;
}

// The short description keeps one trailing blank when a tag follows on the next line, as
// "documents. " shows here. The long description joins its continued lines and turns "@@" into
// "@".
TEST_F(QmHeaderDefTest, EightLineHeaderBlock) {
  Extract(Lines({u"Option Explicit", u"'** Keeps the list of open documents.",
                 u"'*  @describe Tracks every document that the",
                 u"'*  user opens and closes. @@ marks stay.", u"'*  @author Tools group",
                 u"'*  @revised 2000-11-02 first release", u"'*  @revised 2000-11-20 sorting added",
                 u"'*  @note not thread safe", u"'*", u"", u"Private mDocs As Collection"}));
  EXPECT_EQ(header.DescShort(), u"Keeps the list of open documents. ");
  EXPECT_EQ(header.DescLong(),
            u"Tracks every document that the user opens and closes. @ marks stay.");
  EXPECT_EQ(Authors(header), Texts{u"Tools group"});
  // Both @revised entries are kept, in the order they appear.
  EXPECT_EQ(Revisions(header), (Texts{u"2000-11-02 first release", u"2000-11-20 sorting added"}));
  EXPECT_EQ(Notes(header), Texts{u"not thread safe"});
  EXPECT_EQ(header.Copyright(), u"");
  // Index 0 gives an empty text rather than an error. Index 2 with one author, and -1, raise
  // subscript out of range with kErrorSource as the source.
  EXPECT_EQ(header.Author(0), u"");
  std::u16string source;
  EXPECT_EQ(testing::ErrorNumber([&] { header.Author(2); }, &source),
            common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(source, kErrorSource);
  EXPECT_EQ(testing::ErrorNumber([&] { header.Revised(-1); }), common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(testing::ErrorNumber([&] { header.Notes(2); }), common::vb::kSubscriptOutOfRange);
}

// "@Author" and "@author:" are not author tags, yet the short description still stops before
// "@Author", giving "Only ". With two @describe tags, only the first one supplies the long
// description.
TEST_F(QmHeaderDefTest, HeaderTexts) {
  struct Case {
    std::u16string definition;
    std::u16string_view descShort, descLong, copyright;
    Texts authors;
  } cases[] = {
      {Lines({u"'** Formats dates.", u"'* @author Tools group"}),
       u"Formats dates. ",
       u"",
       u"",
       {u"Tools group"}},
      {Lines({u"'** @describe Starts with a tag.", u"'*"}), u"", u"Starts with a tag.", u"", {}},
      {Lines({u"'** x", u"'* @describe one", u"'*   two", u"'*   three", u"'* @describe again"}),
       u"x ",
       u"one two three",
       u"",
       {}},
      {Lines({u"'** Only @Author and @author: are no authors.", u"'* @copyright 2000 @@ Tools"}),
       u"Only ",
       u"",
       u"2000 @ Tools",
       {}},
      {Lines({u"'** Gr\u00f6\u00dfe der Datei.", u"'* @author J\u00fcrgen M\u00fcller"}),
       u"Gr\u00f6\u00dfe der Datei. ",
       u"",
       u"",
       {u"J\u00fcrgen M\u00fcller"}},
      // The first block anywhere in the section is the header.
      {Lines({u"Dim a", u"' plain", u"'** Later block.", u"'*", u"Dim b", u"'** Second block.",
              u"'*"}),
       u"Later block.",
       u"",
       u"",
       {}},
      {Lines({u"' no block", u"Dim a"}), u"", u"", u"", {}},
  };
  // A fresh record for each case, so that no case sees what an earlier one extracted.
  for (const auto& c : cases) {
    QmHeaderDef h;
    h.Definition(c.definition);
    SCOPED_TRACE(Utf8(c.definition));
    EXPECT_EQ(h.DescShort(), c.descShort);
    EXPECT_EQ(h.DescLong(), c.descLong);
    EXPECT_EQ(h.Copyright(), c.copyright);
    EXPECT_EQ(Authors(h), c.authors);
    // Definition returns the text it was given, unchanged.
    EXPECT_EQ(h.Definition(), c.definition);
  }
}

// The messages follow a fixed order. The three list messages come first and appear only when a
// documentation block exists, even with no tags in it. Then comes the constants message, then the
// interfaces message only where Implements occurs and only once for two, then the other three. An
// empty section sends no message at all.
TEST_F(QmHeaderDefTest, ProgressMessagesInOrderAndOnlyThoseThatOccur) {
  const Texts list = {u"extracting authors list", u"extracting notes list",
                      u"extracting revision list"};
  const std::u16string constants = u"extracting constant declarations";
  const std::u16string interfaces = u"extracting implemented interfaces";
  const Texts rest = {u"extracting external declarations", u"extracting variable declarations",
                      u"extracting event sources"};
  // Concatenates the groups of expected messages in the order given.
  auto join = [](std::initializer_list<Texts> parts) {
    Texts all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    std::u16string definition;
    Texts expected;
  } cases[] = {
      {u"", {}},
      {u"Dim a", join({{constants}, rest})},
      {Lines({u"'** Doc.", u"'*", u"Implements IThing", u"Implements IOther"}),
       join({list, {constants, interfaces}, rest})},
      {Lines({u"Implements IThing"}), join({{constants, interfaces}, rest})},
      {Lines({u"'** Doc.", u"'* @author me"}), join({list, {constants}, rest})},
  };
  for (const auto& c : cases) {
    QmHeaderDef h;
    Texts seen;
    h.OnStateChanged([&](const std::u16string& msg) { seen.push_back(msg); });
    h.Definition(c.definition);
    EXPECT_EQ(seen, c.expected) << Utf8(c.definition);
  }
}

// With an empty section, no message is sent, every collection is empty, and Author(0) still gives
// an empty text.
TEST_F(QmHeaderDefTest, EmptySectionExtractsNothing) {
  Extract(u"");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(header.HImplemented().empty());
  EXPECT_TRUE(header.HWithEvents().empty());
  EXPECT_TRUE(header.HConstants().empty());
  EXPECT_TRUE(header.HDeclares().empty());
  EXPECT_TRUE(header.HVariables().empty());
  EXPECT_EQ(header.AuthorsCount(), 0);
  EXPECT_EQ(header.Author(0), u"");
}

// The default scope is Private and the default type Variant. The value keeps its trailing blank
// but loses the comment ("10 "). A quoted colon or apostrophe stays in the value, and a continued
// line is joined ("1 + 2"). Here "Const A = 1, B = 2" gives only A, with "1, B = 2" as its value.
// The indented constant, D after the colon, and the commented-out line give no entries.
TEST_F(QmHeaderDefTest, Constants) {
  Extract(Lines({u"Public Const Max As Long = 10 ' upper bound", u"Const A = 1, B = 2",
                 u"Const C = 1: Const D = 2", u"  Const Indented = 3",
                 u"Private Const S = \"a:b\" & \"c'd\"", u"Const L = 1 + _", u"    2",
                 u"' Const InComment = 4"}));
  struct Expected {
    std::u16string_view scope, name, type, value;
  } expected[] = {
      {u"Public", u"Max", u"Long", u"10 "},
      {u"Private", u"A", u"Variant", u"1, B = 2"},
      {u"Private", u"C", u"Variant", u"1"},
      {u"Private", u"S", u"Variant", u"\"a:b\" & \"c'd\""},
      {u"Private", u"L", u"Variant", u"1 + 2"},
  };
  // The count is checked first, so the loop never indexes past the list.
  ASSERT_EQ(header.HConstants().count(), std::size(expected));
  for (std::int32_t i = 1; i <= header.HConstants().count(); ++i) {
    const QmConstDef& c = header.HConstants().item(i);
    const auto& e = expected[i - 1];
    EXPECT_EQ(c.CScope(), e.scope) << i;
    EXPECT_EQ(c.CName(), e.name) << i;
    EXPECT_EQ(c.CType(), e.type) << i;
    EXPECT_EQ(c.CValue(), e.value) << i;
  }
}

// "Dim" gives the scope Private and "Global" keeps its own. The type keeps its leading " As ", or
// is Variant when there is none. A statement after a colon counts, and "arr(5)" keeps its bounds
// in the name. The Const line is no variable.
TEST_F(QmHeaderDefTest, VariablesAndEventSources) {
  Extract(Lines({u"Option Explicit", u"Dim a As Long, b As String", u"Global g As Integer",
                 u"Private mX As Long, mY As Long ' note", u"Public WithEvents Btn As Widget",
                 u"Private WithEvents btn As Widget", u"Dim arr(5) As Long, c: Public p",
                 u"Private Const K = 1"}));
  struct Expected {
    std::u16string_view scope, name, type;
    bool events;
  } expected[] = {
      {u"Private", u"a", u" As Long", false},    {u"Private", u"b", u" As String", false},
      {u"Global", u"g", u" As Integer", false},  {u"Private", u"mX", u" As Long", false},
      {u"Private", u"mY", u" As Long", false},   {u"Public", u"Btn", u" As Widget", true},
      {u"Private", u"btn", u" As Widget", true}, {u"Private", u"arr(5)", u" As Long", false},
      {u"Private", u"c", u"Variant", false},     {u"Public", u"p", u"Variant", false},
  };
  ASSERT_EQ(header.HVariables().count(), std::size(expected));
  for (std::int32_t i = 1; i <= header.HVariables().count(); ++i) {
    const QmVarDef& v = header.HVariables().item(i);
    const auto& e = expected[i - 1];
    EXPECT_EQ(v.VScope(), e.scope) << i;
    EXPECT_EQ(v.VName(), e.name) << i;
    EXPECT_EQ(v.VType(), e.type) << i;
    EXPECT_EQ(v.VEvents(), e.events) << i;
  }
  // Event-source names compare without case; the repeat is listed once.
  EXPECT_EQ(Items(header.HWithEvents()), Texts{u"Btn"});
  EXPECT_TRUE(header.HWithEvents().contains(u"BTN"));
}

// An indented Implements, one after a colon, and one with a dotted name all count, the dotted name
// giving only its last part. The commented one does not. "ithing" repeats "IThing" without regard
// to case, so the first spelling stays.
TEST_F(QmHeaderDefTest, ImplementedInterfaces) {
  Extract(Lines({u"Implements IThing", u"  Implements IIndented", u"Implements Lib.IDotted",
                 u"Dim x: Implements IAfterColon", u"' see below: Implements IThing",
                 u"Implements ithing"}));
  EXPECT_EQ(Items(header.HImplemented()), (Texts{u"IThing", u"IDotted", u"IAfterColon"}));
  EXPECT_TRUE(header.HImplemented().contains(u"idotted"));
}

// A Declare gets the block that stands right before it, including that block's parameters, while a
// Declare without a block has no comments. The first block also serves as the module header.
TEST_F(QmHeaderDefTest, ExternalRoutinesWithTheirBlocks) {
  Extract(Lines({u"'** Module header.", u"'*", u"Dim a", u"'** Waits.", u"'* @param ms how long",
                 u"Private Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
                 u"Public Declare Function GetTickCount Lib \"kernel32\" () As Long ' \"ms\"",
                 u"'** Header of the first Declare.", u"'*", u"Declare Function F Lib \"x\" ()"}));
  ASSERT_EQ(header.HDeclares().count(), 3);
  const QmExternDef& sleep = header.HDeclares().item(1);
  EXPECT_EQ(sleep.Name(), u"Sleep");
  EXPECT_EQ(sleep.DescShort(), u"Waits.");
  ASSERT_EQ(sleep.ParamCount(), 1);
  EXPECT_EQ(sleep.Param(1).PName(), u"ms");
  const QmExternDef& ticks = header.HDeclares().item(2);
  EXPECT_EQ(ticks.Name(), u"GetTickCount");
  EXPECT_EQ(ticks.AliasName(), u"ms");
  EXPECT_EQ(ticks.Expose(), u"Public");
  EXPECT_EQ(ticks.Comments(), u"");
  EXPECT_EQ(header.HDeclares().item(3).DescShort(), u"Header of the first Declare.");
  EXPECT_EQ(header.DescShort(), u"Module header.");
}

// Only statement starts count. Comment lines, even ones containing Public, Private or Dim, give
// nothing, and neither do a Rem line, words inside quotes, ReDim, or a trailing comment.
// Statements after a colon are read.
TEST_F(QmHeaderDefTest, DeclarationsCountOnlyWhereTheyStartAStatement) {
  Extract(Lines({u"'    This program is free software; you can redistribute it and/or modify",
                 u"'    it under the terms of the GNU General Public License; either version 2",
                 u"'Private variables.", u"'Public variables:", u"Rem Dim r As Long",
                 u"'Private Declare Function OldApi Lib \"old.dll\" () As Long",
                 u"' see: Public Declare Sub Gone Lib \"gone.dll\" ()",
                 u"'** Waits.", u"'*", u"Private Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
                 u"Private Const S = \"Dim x\"", u"ReDim q(5)",
                 u"Dim a As Long: Dim b As String", u"x = \"a: Dim s\": Private c As Long",
                 u"Public p As Long ' Dim d"}));
  Texts names;
  for (const QmVarDef& v : header.HVariables()) names.push_back(v.VName());
  EXPECT_EQ(names, (Texts{u"a", u"b", u"c", u"p"}));
  ASSERT_EQ(header.HDeclares().count(), 1);
  EXPECT_EQ(header.HDeclares().item(1).Name(), u"Sleep");
  EXPECT_EQ(header.HDeclares().item(1).DescShort(), u"Waits.");
}

// The short description differs: the header's keeps a trailing blank because the @author tag
// follows, while the Declare's has none.
TEST_F(QmHeaderDefTest, TheFirstBlockServesTheHeaderAndItsDeclare) {
  Extract(Lines({u"Option Explicit", u"'** Beeps.", u"'* @author me",
                 u"Private Declare Function Beep Lib \"kernel32\" (ByVal f As Long) As Long"}));
  EXPECT_EQ(header.DescShort(), u"Beeps. ");
  EXPECT_EQ(Authors(header), Texts{u"me"});
  ASSERT_EQ(header.HDeclares().count(), 1);
  EXPECT_EQ(header.HDeclares().item(1).DescShort(), u"Beeps.");
  EXPECT_EQ(header.HDeclares().item(1).Name(), u"Beep");
}

// Each text is incomplete or unusual: bare CR or LF line ends, an unclosed quote, keywords with
// nothing after them, non-ASCII letters, and NUL characters, whose explicit length of 7 keeps both
// NULs.
TEST_F(QmHeaderDefTest, OddTextsAreReadWithoutFailing) {
  const std::u16string texts[] = {
      u"\r\n\r\n",
      u"'**",
      u"'** a\r'* b\rDim x\r",
      u"'** a\n'* b\nDim x\n",
      u"Const X = \"unterminated",
      u"Const =",
      u"Declare Sub",
      u"Implements",
      u"Dim",
      u"Public WithEvents",
      u"\u00ff\u0080\u20ac\u00e9 Dim \u00e9\u00e8 As \u00c4rger",
      std::u16string(u"\0Dim a\0", 7),
  };
  for (const auto& text : texts) {
    QmHeaderDef h;
    EXPECT_NO_THROW(h.Definition(text)) << Utf8(text);
  }
}

// The places lead to the line of each entry's statement: a Declare's is
// after its block, the variables of one statement share its line, and a
// repeated Implements keeps the place of the first.
TEST_F(QmHeaderDefTest, PlacesNameTheLineOfEachStatement) {
  const auto text = Lines({u"Option Explicit",                      // 1
                           u"Implements IThing",                    // 2
                           u"Public Const A = 1",                   // 3
                           u"'** Sleeps.",                          // 4
                           u"'*  @param ms how long",               // 5
                           u"'*",                                   // 6
                           u"Private Declare Sub Sleep Lib \"k\" _", // 7
                           u"    (ByVal ms As Long)",               // 8
                           u"Dim a As Long, b As String",           // 9
                           u"Declare Function Tick Lib \"k\" () As Long", // 10
                           u"Implements IThing",                    // 11
                           u"Const B = 2"});                        // 12
  Extract(text);
  // Turns an offset into a one-based line number by counting the LF characters before it.
  auto line = [&](std::size_t offset) {
    return 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), u'\n');
  };
  auto lines = [&](const std::vector<std::size_t>& offsets) {
    std::vector<std::ptrdiff_t> result;
    for (auto offset : offsets) result.push_back(line(offset));
    return result;
  };
  const auto& places = header.Places();
  EXPECT_EQ(line(places.block), 4);
  EXPECT_EQ(lines(places.constants), (std::vector<std::ptrdiff_t>{3, 12}));
  EXPECT_EQ(lines(places.interfaces), (std::vector<std::ptrdiff_t>{2}));
  EXPECT_EQ(lines(places.declares), (std::vector<std::ptrdiff_t>{7, 10}));
  ASSERT_EQ(static_cast<std::size_t>(header.HVariables().count()), places.variables.size());
  EXPECT_EQ(lines(places.variables), (std::vector<std::ptrdiff_t>(places.variables.size(), 9)));
}

// With only a plain comment there is no block, and the block's place is kNone.
TEST_F(QmHeaderDefTest, NoBlockHasNoPlace) {
  Extract(Lines({u"Option Explicit", u"' a plain comment"}));
  EXPECT_EQ(header.Places().block, HeaderPlaces::kNone);
}


// A long section may be read on two threads; what comes out must not show it.
TEST_F(QmHeaderDefTest, ALongSectionReadAsideGivesWhatOneThreadGives) {
  // A summary of everything the header extracted, in order.
  auto extract = [](std::u16string_view definition, bool aside) {
    // Every extracted entry and place is written into one list, so any difference between the two
    // ways of reading shows up in a single comparison.
    QmHeaderDef h;
    Texts seen;
    h.OnStateChanged([&](const std::u16string& msg) { seen.push_back(msg); });
    // Asks that the long section be read on a second thread; false keeps the reading on one
    // thread.
    h.WorkAside(aside);
    h.Definition(definition);
    for (const auto& c : h.HConstants()) seen.push_back(c.CName() + u"=" + c.CValue());
    for (const auto& d : h.HDeclares())
      seen.push_back(d.Name() + u"|" + d.LibName() + u"|" + d.DescShort());
    for (const auto& v : h.HVariables()) seen.push_back(v.VScope() + u" " + v.VName() + v.VType());
    for (const auto& name : Items(h.HWithEvents())) seen.push_back(u"events " + name);
    for (const auto& name : Items(h.HImplemented())) seen.push_back(u"implements " + name);
    const auto& p = h.Places();
    for (const auto* list : {&p.constants, &p.interfaces, &p.declares, &p.variables})
      for (auto at : *list) seen.push_back(common::toText(at));
    return seen;
  };
  // Past the length from which a thread is worth starting (64 K characters):
  // the statements again and again, "#" numbering them.
  auto section = [](bool withDeclares) {
    // Each "#" is replaced by the round's number, so every constant, variable and Declare name
    // differs from the others.
    auto statements = Lines({u"Private Const MAX_# As Long = #", u"Dim a#, b# As String",
                             u"Private WithEvents w# As CDocument"});
    if (withDeclares)
      statements += Lines({u"'** Sleeps #.", u"'* @param ms how long",
                           u"Private Declare Sub Sleep# Lib \"kernel32\" (ByVal ms As Long)"});
    std::u16string text = Lines({u"'** Module.", u"'* @author me", u"Implements IThing"});
    // The statements are repeated until the text reaches 100000 characters, which is past the
    // length at which a thread is started.
    for (int i = 0; text.size() < 100000; ++i) {
      const auto n = common::toText(i);
      for (char16_t c : statements) {
        if (c == u'#')
          text += n;
        else
          text += c;
      }
    }
    return text;
  };
  // Runs both with and without documented Declares, so that blocks between the other statements
  // are covered as well as their absence.
  for (bool withDeclares : {true, false}) {
    const auto text = section(withDeclares);
    const auto oneThread = extract(text, false);
    EXPECT_EQ(extract(text, true), oneThread) << withDeclares;
    // More than 1000 entries, so the comparison covers a substantial extraction and not a
    // near-empty one.
    EXPECT_GT(oneThread.size(), 1000u);
  }
}

}  // namespace
}  // namespace duzadediv6
