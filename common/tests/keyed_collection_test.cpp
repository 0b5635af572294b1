/*
 * Tests KeyedCollection: one-based positions, keys matched without regard to case, errors for
 * duplicate or missing keys and bad positions, and keys that keep pointing at their items after
 * removals.
 */
#include "common/keyed_collection.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Runs action and returns the number of the AutomationError it throws, or 0 when it throws none.
int errorNumber(auto&& action) {
  try {
    action();
  } catch (const AutomationError& e) {
    return e.number();
  }
  return 0;
}

TEST(KeyedCollection, ItemsByPositionAndByKeyWithoutCase) {
  KeyedCollection<int> c(u"Duvidiv");
  c.add(10, u"First");
  c.add(20);
  c.add(30, u"third");
  EXPECT_EQ(c.count(), 3);
  EXPECT_EQ(c.item(1), 10);
  EXPECT_EQ(c.item(2), 20);
  EXPECT_EQ(c.item(u"FIRST"), 10);
  EXPECT_EQ(c.item(u"Third"), 30);
  EXPECT_TRUE(c.contains(u"first"));
  EXPECT_EQ(c.find(u"none"), nullptr);
  int sum = 0;
  for (int v : c) sum += v;
  EXPECT_EQ(sum, 60);
}

TEST(KeyedCollection, ErrorsForDuplicateAndMissingKeysAndBadPositions) {
  KeyedCollection<int> c(u"Duvidiv");
  c.add(1, u"k");
  EXPECT_EQ(errorNumber([&] { c.add(2, u"K"); }), vb::kKeyExists);
  // The refused add leaves the count unchanged.
  EXPECT_EQ(c.count(), 1);
  EXPECT_EQ(errorNumber([&] { c.item(u"x"); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(errorNumber([&] { c.item(0); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(errorNumber([&] { c.item(2); }), vb::kInvalidProcedureCall);
}

TEST(KeyedCollection, RemoveKeepsKeysPointingAtTheRightItems) {
  KeyedCollection<int> c(u"Duvidiv");
  c.add(1, u"a");
  c.add(2, u"b");
  c.add(3, u"c");
  c.remove(u"A");
  EXPECT_EQ(c.item(u"c"), 3);
  // After key a is removed, position 1 holds the item with key b.
  c.remove(1);
  EXPECT_EQ(c.count(), 1);
  EXPECT_EQ(c.item(u"c"), 3);
  EXPECT_FALSE(c.contains(u"b"));
  // Key b is free again once its item has been removed, and the new item goes last, at position 2.
  c.add(4, u"b");
  EXPECT_EQ(c.item(2), 4);
}

}  // namespace
}  // namespace common
