/*
 * Checks that Variant holds objects by shared reference and converts values to text, integers and
 * Booleans. It also checks that a failed conversion raises AutomationError carrying the source
 * name that was passed in.
 */
#include "common/variant.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace common {
namespace {

// A minimal Object so that the test can reach a field through objectAs.
struct Thing : Object {
  int value = 0;
};

TEST(Variant, CopyingAnObjectCopiesTheReference) {
  auto thing = std::make_shared<Thing>();
  Variant a(thing);
  Variant b = a;
  b.objectAs<Thing>()->value = 7;
  EXPECT_EQ(thing->value, 7);
  EXPECT_EQ(a, b);
  // thing, a and b each hold one reference, which shows that copying the Variant made no new
  // Thing.
  EXPECT_EQ(thing.use_count(), 3);
}

TEST(Variant, ConvertsAsTheRuntimeDoes) {
  EXPECT_EQ(Variant(std::int16_t{12}).toText(u"t"), u"12");
  EXPECT_EQ(Variant(2.5).toText(u"t"), u"2.5");
  EXPECT_EQ(Variant(true).toText(u"t"), u"True");
  EXPECT_EQ(Variant().toText(u"t"), u"");
  EXPECT_EQ(Variant(u" 42 ").toLong(u"t"), 42);
  // 2.5 goes down to 2 and 3.5 goes up to 4, so a half goes to the even neighbour.
  EXPECT_EQ(Variant(2.5).toLong(u"t"), 2);  // half to even
  EXPECT_EQ(Variant(3.5).toLong(u"t"), 4);
  EXPECT_TRUE(Variant(u"true").toBool(u"t"));
  EXPECT_FALSE(Variant().toBool(u"t"));
  // Any nonzero number, here -1, counts as true.
  EXPECT_TRUE(Variant(std::int32_t{-1}).toBool(u"t"));
}

TEST(Variant, FailedConversionsRaiseWithTheGivenSource) {
  try {
    Variant(u"abc").toLong(u"Zavedurud");
    // Reached only if toLong returns instead of throwing.
    FAIL();
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.number(), vb::kTypeMismatch);
    EXPECT_EQ(e.source(), u"Zavedurud");
  }
  // An out-of-range value, a Missing and an empty object reference each raise as well.
  EXPECT_THROW(Variant(40000.0).toInteger(u"x"), AutomationError);
  EXPECT_THROW(Variant(Missing{}).toText(u"x"), AutomationError);
  EXPECT_THROW(Variant(ObjectRef{}).toLong(u"x"), AutomationError);
}

}  // namespace
}  // namespace common
