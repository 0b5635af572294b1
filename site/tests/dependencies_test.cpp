/*
 * Tests the dependency finder: how a type clause is reduced to a class name, the cheap filter that
 * decides which procedure definitions may name a class, and how FindDependencies turns interfaces,
 * variable types, parameter and result types, and controls into one counted entry per component
 * pair and kind. Projects are built in code with the site_models.h helpers. The from and to
 * numbers in the expectations are positions in the component list handed to Project.
 */
#include "dependencies.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "site_models.h"

namespace duzadediv6::site {
namespace {

using namespace test;
using namespace vbide::ComponentType;

TEST(Dependencies, ClassOfTypeReadsTheClassAnyTypeClauseNames) {
  // With project "Shelf", As, New, a trailing comment, array parentheses and a fixed length are
  // dropped. A qualifier equal to the project name in any case is dropped too, while another
  // qualifier such as VB gives the empty name. "Astronaut" shows that "As" is only taken as a
  // whole word, and "cbook" keeps its case.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"CBook", u"CBook"},
      {u" As CBook", u"CBook"},
      {u" As New CBook  ' the current one", u"CBook"},
      {u"as new cbook", u"cbook"},
      {u"Shelf.CBook", u"CBook"},
      {u" As shelf.CBook", u"CBook"},
      {u"VB.Form", u""},
      {u"CBook()", u"CBook"},
      {u" As String * 10", u"String"},
      {u"Astronaut", u"Astronaut"},
      {u"Variant", u"Variant"},
      {u"", u""},
  };
  for (const auto& [type, name] : cases)
    EXPECT_EQ(ClassOfType(type, u"Shelf"), name) << common::toUtf8(type);
}

// The filter may let through a definition that names no class, never miss
// one whose parameters or result ClassOfType reads as a class.
TEST(Dependencies, MayNameClassLetsThroughEveryDefinitionTypedAsAClass) {
  const NameSet classes{u"CBook", u"ctlStars"};
  // "CBookList" and a parameter merely named CBook do not match, because the check looks for a
  // class after As. The comment case still passes, since the filter may let through more than
  // ClassOfType would accept.
  const std::pair<std::u16string_view, bool> cases[] = {
      {u"Public Sub Add(ByVal Book As CBook)", true},
      {u"Function Item() As cbook", true},
      {u"Sub Add(Optional b As Shelf.CBook = Nothing)", true},
      {u"Sub Add(b As Other.CBook)", true},
      {u"Function Item(x()As CBook) As Long", true},
      {u"Sub Add(ByVal s As String * 10, t As ctlStars)", true},
      {u"Property Set Current(ByVal RHS As CBook)  ' the book shown", true},
      {u"Sub Add(ByVal s As String) ' As CBook, in a comment", true},
      {u"Sub Add(ByVal Books As CBookList, Count As Long)", false},
      {u"Sub Add(Basket As Long, ByVal CBook As Long)", false},
      {u"Function Count%(ByVal CBook%)", false},
      {u"Sub Add()", false},
  };
  for (const auto& [definition, mayName] : cases)
    EXPECT_EQ(MayNameClass(definition, classes), mayName) << common::toUtf8(definition);
}

TEST(Dependencies, WhatTheSourceStatesBecomesOneDependencyPerPairAndKind) {
  auto item = Component(u"IShelfItem", ClassModule);
  auto book = Component(u"CBook", ClassModule);
  // IUnknownElsewhere names no component of the project, so it adds no dependency.
  book.interfaces = {{u"IShelfItem", 3}, {u"IUnknownElsewhere", 4}};
  auto shelf = Component(u"CShelf", ClassModule);
  // mCurrent, mSpare (in another case) and the parameter Book give CShelf→CBook a count of 3, with
  // the first one found as the example. mSelf points at its own component and mLog at a standard
  // module, and the expected list holds neither.
  shelf.variables = {model::Variable{u"mCurrent", u" As CBook", u"Private", true, 1},
                     model::Variable{u"mSpare", u" As New cbook", u"Private", false, 2},
                     model::Variable{u"mSelf", u" As CShelf", u"Private", false, 3},
                     model::Variable{u"mLog", u" As modLog", u"Private", false, 4}};
  auto add = Procedure(u"Add", u"sub");
  add.parameters = {Parameter(u"Book", u"CBook"), Parameter(u"Stars", u"Shelf.ctlStars")};
  auto item2 = Procedure(u"Item", u"function");
  item2.returnType = u"IShelfItem";
  shelf.procedures = {add, item2};
  auto stars = Component(u"ctlStars", UserControl);
  auto form = Component(u"frmShelf", VBForm);
  // Stars1 and Stars2 differ only in the case of the qualifier and together count 2. cmdAdd's VB
  // type and Other.ctlStars name no component of this project.
  form.controls = {model::Control{u"cmdAdd", u"VB.CommandButton", {}, {}, 5},
                   model::Control{u"Stars1", u"Shelf.ctlStars", {}, {}, 6},
                   model::Control{u"Stars2", u"shelf.CTLSTARS", 1, {}, 7},
                   model::Control{u"Other", u"Other.ctlStars", {}, {}, 8}};
  auto log = Component(u"modLog", StdModule);
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Shelf", {item, book, shelf, stars, form, log}));

  struct Expected {
    std::size_t from, to;
    DependencyKind kind;
    std::u16string_view example;
    std::size_t count;
  };
  // The order of this list is the order FindDependencies is expected to return.
  const Expected expected[] = {
      {1, 0, DependencyKind::kImplements, u"Implements IShelfItem", 1},
      {2, 1, DependencyKind::kTypedAs, u"variable mCurrent", 3},
      {2, 3, DependencyKind::kTypedAs, u"parameter Stars of Add", 1},
      {2, 0, DependencyKind::kTypedAs, u"result of Item", 1},
      {4, 3, DependencyKind::kHolds, u"control Stars1", 2},
  };
  const auto found = FindDependencies(projects);
  // A failed size check stops the test before the loop could index past the end of expected.
  ASSERT_EQ(found.size(), std::size(expected));
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].from, expected[i].from) << i;
    EXPECT_EQ(found[i].to, expected[i].to) << i;
    EXPECT_EQ(found[i].kind, expected[i].kind) << i;
    EXPECT_EQ(found[i].example, expected[i].example) << i;
    EXPECT_EQ(found[i].count, expected[i].count) << i;
  }
}

TEST(Dependencies, NamesOfAnotherProjectOfAGroupAreNotTakenForOnesOwn) {
  auto a = Component(u"CThing", ClassModule);
  auto user = Component(u"modUser", StdModule);
  user.variables = {model::Variable{u"x", u" As CThing", u"Public", false, 1}};
  std::vector<SiteProject> projects;
  projects.push_back(Project(u"Library", {a}));
  projects.push_back(Project(u"Viewer", {user}));
  // CThing lives in Library, so modUser's "As CThing" in Viewer must not be resolved to it.
  EXPECT_TRUE(FindDependencies(projects).empty());
}

}  // namespace
}  // namespace duzadediv6::site
