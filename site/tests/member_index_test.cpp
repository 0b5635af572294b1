/*
 * Tests MemberIndex, which gathers the procedures, declares, constants and variables of every
 * component into one sorted list, and IndexLetter. Shelf builds one project whose components are,
 * by position, frmShelf 0, CBook 1 and modShelf 2. Find looks a member up by name and that
 * position, and throws when none matches so that the test fails instead of reading a missing
 * member.
 */
#include "member_index.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "site_models.h"

namespace duzadediv6::site {
namespace {

using namespace test;
using vbide::ComponentType::ClassModule;
using vbide::ComponentType::StdModule;
using vbide::ComponentType::VBForm;

std::vector<SiteProject> Shelf() {
  auto book = Component(u"CBook", ClassModule);
  // The Title accessors are given as Let, Get, Set, with a blank Let description, so the merge has
  // to reorder them and skip the blank one.
  book.procedures = {
      Procedure(u"Title", u"propertyLet", u"  "),
      Procedure(u"Lend", u"sub", u" Lends the book. "),
      Procedure(u"Title", u"propertyGet", u"The title."),
      Procedure(u"IShelfItem_Caption", u"propertyGet", {}, u"interface", u"IShelfItem"),
      Procedure(u"Title", u"propertySet"),
  };
  auto form = Component(u"frmShelf", VBForm);
  // The owner names the event source, control or interface that the member's detail text reports.
  form.procedures = {Procedure(u"mShelf_Changed", u"sub", {}, u"eventSource", u"mShelf"),
                     Procedure(u"cmdAdd_Click", u"sub", {}, u"control", u"cmdAdd"),
                     Procedure(u"lend", u"function")};
  auto module = Component(u"modShelf", StdModule);
  module.constants = {model::Constant{u"APP_TITLE", u" \"Bookshelf\"", u"String", u"Public", 1}};
  module.variables = {model::Variable{u"gShelf", u" As CShelf", u"Public", true, 2}};
  model::Declare tick;
  tick.name = u"GetTickCount";
  tick.kind = u"function";
  tick.library = u"kernel32";
  tick.doc.descShort = u"Milliseconds since start.";
  module.declares = {tick};
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Shelf", {form, book, module}));
  return projects;
}

const Member& Find(const std::vector<Member>& members, std::u16string_view name,
                   std::size_t component) {
  for (const auto& m : members)
    if (m.name == name && m.component == component) return m;
  throw std::runtime_error("no such member");
}

TEST(MemberIndex, APropertysProceduresAreOneMemberWithAccessorsInGetLetSetOrder) {
  const auto projects = Shelf();
  const auto members = MemberIndex(projects);
  const auto& title = Find(members, u"Title", 1);
  EXPECT_EQ(title.kind, u"Property");
  const auto accessors = title.Accessors();
  ASSERT_EQ(accessors.size(), 3u);
  EXPECT_EQ(accessors[0].name, u"Get");
  EXPECT_EQ(accessors[0].anchor, u"Title_get");
  EXPECT_EQ(accessors[1].name, u"Let");
  EXPECT_EQ(accessors[1].anchor, u"Title_let");
  EXPECT_EQ(accessors[2].name, u"Set");
  EXPECT_EQ(accessors[2].anchor, u"Title_set");
  // The member's own anchor is that of its first accessor in Get, Let, Set order.
  EXPECT_EQ(title.anchor, u"Title_get");
  // The first description given, in Get, Let, Set order, the blank one skipped.
  EXPECT_EQ(title.description, u"The title.");
  EXPECT_EQ(std::count_if(members.begin(), members.end(),
                          [](const Member& m) { return m.name == u"Title"; }),
            1);
}

TEST(MemberIndex, KindsAndDetailsSayWhatEachMemberIs) {
  const auto projects = Shelf();
  const auto members = MemberIndex(projects);
  struct Case {
    std::u16string_view name;
    std::size_t component;
    std::u16string_view kind, detail, anchor;
  };
  // Declares, constants and variables have no anchor of their own. WithEvents comes from the
  // variable's true flag, and the constant's value is shown trimmed after "= ".
  const Case cases[] = {
      {u"Lend", 1, u"Sub", u"", u"Lend"},
      {u"IShelfItem_Caption", 1, u"Property", u"implements IShelfItem", u"IShelfItem_Caption_get"},
      {u"mShelf_Changed", 0, u"Event handler", u"events of mShelf", u"mShelf_Changed"},
      {u"cmdAdd_Click", 0, u"Event handler", u"events of control cmdAdd", u"cmdAdd_Click"},
      {u"GetTickCount", 2, u"Declare Function", u"Lib kernel32", u""},
      {u"APP_TITLE", 2, u"Constant", u"= \"Bookshelf\"", u""},
      {u"gShelf", 2, u"Variable", u"WithEvents As CShelf", u""},
  };
  for (const auto& c : cases) {
    const auto& m = Find(members, c.name, c.component);
    EXPECT_EQ(m.kind, c.kind) << common::toUtf8(c.name);
    EXPECT_EQ(m.Detail(), c.detail) << common::toUtf8(c.name);
    EXPECT_EQ(m.anchor, c.anchor) << common::toUtf8(c.name);
  }
  EXPECT_EQ(Find(members, u"Lend", 1).description, u"Lends the book.");
  EXPECT_EQ(Find(members, u"GetTickCount", 2).description, u"Milliseconds since start.");
}

TEST(MemberIndex, MembersGoAToZWithoutRegardToCaseThenByComponent) {
  const auto projects = Shelf();
  const auto members = MemberIndex(projects);
  std::vector<std::u16string> names;
  for (const auto& m : members) names.emplace_back(m.name);
  // Case is ignored when sorting, so GetTickCount comes before gShelf because "e" sorts before "s"
  // once both are folded.
  const std::vector<std::u16string> expected = {
      u"APP_TITLE", u"cmdAdd_Click", u"GetTickCount", u"gShelf", u"IShelfItem_Caption",
      u"Lend",      u"lend",         u"mShelf_Changed", u"Title"};
  EXPECT_EQ(names, expected);
}

TEST(MemberIndex, LettersAreUpperCaseWhereTheyFoldTogether) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"alpha", u"A"}, {u"Alpha", u"A"}, {u"\u00e9lan", u"\u00c9"}, {u"\u00c9lan", u"\u00c9"},
      {u"_x", u"_"},    {u"\U0001F600x", u"\U0001F600"}, {u"", u""}};
  for (const auto& [name, letter] : cases) EXPECT_EQ(IndexLetter(name), letter);
}

}  // namespace
}  // namespace duzadediv6::site
