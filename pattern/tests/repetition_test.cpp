// Star, plus, optional and counted repetition.
#include "atom_helpers.h"

namespace duvidiv {
namespace {

using namespace testing;

// Wraps child in a counted repetition with ID 31, so tests can tell the repetition's own ID from
// its child's; the table at 485 expects a max of 0 to leave the count unbounded.
std::shared_ptr<rxMultNmbr> Counted(AtomPtr child, std::int32_t min, std::int32_t max) {
  auto atom = std::make_shared<rxMultNmbr>();
  atom->MinMatches(min);
  atom->MaxMatches(max);
  atom->Add(std::move(child));
  atom->ID(31);
  return atom;
}

TEST(Star, TakesAsManyAsTheWindowAllows) {
  auto star = Of<rxMultStar>({Lit(u"a")}, 12);
  // Over "aaab" the star takes all three "a" characters and reports its own ID 12.
  auto f = MatchAt(*star, u"aaab");
  EXPECT_EQ(f.RxLength, 3);
  EXPECT_EQ(f.RxCount, 3);
  EXPECT_EQ(f.RxID, 12);
  // A narrower frame leaves the star only two characters.
  f = FrameAt(1, 2, 4);
  EXPECT_TRUE(star->Match(f, u"aaab"));
  EXPECT_EQ(f.RxLength, 2);
  // With this frame nothing can be taken, yet Match still succeeds, with length and count both 0.
  f = FrameAt(5, 0, 4);
  EXPECT_TRUE(star->Match(f, u"aaab"));
  EXPECT_EQ(f.RxLength, 0);
  EXPECT_EQ(f.RxCount, 0);
}

TEST(Star, GivesBackOnlyWhenTheSequenceShortensItsWindow) {
  auto seq = Of<rxAnd>({Of<rxMultStar>({Lit(u"a")}), Lit(u"a")});
  // A length of 3 means the star stopped after two "a" characters, so the final literal could
  // match the third.
  EXPECT_EQ(MatchAt(*seq, u"aaa").RxLength, 3);
}

TEST(Star, StopsAfterAnEmptyRepetition) {
  // The inner star matches empty on "abc"; the outer star counts that one empty repetition and
  // stops rather than looping.
  auto star = Of<rxMultStar>({Of<rxMultStar>({Lit(u"x")})});
  const auto f = MatchAt(*star, u"abc");
  EXPECT_EQ(f.RxCount, 1);
  EXPECT_EQ(f.RxLength, 0);
}

TEST(Plus, NeedsOneRepetition) {
  auto plus = Of<rxMultPlus>({Lit(u"a")}, 3);
  rxFrame f = FrameAt(1, 0, 0);
  EXPECT_FALSE(plus->Match(f, u""));
  EXPECT_EQ(MatchAt(*plus, u"ba").RxCount, -1);
  f = MatchAt(*plus, u"aab");
  EXPECT_EQ(f.RxLength, 2);
  EXPECT_EQ(f.RxCount, 2);
  EXPECT_EQ(f.RxID, 3);
}

TEST(Counted, BoundsAndWindows) {
  struct Case {
    std::int32_t min, max;
    std::u16string_view subject;
    std::int32_t length;  // -1: no match
  } cases[] = {
      {2, 3, u"abababab", 6}, {2, 3, u"ab", -1},      {2, 0, u"abababab", 8},
      {0, 0, u"xyz", 0},      {0, 0, u"ababx", 4},    {1, 1, u"abab", 2},
  };
  for (const auto& c : cases) {
    auto counted = Counted(Lit(u"ab"), c.min, c.max);
    const auto f = MatchAt(*counted, c.subject);
    EXPECT_EQ(f.RxCount == -1 ? -1 : f.RxLength, c.length) << c.min << "," << c.max << " " << c.subject.size();
  }
  auto optional = Counted(Lit(u"ab"), 0, 2);
  // A frame past the end of "ab": the optional count succeeds with its own ID, while a count with
  // min 1 fails.
  rxFrame atEnd = FrameAt(3, 0, 2);
  EXPECT_TRUE(optional->Match(atEnd, u"ab"));
  EXPECT_EQ(atEnd.RxID, 31);
  auto required = Counted(Lit(u"ab"), 1, 2);
  atEnd = FrameAt(3, 0, 2);
  EXPECT_FALSE(required->Match(atEnd, u"ab"));
}

TEST(Optional, AlwaysSucceeds) {
  auto optn = Of<rxMultOptn>({Lit(u"ab", 5)}, 8);
  // When the child fails, the optional still succeeds with length 0, and it reports its own ID 8,
  // not the child's 5.
  auto f = MatchAt(*optn, u"ax");
  EXPECT_EQ(f.RxLength, 0);
  EXPECT_EQ(f.RxID, 8);
  f = MatchAt(*optn, u"abx");
  EXPECT_EQ(f.RxLength, 2);
  EXPECT_EQ(f.RxID, 8);
}

TEST(Repetition, WithoutChildIsAnErrorNotACrash) {
  // No child has been added, so matching raises an automation error.
  rxMultStar star;
  EXPECT_EQ(ErrorOf([&] { MatchAt(star, u"a"); }),
            u"Duvidiv: Object variable or With block variable not set");
}

}  // namespace
}  // namespace duvidiv
