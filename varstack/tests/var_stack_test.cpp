// VarStack: scopes, name resolution, creation in the innermost scope,
// read-only marks and aliases across scopes.
#include <gtest/gtest.h>

#include "support.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud {
namespace {

using common::Variant;
using testing::ExpectedError;
using testing::expectError;

// Is neither a Variables nor a Variable, so Push must refuse it.
struct ClientObject : common::Object {};

class VarStackTest : public ::testing::Test {
 protected:
  // At depth 0, Pop returns the global scope without lowering Count. The loop therefore stops at
  // 0, and the global scope is cleared on its own.
  ~VarStackTest() override {
    while (stack->Count() > 0) stack->Pop()->Clear();
    stack->Peek(0)->Clear();
  }

  // The value a scope holds under name, without going through the stack.
  static std::optional<Variant> held(Variables& scope, std::u16string_view name) {
    // Reading through the scope's GetValue follows aliases, so an alias shows its target's value.
    // nullopt means the scope has no such name.
    Variant value;
    if (!scope.GetValue(name, value)) return std::nullopt;
    return value;
  }

  std::shared_ptr<VarStack> stack = NewVarStack();
};

TEST_F(VarStackTest, ANewStackHasOnlyTheGlobalScope) {
  const auto global = stack->Peek(0);
  // Count leaves out the global scope. Peek() and Pop at depth 0 both give the global scope back,
  // and Pop does not go below 0.
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_EQ(stack->Peek(), global);
  EXPECT_EQ(stack->Pop(), global);
  EXPECT_EQ(stack->Count(), 0);

  stack->Value(u"x", 1);
  EXPECT_EQ(stack->Value(u"x"), Variant(1));
  EXPECT_EQ(held(*global, u"x"), Variant(1));
}

TEST_F(VarStackTest, PushAndPopChangeTheDepthByOne) {
  const auto first = stack->Push();
  const auto second = stack->Push();
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(stack->Peek(1), first);
  EXPECT_EQ(stack->Peek(), second);

  second->SetValue(u"kept", 1);
  EXPECT_EQ(stack->Pop(), second);
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_EQ(stack->Peek(), first);
  EXPECT_EQ(held(*second, u"kept"), Variant(1));  // popping does not clear
}

TEST_F(VarStackTest, InnerVariablesHideOuterOnes) {
  stack->Value(u"x", 1);
  stack->Push();
  EXPECT_EQ(stack->Value(u"x"), Variant(1));
  // Creates x in the inner scope even though the global scope already holds x. The later Value
  // write then reaches this inner x, and Value creates "fresh" in the innermost scope as well.
  stack->LocalValue(u"X", 2);
  EXPECT_EQ(stack->Value(u"x"), Variant(2));
  stack->Value(u"x", 3);
  stack->Value(u"fresh", 4);
  EXPECT_EQ(held(*stack->Peek(), u"x"), Variant(3));
  EXPECT_EQ(held(*stack->Peek(), u"fresh"), Variant(4));
  EXPECT_EQ(held(*stack->Peek(0), u"fresh"), std::nullopt);

  stack->Pop();
  EXPECT_EQ(stack->Value(u"x"), Variant(1));
  // The target of the read is a throwaway Variant; only the result matters.
  EXPECT_FALSE(stack->GetValue(u"fresh", *std::make_unique<Variant>()));
}

TEST_F(VarStackTest, ReadingUnknownNamesRaises) {
  stack->Value(u"g", 1);
  stack->Push();
  // The stack's getter and LocalValue raise the same number with different texts, and both texts
  // are checked.
  expectError([&] { stack->Value(u"nope"); }, {kErrUnknownName, u"VarStack", u"nopeis unknown"});
  expectError([&] { stack->LocalValue(u"g"); },
              {kErrUnknownName, u"VarStack", u"unknown value 'g'"});
  Variant value(7);
  // With local only set, the global g is not found, so the call fails and value keeps 7.
  EXPECT_FALSE(stack->GetValue(u"g", value, true));
  EXPECT_EQ(value, Variant(7));
  EXPECT_TRUE(stack->GetValue(u"G", value));
  EXPECT_EQ(value, Variant(1));
}

TEST_F(VarStackTest, WritesCreateOnlyInTheInnermostScope) {
  struct Case {
    const char* what;
    bool globalHolds;
    std::function<void(VarStack&)> write;
    std::optional<Variant> inner;
    std::optional<Variant> global;
  };
  // Each row says whether the global scope holds n = 1 before the write, and which value each
  // scope holds afterwards. For example, "SetValue local only, outer name" leaves the global at 1
  // and creates n = 2 inner. Without local only, the outer n is overwritten with 2 and no inner n
  // is made.
  const Case cases[] = {
      {"SetValue, new name", false, [](VarStack& s) { s.SetValue(u"n", 2); }, 2, std::nullopt},
      {"SetValue local only, new name", false,
       [](VarStack& s) { s.SetValue(u"n", 2, common::Missing{}, true); }, 2, std::nullopt},
      {"SetValue, outer name", true, [](VarStack& s) { s.SetValue(u"n", 2); }, std::nullopt, 2},
      {"SetValue local only, outer name", true,
       [](VarStack& s) { s.SetValue(u"n", 2, common::Missing{}, true); }, 2, 1},
      {"SetValue local only false, outer name", true,
       [](VarStack& s) { s.SetValue(u"n", 2, common::Missing{}, false); }, std::nullopt, 2},
      {"Value, outer name", true, [](VarStack& s) { s.Value(u"n", 2); }, std::nullopt, 2},
      {"LocalValue, outer name", true, [](VarStack& s) { s.LocalValue(u"n", 2); }, 2, 1},
      {"PutRefLocalValue, new name", false, [](VarStack& s) { s.PutRefLocalValue(u"n", 2); }, 2,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the global scope each round means rows without globalHolds start with no n
    // anywhere. The inner scope is new and is popped at the end.
    stack->Peek(0)->Clear();
    if (c.globalHolds) stack->Value(u"n", 1);
    const auto inner = stack->Push();
    c.write(*stack);
    EXPECT_EQ(held(*inner, u"n"), c.inner);
    EXPECT_EQ(held(*stack->Peek(0), u"n"), c.global);
    stack->Pop();
  }
}

// r is read-only and held by the innermost scope; no path may change it, and
// only the getters of a refusing variable raise.
TEST_F(VarStackTest, ReadOnlyHoldsOnEveryPath) {
  struct Case {
    const char* what;
    std::function<void(VarStack&)> write;
  };
  const Case cases[] = {
      {"SetValue", [](VarStack& s) { EXPECT_FALSE(s.SetValue(u"r", 2)); }},
      {"SetValue with ReadOnly false",
       [](VarStack& s) { EXPECT_FALSE(s.SetValue(u"r", 2, false)); }},
      {"SetValue local only",
       [](VarStack& s) { EXPECT_FALSE(s.SetValue(u"r", 2, common::Missing{}, true)); }},
      {"Value", [](VarStack& s) { s.Value(u"R", 2); }},
      {"PutRefValue", [](VarStack& s) { s.PutRefValue(u"r", 2); }},
      {"LocalValue", [](VarStack& s) { s.LocalValue(u"r", 2); }},
      {"PutRefLocalValue", [](VarStack& s) { s.PutRefLocalValue(u"r", 2); }},
      {"AliasValue onto it",
       [](VarStack& s) {
         s.Value(u"t", 2);
         // A read-only variable cannot be turned into an alias, because making the alias writes to
         // it.
         EXPECT_FALSE(s.AliasValue(u"r", u"t"));
       }},
      {"through an alias",
       [](VarStack& s) {
         // Aliasing a read-only variable is allowed. Writes through the alias reach r and are
         // refused there, because the write checks the read-only mark at every link of the chain.
         EXPECT_TRUE(s.AliasValue(u"a", u"r"));
         s.Value(u"a", 2);
         EXPECT_FALSE(s.SetValue(u"a", 2));
       }},
      {"the variable's own setter",
       [](VarStack& s) {
         std::shared_ptr<Variable> r;
         ASSERT_TRUE(s.Search(u"r", r));
         // Only the variable's own setter raises: assign turns a ReadOnly outcome into
         // kErrRefused.
         expectError([&] { r->Value(2); }, {kErrRefused, u"Variable", u"r is ReadOnly"});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stack->Peek(0)->Clear();
    // The third argument marks r read-only at creation. With nothing pushed, the global scope is
    // the innermost one.
    ASSERT_TRUE(stack->SetValue(u"r", 1, true));
    c.write(*stack);
    EXPECT_EQ(stack->Value(u"r"), Variant(1));
  }
}

TEST_F(VarStackTest, AnAliasWritesItsTargetInAnotherScope) {
  stack->Value(u"x", 1);
  stack->Push();
  ASSERT_TRUE(stack->AliasValue(u"y", u"x"));
  stack->Value(u"y", 5);
  // The alias lives in the inner scope but writes x in the global scope. Popping that scope drops
  // y and leaves x at 5.
  EXPECT_EQ(held(*stack->Peek(0), u"x"), Variant(5));
  stack->Pop();
  EXPECT_EQ(stack->Value(u"x"), Variant(5));
  EXPECT_FALSE(stack->GetValue(u"y", *std::make_unique<Variant>()));
}

TEST_F(VarStackTest, AnAliasOutlivesTheScopeOfItsTarget) {
  stack->Push()->SetValue(u"t", 1);
  stack->Push();
  ASSERT_TRUE(stack->AliasValue(u"a", u"t"));
  const auto withAlias = stack->Pop();
  stack->Pop();
  // The alias still holds a reference to t, so t outlives the scope that was popped.
  EXPECT_EQ(withAlias->Value(u"a"), Variant(1));
  withAlias->Value(u"a", 2);
  EXPECT_EQ(withAlias->Value(u"a"), Variant(2));
}

// Reads, writes and the release of the chain all walk it without recursion:
// a chain this long would otherwise exhaust the stack.
TEST_F(VarStackTest, ALongAliasChainIsFollowedAndReleased) {
  // Long enough that any recursive walk of the chain would exhaust the stack.
  constexpr int kLength = 300'000;
  const auto name = [](int i) { return u"a" + common::toText(i); };
  stack->Value(name(0), 1);
  for (int i = 1; i < kLength; ++i) ASSERT_TRUE(stack->AliasValue(name(i), name(i - 1)));
  // The write at the far end walks all the links down to a0.
  stack->Value(name(kLength - 1), 2);
  EXPECT_EQ(stack->Value(name(0)), Variant(2));
  // a0 would then refer to itself through the whole chain, so the alias is refused.
  EXPECT_FALSE(stack->AliasValue(name(0), name(kLength - 1)));
  // Clearing releases the chain. VariableImpl's destructor unlinks it one link at a time.
  stack->Peek(0)->Clear();
}

TEST_F(VarStackTest, AliasValueRules) {
  struct Case {
    const char* what;
    std::function<bool(VarStack&)> alias;
    bool made;
  };
  // Each case starts with global x = 1 and one pushed scope holding l = 2.
  const Case cases[] = {
      {"unknown target creates nothing",
       [](VarStack& s) {
         // Nothing is created: the innermost scope still holds only l.
         const bool made = s.AliasValue(u"a", u"missing");
         EXPECT_EQ(s.Peek()->Count(), 1);
         return made;
       },
       false},
      {"a read-only alias refuses writes its target would take",
       [](VarStack& s) {
         // The alias refuses writes, x still accepts them, and a read through the alias then sees
         // 3.
         const bool made = s.AliasValue(u"a", u"x", true);
         EXPECT_FALSE(s.SetValue(u"a", 9));
         EXPECT_TRUE(s.SetValue(u"x", 3));
         EXPECT_EQ(s.Value(u"a"), Variant(3));
         return made;
       },
       true},
      {"local only does not look outside the innermost scope",
       [](VarStack& s) { return s.AliasValue(u"a", u"x", false, true); }, false},
      {"local only finds the innermost scope's variable",
       [](VarStack& s) {
         const bool made = s.AliasValue(u"a", u"l", false, true);
         EXPECT_EQ(s.Value(u"a"), Variant(2));
         return made;
       },
       true},
      {"an inner name may stand for the outer variable of the same name",
       [](VarStack& s) {
         // The inner x becomes an alias of the global x, so writing x afterwards lands in the
         // global scope.
         const bool made = s.AliasValue(u"x", u"x");
         s.Value(u"x", 4);
         EXPECT_EQ(held(*s.Peek(0), u"x"), Variant(4));
         return made;
       },
       true},
      {"a variable cannot become its own alias",
       [](VarStack& s) { return s.AliasValue(u"L", u"l"); }, false},
      {"nor an alias of its own alias",
       [](VarStack& s) {
         EXPECT_TRUE(s.AliasValue(u"b", u"l"));
         // l would then lead to b and b back to l, which wouldReferToItself refuses.
         return s.AliasValue(u"l", u"b");
       },
       false},
      {"an existing alias is written through, so its target becomes the alias",
       [](VarStack& s) {
         EXPECT_TRUE(s.AliasValue(u"a", u"x"));
         // The write goes through a into x, so x now stores l. Reading the global x then follows
         // that link and gives 6.
         const bool made = s.AliasValue(u"a", u"l");
         s.Value(u"l", 6);
         EXPECT_EQ(held(*s.Peek(0), u"x"), Variant(6));
         return made;
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stack->Peek(0)->Clear();
    stack->Value(u"x", 1);
    stack->Push()->SetValue(u"l", 2);
    EXPECT_EQ(c.alias(*stack), c.made);
    // The comparison itself is trivial; what the check shows is that reading l returns, so no case
    // left a cycle behind.
    EXPECT_EQ(stack->Value(u"l"), stack->Value(u"l"));  // reading ends: no cycle
    stack->Pop();
  }
}

TEST_F(VarStackTest, PushTakesAScopeOrMakesOne) {
  const auto own = NewVariables();
  struct Case {
    const char* what;
    Variant vars;
    std::shared_ptr<Variables> expected;  // null: a new, empty scope
  };
  const Case cases[] = {
      {"left out", Variant(common::Missing{}), nullptr},
      {"empty", Variant(), nullptr},
      {"Nothing", Variant(common::ObjectRef{}), nullptr},
      {"a Variables", Variant(own), own},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto pushed = stack->Push(c.vars);
    EXPECT_EQ(stack->Peek(), pushed);
    if (c.expected) {
      EXPECT_EQ(pushed, c.expected);
    } else {
      EXPECT_EQ(pushed->Count(), 0);
      EXPECT_NE(pushed, stack->Peek(0));
    }
  }
  const auto depth = stack->Count();
  // Text, a number and an object that is not a Variables are all refused as type mismatches, and
  // the depth does not change.
  for (const Variant& bad : {Variant(u"scope"), Variant(1), Variant(std::make_shared<ClientObject>())}) {
    SCOPED_TRACE(testing::show(bad));
    expectError([&] { stack->Push(bad); }, {common::vb::kTypeMismatch, u"Zavedurud", {}});
    EXPECT_EQ(stack->Count(), depth);
  }
}

TEST_F(VarStackTest, PeekConvertsItsIndex) {
  const auto first = stack->Push();
  const auto second = stack->Push();
  struct Case {
    const char* what;
    Variant index;
    std::shared_ptr<Variables> scope;  // null: raises
    std::int32_t error;
  };
  // The depth is 2 here. 1.6 rounds to 2, true converts to -1 and is out of range, 3 is above
  // Count, and 40000 fails as an overflow of 16 bits rather than as out of range.
  const Case cases[] = {
      {"number", 1, first, 0},
      {"empty counts as 0", Variant(), stack->Peek(0), 0},
      {"text", u"2", second, 0},
      {"rounded", 1.6, second, 0},
      {"below 0", -1, nullptr, common::vb::kSubscriptOutOfRange},
      {"true is -1", true, nullptr, common::vb::kSubscriptOutOfRange},
      {"above Count", 3, nullptr, common::vb::kSubscriptOutOfRange},
      {"not a number", u"two", nullptr, common::vb::kTypeMismatch},
      {"beyond 16 bits", 40000, nullptr, common::vb::kOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.scope) {
      EXPECT_EQ(stack->Peek(c.index), c.scope);
    } else {
      expectError([&] { stack->Peek(c.index); }, {c.error, u"Zavedurud", {}});
    }
  }
}

TEST_F(VarStackTest, DepthStopsWhereSixteenBitsEnd) {
  // 32767 is the largest 16-bit signed value, so one more push overflows and the depth stays where
  // it was.
  for (int i = 0; i < 32767; ++i) stack->Push();
  EXPECT_EQ(stack->Count(), 32767);
  expectError([&] { stack->Push(); }, {common::vb::kOverflow, u"Zavedurud", {}});
  EXPECT_EQ(stack->Count(), 32767);
  EXPECT_EQ(stack->Peek(32767), stack->Peek());
}

TEST_F(VarStackTest, SearchesCoverTheirScopes) {
  stack->Value(u"x", u"global");
  stack->Push()->SetValue(u"x", u"outer");
  stack->Push()->SetValue(u"y", u"inner");
  const auto found = [&](std::function<bool(std::shared_ptr<Variable>&)> search) {
    std::shared_ptr<Variable> var;
    return search(var) ? testing::show(var->Value()) : std::string("-");
  };
  // Search finds the first pushed scope's x ahead of the global one. With local only set, it looks
  // only at the innermost scope, which holds y alone.
  EXPECT_EQ(found([&](auto& v) { return stack->Search(u"x", v); }), "outer");
  EXPECT_EQ(found([&](auto& v) { return stack->Search(u"x", v, true); }), "-");
  EXPECT_EQ(found([&](auto& v) { return stack->Search(u"y", v, true); }), "inner");
  EXPECT_EQ(found([&](auto& v) { return stack->SearchLocal(u"x", v); }), "-");
  // SearchScope finds x in the first pushed scope but misses y, which only the innermost scope
  // holds.
  EXPECT_EQ(found([&](auto& v) { return stack->SearchScope(u"x", v); }), "outer");
  EXPECT_EQ(found([&](auto& v) { return stack->SearchScope(u"y", v); }), "-");
  // A LocalOnly that is no boolean fails the call instead of guessing.
  EXPECT_EQ(found([&](auto& v) { return stack->Search(u"x", v, u"maybe"); }), "-");
  // The same non-boolean local-only argument makes SetValue fail, and no z is created.
  EXPECT_FALSE(stack->SetValue(u"z", 1, common::Missing{}, u"maybe"));
  EXPECT_FALSE(stack->GetValue(u"z", *std::make_unique<Variant>()));
}

}  // namespace
}  // namespace zavedurud
