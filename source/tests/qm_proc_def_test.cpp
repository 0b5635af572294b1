// Procedures: scope from the definition, documentation from the comment
// lines in front of it, and the parameters read from "@param" tags.
#include "source/qm_proc_def.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "source_test_support.h"

namespace duzadediv6 {
namespace {

using testing::Lines;
using testing::Utf8;

using QmProcDefTest = testing::PatternSetTest;
using Params = std::vector<std::pair<std::u16string, std::u16string>>;

// ParamsOf reads parameters by 1-based index, from 1 through ParamCount() inclusive, as name and
// description pairs in tag order, so the result compares directly with a case's expected Params; a
// block without "@param" tags gives an empty list.
Params ParamsOf(const QmProcDef& proc) {
  Params params;
  for (std::int16_t i = 1; i <= proc.ParamCount(); ++i)
    params.emplace_back(proc.Param(i).PName(), proc.Param(i).PDesc());
  return params;
}

TEST_F(QmProcDefTest, DocumentationFromTheFirstBlock) {
  // `cleaned` is what Comments() reads back after the set: the block flattened to one line with
  // markers and line breaks dropped. The other fields are the parts parsed from it. The cases show
  // that only the first "@describe" and the first "@returns" count, that "@@" reads as one "@",
  // that a lone "@" cuts a text short like a tag, and that blank lines before "'**" and comment
  // lines after the block are left out.
  struct Case {
    std::u16string comments;
    std::u16string cleaned;
    std::u16string descShort;
    std::u16string descLong;
    Params params;
    std::u16string returns;
  } cases[] = {
      {Lines({u"'** Returns the larger value.", u"'* @param a first value",
              u"'* @param b second value", u"'* @returns the larger of a and b"}),
       u"Returns the larger value. @param a first value @param b second value @returns the larger "
       u"of a and b",
       u"Returns the larger value.",
       u"",
       {{u"a", u"first value"}, {u"b", u"second value"}},
       u"the larger of a and b"},
      // Plain comments without a "'**" line document nothing.
      {Lines({u"' Returns the larger value.", u"' @param a first value", u""}),
       u"",
       u"",
       u"",
       {},
       u""},
      {u"", u"", u"", u"", {}, u""},
      {Lines({u"'** @param x", u"'*"}), u"@param x", u"", u"", {{u"x", u""}}, u""},
      // Tags in the order written; the long description spans lines.
      {Lines({u"", u"'** Sets it.", u"'* @describe Long", u"'*   text.", u"'* @param z last",
              u"'* @param y first", u"'* @describe second", u"'* @returns @@ twice @returns no",
              u"' after the block"}),
       u"Sets it. @describe Long text. @param z last @param y first @describe second @returns @@ "
       u"twice "
       u"@returns no",
       u"Sets it.",
       u"Long text.",
       {{u"z", u"last"}, {u"y", u"first"}},
       u"@ twice"},
      {Lines({u"'** Mail @@ home, @@@@ twice.", u"'* @param to user@@host.org or @@@@x"}),
       u"Mail @@ home, @@@@ twice. @param to user@@host.org or @@@@x",
       u"Mail @ home, @@ twice.",
       u"",
       {{u"to", u"user@host.org or @x"}},
       u""},
      // A single at-sign ends a text like a tag.
      {Lines({u"'** Mail me@home today.", u"'*"}),
       u"Mail me@home today.",
       u"Mail me",
       u"",
       {},
       u""},
      {Lines({u"'** Gr\u00f6\u00dfe der Datei.", u"'* @param n Anzahl der Eintr\u00e4ge"}),
       u"Gr\u00f6\u00dfe der Datei. @param n Anzahl der Eintr\u00e4ge",
       u"Gr\u00f6\u00dfe der Datei.",
       u"",
       {{u"n", u"Anzahl der Eintr\u00e4ge"}},
       u""},
  };
  // Each case starts from a fresh QmProcDef, so no field set by an earlier case can leak into the
  // next; SCOPED_TRACE labels every failure with the case's input in UTF-8.
  for (const auto& c : cases) {
    QmProcDef proc;
    proc.Comments(c.comments);
    SCOPED_TRACE(Utf8(c.comments));
    EXPECT_EQ(proc.Comments(), c.cleaned);
    EXPECT_EQ(proc.DescShort(), c.descShort);
    EXPECT_EQ(proc.DescLong(), c.descLong);
    EXPECT_EQ(ParamsOf(proc), c.params);
    EXPECT_EQ(proc.Returns(), c.returns);
  }
}

// A second Comments() call rebuilds every parsed field from the new block instead of merging:
// parameters "a" and "b" are gone, and Returns() is empty even though only the first block had
// "@returns".
TEST_F(QmProcDefTest, SettingCommentsAgainReplacesWhatTheFirstBlockGave) {
  QmProcDef proc;
  proc.Comments(Lines({u"'** First.", u"'* @param a one", u"'* @param b two", u"'* @returns x"}));
  proc.Comments(Lines({u"'** Second.", u"'* @param c three"}));
  EXPECT_EQ(proc.DescShort(), u"Second.");
  EXPECT_EQ(ParamsOf(proc), (Params{{u"c", u"three"}}));
  EXPECT_EQ(proc.Returns(), u"");
}

// Expose() is the leading word only when that word is a scope keyword: "Private", "Friend",
// "Public" and "Dim" count, "Sub" and "Static" give an empty result, and leading blanks and tabs
// are skipped; ProcDefinition() reads the text back unchanged.
TEST_F(QmProcDefTest, ExposeIsTheLeadingScopeKeyword) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"Private Sub Form_Load()", u"Private"},
      {u"Friend Function F()", u"Friend"},
      {u"Sub Main()", u""},
      {u"Static Sub S()", u""},
      {u"Public Static Function F()", u"Public"},
      {u"  \tDim x", u"Dim"},
      {u"", u""},
  };
  for (const auto& [definition, scope] : cases) {
    QmProcDef proc;
    proc.ProcDefinition(definition);
    EXPECT_EQ(proc.ProcDefinition(), definition);
    EXPECT_EQ(proc.Expose(), scope) << Utf8(definition);
  }
}

// Index 0 answers with an empty parameter rather than raising, and 1 is the first parameter.
// Indexes past ParamCount() or below zero raise subscript-out-of-range, with kErrorSource as the
// error's source. ErrorNumber returns 0 when nothing is raised.
TEST_F(QmProcDefTest, ParameterIndexesOutsideTheListRaiseSubscriptOutOfRange) {
  QmProcDef proc;
  proc.Comments(Lines({u"'** F.", u"'* @param a one"}));
  EXPECT_EQ(proc.Param(0).PName(), u"");
  EXPECT_EQ(proc.Param(1).PName(), u"a");
  std::u16string source;
  EXPECT_EQ(testing::ErrorNumber([&] { proc.Param(2); }, &source),
            common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(source, kErrorSource);
  EXPECT_EQ(testing::ErrorNumber([&] { proc.Param(-1); }), common::vb::kSubscriptOutOfRange);
}

// The static_assert fixes PBodyLine's type at compile time; 40000, 40002 and 70000 all exceed
// 32767, the largest 16-bit signed value, so they only round-trip through 32-bit fields.
TEST_F(QmProcDefTest, LineNumbersAre32Bit) {
  static_assert(std::is_same_v<decltype(QmProcDef().PBodyLine()), std::int32_t>);
  QmProcDef proc;
  proc.PStartLine(40000);
  proc.PBodyLine(40002);
  proc.PCountLines(70000);
  EXPECT_EQ(proc.PBodyLine() - proc.PStartLine(), 2);
  EXPECT_EQ(proc.PCountLines(), 70000);
}

// QmParmDef parses one tag alone: the first word after "@param" is the name, and the rest, trimmed
// of blanks and tabs with "@@" unescaped, is the description. With no word after the tag the whole
// text is kept as the description. Empty text gives the name "error".
TEST_F(QmProcDefTest, ParameterFromTagText) {
  struct Case {
    std::u16string_view definition;
    std::u16string_view name;
    std::u16string_view desc;
  } cases[] = {
      {u"@param count how many @@ items", u"count", u"how many @ items"},
      {u"@param x", u"x", u""},
      {u"@param\tx\t \tthe x ", u"x", u"the x"},
      // Nothing after the tag: the whole text is the description.
      {u"@param   ", u"", u"@param   "},
      {u"", u"error", u"parameter parsing error"},
  };
  for (const auto& c : cases) {
    QmParmDef param;
    param.Definition(c.definition);
    EXPECT_EQ(param.PName(), c.name) << Utf8(c.definition);
    EXPECT_EQ(param.PDesc(), c.desc) << Utf8(c.definition);
  }
}

}  // namespace
}  // namespace duzadediv6
