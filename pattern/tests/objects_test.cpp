// Creation by class identity through the library's C-linkage entry points and
// the C++ helper over them, as a client that only binds to the interfaces.
#include <gtest/gtest.h>

#include <set>

#include "common/text.h"
#include "duvidiv/duvidiv.h"

namespace duvidiv {
namespace {

// An identity the library is expected to reject both as a class and as an interface, as the cases
// at 69-72 and the message at 93 require.
constexpr common::Guid kUnknown = common::Guid::of("00000000-0000-0000-0000-000000000001");

TEST(Guid, ReadsAndWritesTheRegistryForm) {
  constexpr auto guid = common::Guid::of("{da33488d-060b-44e3-b2c6-765cf688a8c1}");
  EXPECT_EQ(guid, CLSID_rxRegex);
  // Parsing accepts lower case inside braces, while toString writes upper case inside braces; the
  // next line checks that this written form parses back to an equal value.
  EXPECT_EQ(guid.toString(), "{DA33488D-060B-44E3-B2C6-765CF688A8C1}");
  EXPECT_EQ(common::Guid::parse(guid.toString()), guid);
  // Each string must fail to parse: an empty one, one a digit short, one with a wrong separator,
  // one with a non-hex digit, and one with an opening brace but no closing one.
  for (const char* bad : {"", "DA33488D-060B-44E3-B2C6-765CF688A8C", "DA33488D+060B-44E3-B2C6-765CF688A8C1",
                          "DA33488D-060B-44E3-B2C6-765CF688A8CG", "{DA33488D-060B-44E3-B2C6-765CF688A8C1"})
    EXPECT_EQ(common::Guid::parse(bad), std::nullopt) << bad;
}

TEST(Identities, AreAllDifferent) {
  // The set starts with the library identity, so a class or interface that reused it would fail
  // too; insert's second member is false on any duplicate.
  std::set<common::Guid> seen{LIBID_Duvidiv};
  for (const ClassIdentity& known : kClasses) {
    EXPECT_TRUE(seen.insert(known.clsid).second) << common::toUtf8(known.name);
    EXPECT_TRUE(seen.insert(known.iid).second) << common::toUtf8(known.name);
  }
}

TEST(CreateObject, MakesEveryPublicClass) {
  auto regex = CreateObject<rxRegex>(CLSID_rxRegex);
  // Offsets count from 1: "an" in "banana" starts at the second character, so MatchOffset is 2.
  regex->Pattern(u"an");
  ASSERT_TRUE(regex->FindFirst(u"banana"));
  EXPECT_EQ(regex->MatchOffset(), 2);

  auto scanner = CreateObject<rxScanner>(CLSID_rxScanner);
  scanner->AddPattern(u"[a-z]+", 1);
  scanner->ScanInput(u"ab");
  // GetToken fills type and value through these references.
  std::int16_t type = 0;
  std::u16string value;
  ASSERT_TRUE(scanner->GetToken(type, value));
  EXPECT_EQ(value, u"ab");

  auto bits = CreateObject<rxBitSet>(CLSID_rxBitSet);
  bits->BSet(100);
  EXPECT_EQ(bits->Capacity(), 104);
}

TEST(CreateObject, ErrorsOfTheObjectsCrossAsAutomationErrors) {
  auto regex = CreateObject<rxRegex>(CLSID_rxRegex);
  try {
    // "a**" fails to compile, and the error reaches the client as an AutomationError with
    // kErrObject and the compiler's name as its source.
    regex->Pattern(u"a**");
    FAIL() << "no error";
  } catch (const common::AutomationError& e) {
    EXPECT_EQ(e.number(), common::kErrObject);
    EXPECT_EQ(e.source(), u"rxCompiler");
  }
}

TEST(CreateObject, UnknownClassesAndInterfaces) {
  struct Case {
    common::Guid clsid, iid;
    std::int32_t number;
  };
  for (const Case& c : {Case{kUnknown, IID_rxRegex, kErrClassNotAvailable},
                        Case{IID_rxRegex, IID_rxRegex, kErrClassNotAvailable},
                        Case{CLSID_rxRegex, IID_rxScanner, kErrNoInterface},
                        Case{CLSID_rxBitSet, kUnknown, kErrNoInterface}}) {
    void* object = &object;
    EXPECT_EQ(DuvidivCreateObject(&c.clsid, &c.iid, &object), c.number) << c.clsid.toString();
    EXPECT_EQ(object, nullptr);
  }
  void* object = nullptr;
  // A null class identity or a null out-pointer gives kErrNullPointer instead of a dereference.
  EXPECT_EQ(DuvidivCreateObject(nullptr, &IID_rxRegex, &object), kErrNullPointer);
  EXPECT_EQ(DuvidivCreateObject(&CLSID_rxRegex, &IID_rxRegex, nullptr), kErrNullPointer);
  EXPECT_EQ(DuvidivCanUnloadNow(), 0);
}

TEST(CreateObject, TheHelperDescribesWhatFailed) {
  // Runs one creation through the helper, checks that the error names the library as its source
  // and returns its description, or "no error" if nothing was thrown.
  auto errorOf = [](auto create) -> std::u16string {
    try {
      create();
    } catch (const common::AutomationError& e) {
      EXPECT_EQ(e.source(), u"Duvidiv");
      return e.description();
    }
    return u"no error";
  };
  EXPECT_EQ(errorOf([] { CreateObject<rxRegex>(kUnknown); }),
            u"class {00000000-0000-0000-0000-000000000001} is not available from Duvidiv");
  // The message names the class that was created, and the interface that was requested together
  // with its identity.
  EXPECT_EQ(errorOf([] { CreateObject<rxScanner>(CLSID_rxRegex); }),
            u"rxRegex does not support the interface rxScanner {DC232EF4-638E-4AC6-B8D1-62226F66E895}");
}

TEST(References, ObjectsGoWithTheirLastReference) {
  void* object = nullptr;
  // A successful creation holds one reference.
  ASSERT_EQ(DuvidivCreateObject(&CLSID_rxRegex, &IID_rxRegex, &object), 0);
  void* again = nullptr;
  // A failed query must not add a reference; otherwise the three releases below would not free the
  // object.
  EXPECT_EQ(DuvidivQueryInterface(object, &IID_rxBitSet, &again), kErrNoInterface);
  ASSERT_EQ(DuvidivQueryInterface(object, &IID_rxRegex, &again), 0);
  EXPECT_EQ(again, object);
  // After the successful query and this AddRef the object holds three references; AddRef and
  // Release return 0 on success, not the count.
  EXPECT_EQ(DuvidivAddRef(object), 0);
  static_cast<rxRegex*>(object)->Pattern(u"x");
  EXPECT_EQ(DuvidivRelease(object), 0);
  EXPECT_EQ(DuvidivRelease(object), 0);
  // One reference is still held, so the library reports that it cannot unload.
  EXPECT_EQ(DuvidivCanUnloadNow(), 1);
  EXPECT_EQ(DuvidivRelease(object), 0);
  EXPECT_EQ(DuvidivCanUnloadNow(), 0);
  // Once the object is gone, the library answers calls on its old pointer with
  // kErrInvalidArgument.
  EXPECT_EQ(DuvidivRelease(object), kErrInvalidArgument);
  EXPECT_EQ(DuvidivAddRef(object), kErrInvalidArgument);

  {
    auto regex = CreateObject<rxRegex>(CLSID_rxRegex);
    // The copy shares ownership, so resetting regex leaves the object alive until the copy leaves
    // scope at the closing brace.
    auto copy = regex;
    regex.reset();
    EXPECT_EQ(DuvidivCanUnloadNow(), 1);
  }
  EXPECT_EQ(DuvidivCanUnloadNow(), 0);
}

}  // namespace
}  // namespace duvidiv
