// Variables and Variable: names, values, read-only marks and aliases.
#include <gtest/gtest.h>

#include "support.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud {
namespace {

using common::Variant;
using testing::ExpectedError;
using testing::expectError;
using testing::show;

// A bare object to store, and an object that is not a boolean when given as the read-only flag.
struct ClientObject : common::Object {};

// Holds one collection and clears it at the end, so no variable outlives the test.
class VariablesTest : public ::testing::Test {
 protected:
  ~VariablesTest() override { vars->Clear(); }

  std::shared_ptr<Variable> var(std::u16string_view name) {
    std::shared_ptr<Variable> found;
    // GetVariable is used rather than Item, so a missing name fails the expectation, printed in
    // UTF-8, and yields null instead of raising.
    EXPECT_TRUE(vars->GetVariable(name, found)) << common::toUtf8(name);
    return found;
  }

  std::shared_ptr<Variables> vars = NewVariables();
};

TEST_F(VariablesTest, NamesCompareWithoutRegardToCase) {
  ASSERT_TRUE(vars->SetValue(u"Counter", 1));
  // A name differing only in case writes the same variable, which keeps the case it was first
  // given.
  ASSERT_TRUE(vars->SetValue(u"COUNTER", 2));
  EXPECT_EQ(vars->Count(), 1);
  Variant value;
  EXPECT_TRUE(vars->GetValue(u"counter", value));
  EXPECT_EQ(value, Variant(2));
  EXPECT_EQ(vars->Item(u"cOUNTER"), var(u"Counter"));
  EXPECT_EQ(var(u"counter")->Name(), u"Counter");
}

TEST_F(VariablesTest, ReadOnlyVariableStartsWithItsValueAndKeepsIt) {
  // The third argument marks the variable read-only from creation, so 5 is stored first.
  ASSERT_TRUE(vars->SetValue(u"K", 5, true));
  EXPECT_TRUE(var(u"K")->ReadOnly());
  EXPECT_EQ(vars->Value(u"K"), Variant(5));

  EXPECT_TRUE(vars->SetValue(u"K", 6));  // refused, but the caller is not told
  vars->Value(u"K", 7);
  vars->PutRefValue(u"K", 8);
  // Variable::SetValue reports the refusal as false. The Value setter and PutRefValue raise
  // kErrRefused.
  EXPECT_FALSE(var(u"K")->SetValue(9));
  const ExpectedError readOnly{kErrRefused, u"Variable", u"K is ReadOnly"};
  expectError([&] { var(u"K")->Value(10); }, readOnly);
  expectError([&] { var(u"K")->PutRefValue(11); }, readOnly);
  EXPECT_EQ(vars->Value(u"K"), Variant(5));

  var(u"K")->ReadOnly(false);
  var(u"K")->Value(12);
  EXPECT_EQ(vars->Value(u"K"), Variant(12));
}

TEST_F(VariablesTest, OptionalReadOnlyConvertsToBoolean) {
  struct Case {
    const char* what;
    Variant readOnly;
    bool created;
    bool isReadOnly;
  };
  // The flag is converted to a boolean. A missing, empty or zero flag means writable, and the text
  // "True" converts. Text that is no boolean, or an object, makes SetValue return false and
  // creates no variable.
  const Case cases[] = {
      {"left out", Variant(common::Missing{}), true, false},
      {"empty", Variant(), true, false},
      {"false", false, true, false},
      {"true", true, true, true},
      {"zero", 0, true, false},
      {"one", 1, true, true},
      {"text True", u"True", true, true},
      {"text that is no boolean", u"yes", false, false},
      {"an object", Variant(std::make_shared<ClientObject>()), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vars->Clear();
    EXPECT_EQ(vars->SetValue(u"v", 1, c.readOnly), c.created);
    std::shared_ptr<Variable> v;
    ASSERT_EQ(vars->GetVariable(u"v", v), c.created);
    if (c.created) {
      EXPECT_EQ(v->ReadOnly(), c.isReadOnly);
    }
  }
}

TEST_F(VariablesTest, AliasReadsAndWritesTheTarget) {
  vars->SetValue(u"A", 1);
  // Storing the variable object A makes B an alias, and C an alias of B; reads and writes follow
  // the chain to A.
  vars->SetValue(u"B", var(u"A"));
  vars->SetValue(u"C", var(u"B"));
  EXPECT_EQ(vars->Value(u"B"), Variant(1));
  EXPECT_EQ(vars->Value(u"C"), Variant(1));

  var(u"C")->Value(2);
  EXPECT_EQ(vars->Value(u"A"), Variant(2));
  vars->Value(u"B", 3);
  EXPECT_EQ(vars->Value(u"A"), Variant(3));

  // Read-only on the target refuses writes through any alias, and the error names the alias, B.
  var(u"A")->ReadOnly(true);
  EXPECT_FALSE(var(u"B")->SetValue(4));
  expectError([&] { var(u"B")->Value(4); }, {kErrRefused, u"Variable", u"B is ReadOnly"});
  EXPECT_EQ(vars->Value(u"C"), Variant(3));
}

// A variable may never become its own alias, directly or through a chain:
// reading it would never end.
TEST_F(VariablesTest, AVariableNeverRefersToItself) {
  struct Case {
    const char* what;
    std::function<void(Variables&)> setUp;
    const char16_t* written;
    const char16_t* value;
  };
  // written is the variable written, and value is the variable stored into it. In each case the
  // stored variable leads back to written, directly or through aliases.
  const Case cases[] = {
      {"directly", [](Variables&) {}, u"x", u"x"},
      {"through the target's alias", [](Variables& v) { v.SetValue(u"y", v.Item(u"x")); },
       u"x", u"y"},
      {"through a longer chain",
       [](Variables& v) {
         v.SetValue(u"y", v.Item(u"x"));
         v.SetValue(u"z", v.Item(u"y"));
       },
       u"x", u"z"},
      {"written through its own alias", [](Variables& v) { v.SetValue(u"y", v.Item(u"x")); },
       u"y", u"y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vars->Clear();
    vars->SetValue(u"x", 1);
    c.setUp(*vars);
    const auto written = var(c.written);
    const Variant value(var(c.value));

    EXPECT_FALSE(written->SetValue(value));
    expectError([&] { written->Value(value); },
                {kErrRefused, u"Variable", std::u16string(c.written) + u" cannot refer to itself"});
    // The refusal leaves the value 1 in place.
    EXPECT_TRUE(vars->SetValue(c.written, value));  // the collection does not tell
    EXPECT_EQ(vars->Value(c.written), Variant(1));
    EXPECT_EQ(vars->Value(u"x"), Variant(1));
  }
}

TEST_F(VariablesTest, ItemsByPositionAndKey) {
  for (const auto* name : {u"a", u"b", u"c"}) vars->SetValue(name, std::u16string(name));
  EXPECT_EQ(vars->Item(1)->Name(), u"a");
  // Positions are 1-based, and a double such as 3.0 is accepted as a position.
  EXPECT_EQ(vars->Item(3.0)->Name(), u"c");
  EXPECT_EQ(vars->Item(u"B")->Name(), u"b");

  for (const Variant& bad : {Variant(0), Variant(4), Variant(u"d")}) {
    SCOPED_TRACE(show(bad));
    // 0 and 4 fall outside 1..3, and d names no variable, so Item and Remove both raise.
    expectError([&] { vars->Item(bad); }, {common::vb::kInvalidProcedureCall, u"Zavedurud", {}});
    expectError([&] { vars->Remove(bad); }, {common::vb::kInvalidProcedureCall, u"Zavedurud", {}});
  }

  const auto b = var(u"b");
  vars->Remove(u"B");
  // After B is removed (name in any case), c moves to position 2, so Remove(2) drops c and leaves
  // a.
  vars->Remove(2);
  std::vector<std::u16string> names;
  for (const auto& v : vars->NewEnum()) names.push_back(v->Name());
  EXPECT_EQ(names, std::vector<std::u16string>{u"a"});
  // A removed variable lives on with whoever holds it.
  EXPECT_EQ(b->Value(), Variant(u"b"));
}

TEST_F(VariablesTest, MissingNamesReturnFalseOrRaise) {
  std::shared_ptr<Variable> variable;
  Variant value(42);
  // A failed lookup sets variable to null but leaves value at 42; the Value getter raises instead.
  EXPECT_FALSE(vars->GetVariable(u"zz", variable));
  EXPECT_EQ(variable, nullptr);
  EXPECT_FALSE(vars->GetValue(u"zz", value));
  EXPECT_EQ(value, Variant(42));
  expectError([&] { vars->Value(u"zz"); }, {kErrUnknownName, u"VarStack", u"unknown value 'zz'"});
}

TEST_F(VariablesTest, ObjectsAreStoredByReference) {
  const auto object = std::make_shared<ClientObject>();
  const auto inner = NewVariables();
  vars->SetValue(u"o", object);
  vars->SetValue(u"scope", inner);
  // The same object comes back, and a Variables collection can itself be stored as a value.
  EXPECT_EQ(vars->Value(u"o").object(), object);
  EXPECT_EQ(vars->Value(u"scope").objectAs<Variables>(), inner);
}

TEST_F(VariablesTest, StorageIsSharedUntilClearReplacesIt) {
  vars->SetValue(u"a", 1);
  const auto storage = vars->Storage();
  // Adding the existing variable under a second name gives it two names: the count becomes 2, and
  // OTHER finds it without regard to case.
  storage->add(var(u"a"), u"other");
  EXPECT_EQ(vars->Count(), 2);
  EXPECT_EQ(vars->Value(u"OTHER"), Variant(1));

  vars->Clear();
  EXPECT_EQ(vars->Count(), 0);
  // Clear replaces the storage rather than emptying it, so the old one still holds both entries.
  EXPECT_NE(vars->Storage(), storage);
  EXPECT_EQ(storage->count(), 2);
}

}  // namespace
}  // namespace zavedurud
