// Longest and first alternative, trailing context, identifier wrapper, reference.
#include "atom_helpers.h"

namespace duvidiv {
namespace {

using namespace testing;

// Both orders of the same two alternatives are tried, so the result cannot depend on which one is
// tried first; the identifier tells which alternative produced the match.
TEST(Or, KeepsTheLongestAlternativeWhateverTheOrder) {
  for (bool shortFirst : {true, false}) {
    auto a = Lit(u"a", 1), ab = Lit(u"ab", 2);
    auto choice = shortFirst ? Of<rxOr>({a, ab}) : Of<rxOr>({ab, a});
    const auto f = MatchAt(*choice, u"abc");
    EXPECT_EQ(f.RxLength, 2);
    EXPECT_EQ(f.RxID, 2);
  }
  // Both alternatives match two characters here: the literal "ab" with identifier 1 and the
  // sequence of "a" and "b" with identifier 2.
  auto tie = Of<rxOr>({Lit(u"ab", 1), Of<rxAnd>({Lit(u"a"), Lit(u"b")}, 2)});
  EXPECT_EQ(MatchAt(*tie, u"ab").RxID, 1) << "on equal lengths the first added wins";
  // An alternation with no alternatives matches nothing.
  rxOr none;
  EXPECT_EQ(MatchAt(none, u"ab").RxCount, -1);
}

TEST(OrFirst, TakesTheFirstThatMatches) {
  auto choice = Of<rxOrFirst>({Lit(u"a", 1), Lit(u"ab", 2)});
  const auto f = MatchAt(*choice, u"abc");
  EXPECT_EQ(f.RxLength, 1);
  EXPECT_EQ(f.RxID, 1);
  rxOrFirst none;
  EXPECT_EQ(MatchAt(none, u"ab").RxCount, -1);
}

// The reported length and identifier are the main part's: the context "c" must follow, but it is
// not counted in the match.
TEST(TrailingContext, MatchesTheMainPartOnlyWhereTheContextFollows) {
  auto iif = Of<rxIIF>({Lit(u"ab", 4), Lit(u"c")});
  const auto f = MatchAt(*iif, u"abc");
  EXPECT_EQ(f.RxLength, 2);
  EXPECT_EQ(f.RxID, 4);
  EXPECT_EQ(MatchAt(*iif, u"abd").RxCount, -1);

  // The star first takes all three "a"s and leaves nothing for the context. MatchWithContext then
  // retries the main part in a window one shorter, which gives two "a"s followed by the context
  // "a".
  auto shortened = Of<rxIIF>({Of<rxMultStar>({Lit(u"a")}), Lit(u"a")});
  EXPECT_EQ(MatchAt(*shortened, u"aaa").RxLength, 2);

  // The star matches zero characters and "b" does not follow. With a main length of 0 there is no
  // shorter retry, so the whole match fails.
  auto emptyMain = Of<rxIIF>({Of<rxMultStar>({Lit(u"x")}), Lit(u"b")});
  EXPECT_EQ(MatchAt(*emptyMain, u"a").RxCount, -1);
}

TEST(Call, ReportsItsOwnIdentifier) {
  auto call = Of<rxCall>({Lit(u"ab", 3)}, 257);
  EXPECT_EQ(MatchAt(*call, u"ab").RxID, 257);
  // "xy" does not start with "ab", so the failed match must leave the caller's identifier 77
  // untouched.
  rxFrame f = FrameAt(1, 2, 2);
  f.RxID = 77;
  EXPECT_FALSE(call->Match(f, u"xy"));
  EXPECT_EQ(f.RxID, 77);
}

TEST(Ref, MatchesTheGroupsPatternAgainNotItsText) {
  // A reference binds by position: Reference 0 links to item 1 of the collection.
  AtomCollection groups(u"Duvidiv");
  groups.add(Lit(u"ab", 6));
  rxRef ref;
  ref.Reference(0);
  ref.Link(&groups);
  EXPECT_EQ(MatchAt(ref, u"xab", 2).RxLength, 2);
  EXPECT_EQ(MatchAt(ref, u"xab", 2).RxID, 6);
  EXPECT_EQ(ref.Repr(), u"$0");

  // Reference 1 would need item 2, which the collection lacks, and a reference that is never
  // linked raises when it is asked to match.
  rxRef missing;
  missing.Reference(1);
  EXPECT_EQ(ErrorOf([&] { missing.Link(&groups); }), u"Duvidiv: Invalid procedure call or argument");
  EXPECT_EQ(ErrorOf([&] { missing.Link(nullptr); }),
            u"Duvidiv: Object variable or With block variable not set");
  EXPECT_EQ(ErrorOf([&] { MatchAt(missing, u"ab"); }),
            u"Duvidiv: Object variable or With block variable not set");
}

}  // namespace
}  // namespace duvidiv
