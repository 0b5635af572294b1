// Creation by class identity through the library's C-linkage entry points and
// the C++ helpers over them, as a client that only binds to the interfaces.
#include <gtest/gtest.h>

#include <set>

#include "common/text.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud {
namespace {

// An identity the library does not offer, as the expectations below show.
constexpr common::Guid kUnknown = common::Guid::of("00000000-0000-0000-0000-000000000001");

// Turns the raised error into "source: description" so the whole message can be compared in one
// line. Only AutomationError is caught, so any other exception fails the test.
std::u16string ErrorOf(auto action) {
  try {
    action();
  } catch (const common::AutomationError& e) {
    return e.source() + u": " + e.description();
  }
  return u"no error";
}

TEST(Identities, AreAllDifferent) {
  // The library and event identities are put in first, so a class identity equal to either of them
  // also counts as a duplicate.
  std::set<common::Guid> seen{LIBID_Zavedurud, DIID_VarTraceEvents};
  for (const ClassIdentity& known : kClasses) {
    EXPECT_TRUE(seen.insert(known.clsid).second) << common::toUtf8(known.name);
    EXPECT_TRUE(seen.insert(known.iid).second) << common::toUtf8(known.name);
  }
}

TEST(CreateObject, MakesTheCreatableClasses) {
  auto stack = CreateObject<VarStack>(CLSID_VarStack);
  stack->Value(u"x", 1);
  // Reading "X" after writing "x" shows that names are matched without regard to case.
  EXPECT_EQ(stack->Value(u"X"), common::Variant(1));

  auto vars = CreateObject<Variables>(CLSID_Variables);
  vars->SetValue(u"y", u"text");
  // A Variables created by the client can be pushed, its names are resolved like any other
  // scope's, and Pop hands back the same object.
  stack->Push(vars);
  EXPECT_EQ(stack->Value(u"y"), common::Variant(u"text"));
  EXPECT_EQ(stack->Pop(), vars);
}

TEST(CreateObject, ClassesThatOnlyTheLibraryCreatesAndUnknownOnes) {
  struct Case {
    common::Guid clsid, iid;
    std::int32_t number;
  };
  // Variable and VarTrace are known classes but give the same number as an unknown class. A known
  // class asked for an interface it lacks gives kErrNoInterface instead.
  for (const Case& c : {Case{CLSID_Variable, IID_Variable, kErrClassNotAvailable},
                        Case{CLSID_VarTrace, IID_VarTrace, kErrClassNotAvailable},
                        Case{kUnknown, IID_VarStack, kErrClassNotAvailable},
                        Case{CLSID_VarStack, IID_Variables, kErrNoInterface},
                        Case{CLSID_Variables, DIID_VarTraceEvents, kErrNoInterface}}) {
    // The out pointer starts non-null, pointing at itself, so the test can check that every
    // failure writes null into it.
    void* object = &object;
    EXPECT_EQ(ZavedurudCreateObject(&c.clsid, &c.iid, &object), c.number) << c.clsid.toString();
    EXPECT_EQ(object, nullptr);
  }
  void* object = nullptr;
  EXPECT_EQ(ZavedurudCreateObject(&CLSID_VarStack, nullptr, &object), kErrNullPointer);

  EXPECT_EQ(ErrorOf([] { CreateObject<Variable>(CLSID_Variable); }),
            u"Zavedurud: Variable objects are created by the library only");
  EXPECT_EQ(ErrorOf([] { CreateObject<VarStack>(kUnknown); }),
            u"Zavedurud: class {00000000-0000-0000-0000-000000000001} is not available from Zavedurud");
  EXPECT_EQ(ErrorOf([] { CreateObject<Variables>(CLSID_VarStack); }),
            u"Zavedurud: VarStack does not support the interface Variables "
            u"{98BACEFE-D575-4150-B679-4DF8B16CE44E}");
}

TEST(QueryInterface, FindsTheInterfaceOfAnObjectInAVariant) {
  auto stack = CreateObject<VarStack>(CLSID_VarStack);
  stack->Value(u"x", 1);
  stack->AliasValue(u"y", u"x");
  std::shared_ptr<Variable> y;
  ASSERT_TRUE(stack->Search(u"y", y));
  const common::Variant stored(y);
  EXPECT_EQ(QueryInterface<Variable>(stored.object()), y);
  EXPECT_EQ(ErrorOf([&] { QueryInterface<VarStack>(stored.object()); }),
            u"Zavedurud: the object does not support the interface VarStack "
            u"{48A194BA-1314-435F-8636-CB6129E899F2}");
  EXPECT_EQ(ErrorOf([] { QueryInterface<Variable>(nullptr); }),
            u"Zavedurud: Object variable or With block variable not set");
}

TEST(References, ObjectsGoWithTheirLastReference) {
  void* object = nullptr;
  ASSERT_EQ(ZavedurudCreateObject(&CLSID_VarStack, &IID_VarStack, &object), 0);
  void* again = nullptr;
  // The failed query at 608 adds no reference: two releases are enough to free the object, one for
  // the creation and one for this query. The third release then reports kErrInvalidArgument.
  ASSERT_EQ(ZavedurudQueryInterface(object, &IID_VarStack, &again), 0);
  EXPECT_EQ(again, object);
  EXPECT_EQ(ZavedurudQueryInterface(object, &IID_Variables, &again), kErrNoInterface);
  EXPECT_EQ(ZavedurudRelease(object), 0);
  EXPECT_EQ(ZavedurudCanUnloadNow(), 1);
  EXPECT_EQ(ZavedurudRelease(object), 0);
  EXPECT_EQ(ZavedurudCanUnloadNow(), 0);
  EXPECT_EQ(ZavedurudRelease(object), kErrInvalidArgument);

  // A scope handed out by the stack outlives the stack's own reference.
  std::shared_ptr<Variables> scope;
  {
    auto stack = CreateObject<VarStack>(CLSID_VarStack);
    scope = stack->Push();
    scope->SetValue(u"kept", 3);
  }
  // The scope is still held from C++, yet CanUnloadNow reports 0 here.
  EXPECT_EQ(ZavedurudCanUnloadNow(), 0);
  EXPECT_EQ(scope->Value(u"kept"), common::Variant(3));
}

}  // namespace
}  // namespace zavedurud
