// The numbered lists of the records: entry 0 empty, 16-bit counts.
#include "source/numbered_list.h"

#include <limits>

#include "source_test_support.h"

namespace duzadediv6 {
namespace {

// Valid indexes run from 1 to Count, and index 0 reads as an empty value that is not counted.
// Index 2 past the end and index −1 both raise subscript out of range, with kErrorSource as the
// error's source.
TEST(NumberedList, EntryZeroIsEmptyAndUncounted) {
  NumberedList<std::u16string> list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.At(0), u"");
  list.Append(u"first");
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.At(1), u"first");
  std::u16string source;
  EXPECT_EQ(testing::ErrorNumber([&] { list.At(2); }, &source), common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(source, kErrorSource);
  EXPECT_EQ(testing::ErrorNumber([&] { list.At(-1); }), common::vb::kSubscriptOutOfRange);
}

TEST(NumberedList, TheCountStopsAtTheLargest16BitNumber) {
  NumberedList<int> list;
  // The list is filled to 32767, the int16 maximum. The next Append raises overflow and leaves
  // Count unchanged.
  for (int i = 1; i <= std::numeric_limits<std::int16_t>::max(); ++i) list.Append(i);
  EXPECT_EQ(list.Count(), 32767);
  EXPECT_EQ(list.At(32767), 32767);
  EXPECT_EQ(testing::ErrorNumber([&] { list.Append(0); }), common::vb::kOverflow);
  EXPECT_EQ(list.Count(), 32767);
}

}  // namespace
}  // namespace duzadediv6
