// rxBitSet and the character-set atom.
#include "atom_helpers.h"
#include "bitset.h"

namespace duvidiv {
namespace {

using namespace testing;

// Builds a set by setting each listed bit.
BitSet Of(std::initializer_list<std::int16_t> members) {
  BitSet set;
  for (auto m : members) set.BSet(m);
  return set;
}

// Lists every member below the capacity in ascending order, each followed by a space, so "1 2 3 "
// means bits 1, 2 and 3.
std::u16string Members(const rxBitSet& set) {
  std::u16string text;
  for (std::int16_t i = 0; i < set.Capacity(); ++i)
    if (set.Bit(i)) text += common::toText(i) + u" ";
  return text;
}

TEST(BitSet, NewSetIsEmptyWithOneByte) {
  BitSet set;
  EXPECT_EQ(set.Capacity(), 8);
  EXPECT_EQ(set.Length(), 0);
  EXPECT_EQ(set.UsedBits(), 0);
  EXPECT_EQ(set.UsedBytes(), 0);
  EXPECT_EQ(set.First(), -1);
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_EQ(set.ToString(), u"");
  EXPECT_EQ(set.ToStringX(), u"");
  EXPECT_EQ(set.ToStringA(), u"");
}

// Capacity is always one byte more than the highest requested index needs, that is floor(n / 8) +
// 1 bytes: 100 gives 104, 256 gives 264, 8 gives 16 and 7 gives 8. A smaller request shrinks the
// set again, and a negative one keeps a single byte.
TEST(BitSet, GrowsOnSetAndOnCapacity) {
  BitSet set;
  set.BSet(100);
  EXPECT_EQ(set.Capacity(), 104);
  EXPECT_EQ(set.Length(), 12);
  EXPECT_TRUE(set.Bit(100));
  EXPECT_FALSE(set.Bit(1000));
  EXPECT_EQ(set.Capacity(), 104) << "reading a bit never grows the set";
  struct Case {
    std::int16_t requested, capacity;
  } cases[] = {{256, 264}, {7, 8}, {-5, 8}, {8, 16}};
  for (const auto& c : cases) {
    set.Capacity(c.requested);
    EXPECT_EQ(set.Capacity(), c.capacity) << c.requested;
  }
}

TEST(BitSet, BytesByIndex) {
  BitSet set;
  // Byte 2 holds bits 16 to 23, and 0x81 sets its lowest and highest bits.
  set.Bits(2, 0x81);
  EXPECT_EQ(set.Length(), 2);
  EXPECT_EQ(set.Bits(2), 0x81);
  EXPECT_TRUE(set.Bit(16));
  EXPECT_TRUE(set.Bit(23));
  set.Bits(0, 0xFF);  // index 0 is never written
  EXPECT_EQ(set.Bits(0), 0);
  EXPECT_EQ(set.Bits(-1), 0);
  EXPECT_EQ(set.Bits(9), 0);
}

TEST(BitSet, CombiningSets) {
  auto a = Of({1, 3});
  a.BOr(Of({2}));
  EXPECT_EQ(Members(a), u"1 2 3 ");
  EXPECT_EQ(a.Capacity(), 16) << "one byte longer than the larger array";

  auto b = Of({1, 2, 3});
  b.BAnd(Of({2, 3, 200}));
  EXPECT_EQ(Members(b), u"2 3 ");
  EXPECT_EQ(b.Capacity(), 8) << "BAnd does not grow";
  // And-ing a set with itself leaves it unchanged.
  b.BAnd(b);
  EXPECT_EQ(Members(b), u"2 3 ");

  auto x = Of({1, 2});
  x.BXOr(Of({2, 9}));
  EXPECT_EQ(Members(x), u"1 9 ");

  // Diff removes the argument's members; 9 is not in d, so it has no effect.
  auto d = Of({1, 2, 3});
  d.Diff(Of({2, 9}));
  EXPECT_EQ(Members(d), u"1 3 ");
}

TEST(BitSet, ComparisonsGoThroughTheHexadecimalText) {
  // The capacities of 128 and 72 differ, but both sets hold only bit 65, so they compare equal.
  BitSet big;
  big.Capacity(128);
  big.BSet(65);
  BitSet small;
  small.Capacity(72);
  small.BSet(65);
  EXPECT_TRUE(big.Equal(small));
  EXPECT_FALSE(big.IsDifferent(small));
  const auto five = Of({0, 1, 2, 3, 4});
  // These results follow the hexadecimal text, not membership alone. The set 0 to 4 holds 0 yet
  // does not include {0}, while it does include {0,1,2,3} and the empty set.
  EXPECT_TRUE(five.Includes(Of({0, 1, 2, 3})));
  EXPECT_FALSE(five.Includes(Of({0})));
  EXPECT_TRUE(five.Includes(BitSet()));
}

TEST(BitSet, TextForms) {
  struct Case {
    std::initializer_list<std::int16_t> members;
    std::u16string_view hex;
  } cases[] = {{{0, 5}, u"21"}, {{4}, u"10"}, {{0, 1, 2, 3, 4, 5, 6, 7}, u"ff"}, {{8}, u"100"}};
  // ToStringX writes the members as a hexadecimal number with bit 0 lowest: {0,5} is 1 + 32 = 33,
  // written "21", and {8} is 256, written "100".
  for (const auto& c : cases) EXPECT_EQ(Of(c.members).ToStringX(), c.hex);
  // ToString writes binary digits with the highest member first, so {0,2} gives "101".
  EXPECT_EQ(Of({0, 2}).ToString(), u"101");
  EXPECT_EQ(Of({65, 66, 67}).ToStringA(), u"ABC");
  EXPECT_EQ(Of({0, 128}).ToStringA(), u"\u20AC") << "code 0 is left out; codes go through the code page";
}

TEST(BitSet, FullSetNegateAndFirst) {
  BitSet full;
  // FullSet(9) sets bits 0 through 9 inclusive and grows the set to 16 bits.
  full.FullSet(9);
  EXPECT_EQ(Members(full), u"0 1 2 3 4 5 6 7 8 9 ");
  EXPECT_EQ(full.Capacity(), 16);
  BitSet negated;
  // Negating a new set flips all 8 bits of its single byte.
  negated.Negate();
  EXPECT_EQ(Members(negated), u"0 1 2 3 4 5 6 7 ");
  // ToStringA leaves out code 0, so seven characters remain.
  EXPECT_EQ(negated.ToStringA(), u"\x01\x02\x03\x04\x05\x06\x07");
  EXPECT_EQ(Of({12, 40}).First(), 12);
  // UsedBits is one past the highest member: 41 for bit 40. UsedBytes is floor(40 / 8) + 1 = 6.
  EXPECT_EQ(Of({12, 40}).UsedBits(), 41);
  EXPECT_EQ(Of({12, 40}).UsedBytes(), 6);
}

TEST(BitSet, NegativeIndicesAndOverlargeCountsAreErrorsNotCorruption) {
  BitSet set;
  EXPECT_EQ(ErrorOf([&] { set.BSet(-1); }), u"Duvidiv: Invalid procedure call or argument");
  EXPECT_EQ(ErrorOf([&] { set.BClr(-9); }), u"Duvidiv: Invalid procedure call or argument");
  EXPECT_FALSE(set.Bit(-3));
  // 32767 is the largest int16_t index. Its capacity would be 32768, which does not fit in
  // int16_t, so Capacity() raises Overflow.
  set.BSet(32767);
  EXPECT_TRUE(set.Bit(32767));
  EXPECT_EQ(ErrorOf([&] { set.Capacity(); }), u"Duvidiv: Overflow");
  EXPECT_EQ(ErrorOf([&] { set.ToStringA(); }), u"Duvidiv: Invalid procedure call or argument");
}

TEST(CharSet, MatchesOneMemberAndReportsItsCode) {
  rxCharSet set;
  // The bounds may come in either order; 122 down to 97 adds "a" through "z". A match reports the
  // member's code, 113 for "q".
  set.AddRange(122, 97);
  rxFrame f = FrameAt(1, 0, 1);
  EXPECT_FALSE(set.Match(f, u"q"));
  const auto q = MatchAt(set, u"q");
  EXPECT_EQ(q.RxLength, 1);
  EXPECT_EQ(q.RxID, 113);
  EXPECT_EQ(MatchAt(set, u"Q").RxCount, -1);
  EXPECT_EQ(set.Repr(), u"abcdefghijklmnopqrstuvwxyz");
  // Position 2 is past the end of the one-character subject.
  rxFrame past = FrameAt(2, 1, 1);
  EXPECT_FALSE(set.Match(past, u"q"));
}

TEST(CharSet, TestsCodesOfTheSingleBytePage) {
  rxCharSet set;
  // Members are stored by their single-byte code: the euro sign as 128 and "ä" as 0xE4.
  set.AddString(u"\u20AC\u00E4");
  EXPECT_TRUE(set.Bits()->Bit(128));
  EXPECT_TRUE(set.Bits()->Bit(0xE4));
  EXPECT_EQ(MatchAt(set, u"\u20AC").RxID, 128);
  // A character without a byte in the page has the code of "?".
  rxCharSet question;
  question.AddChar(u'?');
  EXPECT_EQ(MatchAt(question, u"\u0416").RxLength, 1);
}

TEST(CharSet, EqualityAndInclusionCompareTheSets) {
  rxCharSet a, b;
  a.AddString(u"ab");
  // A set built from a string equals the same members added as a range.
  b.AddRange(u'a', u'b');
  EXPECT_TRUE(a.Equal(b));
  rxCharSet c;
  c.AddChar(u'a');
  EXPECT_FALSE(a.Includes(c)) << "the receiver is the argument's set";
  // The clone keeps the members, so it renders the same text.
  auto copy = a.Clone();
  EXPECT_EQ(copy->Repr(), u"ab");
}

}  // namespace
}  // namespace duvidiv
