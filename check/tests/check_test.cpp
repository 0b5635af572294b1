// The pieces of the checks on small sources: blocks and tags as the pages
// read them, the tag a misspelt word means, and which private members count
// as used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_component.h"
#include "doc_block.h"
#include "tag_names.h"
#include "unused_private.h"

namespace duzadediv6::check {
namespace {

// Lines at file lines 1, 2, ... unless fileLines says otherwise.
ComponentSource Source(const std::vector<std::u16string>& lines,
                       std::vector<std::int32_t> fileLines = {}) {
  // Joins the lines with CRLF and pairs each line with a file line number. When fileLines is empty
  // it becomes 1..n; when it is already as long as lines, as {1, 2, 4} is for three lines, it is
  // kept as given.
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i ? u"\r\n" : u"") + lines[i];
    if (fileLines.size() < lines.size()) fileLines.push_back(static_cast<std::int32_t>(i + 1));
  }
  return ComponentSource(std::move(text), std::move(fileLines));
}

// Each char16_t becomes one char, so only ASCII text reads back unchanged; the tests use it only
// for readable names and failure messages.
std::string Narrow(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(Blocks, ABlockRunsToTheLastStarLineOfItsCommentRun) {
  const auto source = Source({u"'** Title", u"'* a", u"' plain", u"'* b", u"' after", u"x = 1",
                              u"'* not in it"});
  const auto block = BlockAt(source, 1);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->first, 1);
  EXPECT_EQ(block->last, 4);
  EXPECT_FALSE(BlockAt(Source({u"'** alone", u"x = 1"}), 1));
  EXPECT_FALSE(BlockAt(source, 2));
}

TEST(Blocks, AProceduresBlockLiesWhollyBeforeItsDefinition) {
  const auto source = Source({u"' note", u"'** One", u"'*", u"", u"Sub A()"});
  const auto block = FirstBlockIn(source, 1, 5);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->first, 2);
  EXPECT_EQ(block->last, 3);
  EXPECT_FALSE(FirstBlockIn(source, 1, 3));
}

TEST(Blocks, ADeclaresBlockPrecedesItWithBlankLinesAtMost) {
  const auto source = Source({u"' plain", u"'** Sleeps.", u"'*", u"", u"Private Declare Sub Sleep",
                              u"Const X = 1", u"Private Declare Sub Beep"});
  const auto block = BlockBefore(source, 5);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->first, 2);
  EXPECT_FALSE(BlockBefore(source, 7));
}

TEST(Blocks, HiddenLinesKeepTheirFileNumbers) {
  // An Attribute line at file line 3 is no code line.
  const auto source = Source({u"'** Total.", u"'*  @returns", u"Function Total()"}, {1, 2, 4});
  const auto block = FirstBlockIn(source, 1, 4);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->last, 2);
  const auto tags = TagsOf(source, *block);
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(tags[0].line, 2);
}

TEST(Tags, AreReadAsThePagesReadThem) {
  struct Case {
    std::vector<std::u16string> block;
    std::string expected;  // name:hasText@line, blank-separated
  };
  const Case cases[] = {
      {{u"'** x", u"'* @author Tools group", u"'*"}, "author:1@2"},
      {{u"'** x", u"'* @author", u"'*"}, "author:0@2"},
      // The text may begin on a later line, past an empty comment line.
      {{u"'** x", u"'* @author", u"'", u"'* Tools group"}, "author:1@2"},
      {{u"'** x @@param is text", u"'*"}, ""},
      {{u"'** x", u"'*\t@param\tname", u"'*"}, "param:1@2"},
      {{u"'** x", u"'* @param @@name", u"'*"}, "param:1@2"},
      {{u"'** x", u"'* @param @note y", u"'*"}, "param:0@2 note:1@2"},
      {{u"'** x", u"'* @param:name", u"'*"}, "param:0@2"},
      {{u"'** x", u"'* @param \u00e9t\u00e9", u"'*"}, "param:0@2"},
      {{u"'** mail a@example.org", u"'*"}, "example:0@1"},
      {{u"'** x @", u"'* @Returns y"}, "Returns:1@2"},
  };
  // Builds "name:hasText@line" for each tag, with blanks between, in the order TagsOf gives, so
  // both the order and the count are checked.
  for (const auto& c : cases) {
    const auto source = Source(c.block);
    const auto block = BlockAt(source, 1);
    ASSERT_TRUE(block) << c.expected;
    std::string found;
    for (const auto& tag : TagsOf(source, *block))
      found += (found.empty() ? "" : " ") + Narrow(tag.name) + ":" + (tag.hasText ? "1" : "0") +
               "@" + std::to_string(tag.line);
    EXPECT_EQ(found, c.expected) << Narrow(c.block[1]);
  }
}

// A word may map to a tag name with different case ("Param" to "param") while IsKnownTag rejects
// it, so the known-tag check is case-sensitive. An empty expectation means TagMeant returned
// nullopt.
TEST(Tags, AMisspeltWordNamesTheTagItMeans) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"return", u"returns"}, {u"Param", u"param"},    {u"parm", u"param"},
      {u"params", u"param"},   {u"desc", u"describe"},  {u"autor", u"author"},
      {u"copyrigth", u"copyright"}, {u"todo", u""},    {u"see", u""},
      {u"x", u""},             {u"example", u""},
  };
  for (const auto& [word, meant] : cases) {
    const auto found = TagMeant(word);
    EXPECT_EQ(found ? std::u16string(*found) : u"", meant) << Narrow(word);
  }
  EXPECT_TRUE(IsKnownTag(u"copyright"));
  EXPECT_FALSE(IsKnownTag(u"Param"));
}

// startLine and bodyLine get the same number, and the category is "general", which is not one of
// the handler categories seen below.
model::Procedure Procedure(std::u16string name, std::u16string scope, std::int32_t body,
                           std::int32_t end, std::u16string_view kind = u"sub") {
  model::Procedure p;
  p.name = std::move(name);
  p.scope = std::move(scope);
  p.kind = kind;
  p.category = u"general";
  p.startLine = p.bodyLine = body;
  p.endLine = end;
  return p;
}

// Each finding is rendered as "line message", so the expected vectors also fix the order of the
// findings.
std::vector<std::string> Unused(const model::Component& component, const ComponentSource& source) {
  std::vector<std::string> names;
  for (const auto& finding : UnusedPrivates(component, source))
    names.push_back(std::to_string(finding.line) + " " + Narrow(finding.message));
  return names;
}

TEST(UnusedPrivate, NamesInStringsCommentsAndAttributesAreNoUses) {
  model::Component component;
  component.variables.push_back(model::Variable{u"mCount", u"Long", u"Private", false, 1});
  component.constants.push_back(model::Constant{u"LIMIT", u"1", u"", u"Private", 2});
  component.procedures.push_back(Procedure(u"Helper", u"Private", 3, 9));
  const auto source = Source({
      u"Private mCount As Long",
      u"Private Const LIMIT = 1",
      u"Private Sub Helper()",
      u"Attribute Helper.VB_Description = \"mCount\"",
      u"  s = \"say \"\"mCount\"\" and LIMIT\" ' mCount",
      u"  x = 1: Rem LIMIT _",
      u"  mCount is still a comment here",
      u"  ' LIMIT _",
      u"  LIMIT too",
      u"End Sub",
  });
  EXPECT_EQ(Unused(component, source),
            (std::vector<std::string>{"3 Private Sub Helper is never used",
                                      "1 Private variable mCount is never used",
                                      "2 Private constant LIMIT is never used"}));
}

// Depth calls only itself. Value's Get and Let use each other, and VALUE matches without regard to
// case. Neither counts as a use. Callback is used through AddressOf in Class_Initialize, which is
// itself a runtime event and is never reported.
TEST(UnusedPrivate, UsesInsideTheProcedureOrItsPropertySiblingsDoNotCount) {
  model::Component component;
  component.procedures.push_back(Procedure(u"Depth", u"Private", 1, 3, u"function"));
  component.procedures.push_back(Procedure(u"Value", u"Private", 4, 6, u"propertyGet"));
  component.procedures.push_back(Procedure(u"Value", u"Private", 7, 9, u"propertyLet"));
  component.procedures.push_back(Procedure(u"Callback", u"Private", 10, 11));
  component.procedures.push_back(Procedure(u"Class_Initialize", u"Private", 12, 14));
  const auto source = Source({
      u"Private Function Depth(n)",
      u"  Depth = Depth(n - 1)",
      u"End Function",
      u"Private Property Get Value()",
      u"  Value = 1",
      u"End Property",
      u"Private Property Let Value(v)",
      u"  x = VALUE",
      u"End Property",
      u"Private Sub Callback()",
      u"End Sub",
      u"Private Sub Class_Initialize()",
      u"  SetTimer 0, 0, 10, AddressOf Callback",
      u"End Sub",
  });
  EXPECT_EQ(Unused(component, source),
            (std::vector<std::string>{"1 Private Function Depth is never used",
                                      "4 Private Property Get Value is never used",
                                      "7 Private Property Let Value is never used"}));
}

// None is reported: a control handler, a Public Sub, a Form_ event, the WithEvents mTimer (it has
// a handler), and mTimer_Tick, an eventSource handler whose owner is mTimer.
TEST(UnusedPrivate, HandlersAndPublicMembersAreNeverReported) {
  model::Component component;
  auto handler = Procedure(u"cmdOk_Click", u"Private", 1, 2);
  handler.category = u"control";
  component.procedures.push_back(handler);
  component.procedures.push_back(Procedure(u"Shown", u"Public", 3, 4));
  component.procedures.push_back(Procedure(u"Form_Load", u"Private", 5, 6));
  component.variables.push_back(model::Variable{u"mTimer", u"Timer", u"Private", true, 7});
  auto source_handler = Procedure(u"mTimer_Tick", u"Private", 8, 9);
  source_handler.category = u"eventSource";
  source_handler.owner = u"mTimer";
  component.procedures.push_back(source_handler);
  const auto source = Source({u"Private Sub cmdOk_Click()", u"End Sub", u"Public Sub Shown()",
                              u"End Sub", u"Private Sub Form_Load()", u"End Sub",
                              u"Private WithEvents mTimer As Timer", u"Private Sub mTimer_Tick()",
                              u"End Sub"});
  EXPECT_TRUE(Unused(component, source).empty());
}

}  // namespace
}  // namespace duzadediv6::check
