/*
 * Tests WorkAhead, which makes numbered pieces on helper threads ahead of the thread that takes
 * them. Each piece must be made once and handed out once. Helpers may not start a piece more than
 * the limit past the first piece not yet taken. Pieces may be taken in any order or not at all,
 * and when helpers cannot prepare, Take makes the pieces itself.
 */
#include "common/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace common {
namespace {

TEST(WorkAhead, EveryPieceIsDoneOnceAndTakenOnce) {
  // With zero helpers all the work falls to Take; a limit of 1000 is above the 200 pieces, so then
  // nothing holds the helpers back.
  for (const unsigned helpers : {0u, 1u, 3u}) {
    for (const std::size_t limit : {std::size_t{1}, std::size_t{4}, std::size_t{1000}}) {
      SCOPED_TRACE("helpers " + std::to_string(helpers) + ", limit " + std::to_string(limit));
      constexpr std::size_t kCount = 200;
      // One counter per piece, atomic because helpers run the function on their own threads.
      std::atomic<int> done[kCount] = {};
      {
        WorkAhead<std::string> ahead(
            kCount,
            [&](std::size_t piece, unsigned) {
              ++done[piece];
              return std::to_string(piece * piece);
            },
            helpers, nullptr, limit);
        for (std::size_t piece = 0; piece < kCount; ++piece) {
          EXPECT_EQ(ahead.Take(piece), std::to_string(piece * piece));
          // Taking a piece a second time gives nullopt, because each piece is handed out only
          // once.
          EXPECT_EQ(ahead.Take(piece), std::nullopt);
        }
        EXPECT_EQ(ahead.Take(kCount), std::nullopt);
      }
      // Read after the block ends, so the WorkAhead is already destroyed when the counts are
      // checked.
      for (const auto& count : done) EXPECT_EQ(count, 1);
    }
  }
}

TEST(WorkAhead, HelpersStayWithinTheLimitOfTheFirstPieceNotTaken) {
  constexpr std::size_t kCount = 100;
  constexpr std::size_t kLimit = 3;
  // One past the last piece this test has taken; helper threads read it.
  std::atomic<std::size_t> taken{0};
  std::atomic<bool> beyond{false};
  WorkAhead<std::size_t> ahead(
      kCount,
      [&](std::size_t piece, unsigned) {
        // The first piece not taken may already be taken but not yet
        // counted here, so a piece may start kLimit after the one counted.
        if (piece > taken + kLimit) beyond = true;
        return piece;
      },
      2, nullptr, kLimit);
  for (std::size_t piece = 0; piece < kCount; ++piece) {
    EXPECT_EQ(ahead.Take(piece), piece);
    // Set only after Take returns, so it lags behind WorkAhead's own view, which is the lag the
    // check above allows for.
    taken = piece + 1;
  }
  EXPECT_FALSE(beyond);
}

TEST(WorkAhead, PiecesTakenOutOfOrderOrNotAtAll) {
  WorkAhead<int> ahead(
      10, [](std::size_t piece, unsigned) { return static_cast<int>(piece) + 1; }, 2);
  EXPECT_EQ(ahead.Take(7), 8);
  // An earlier piece can still be taken after a later one.
  EXPECT_EQ(ahead.Take(2), 3);
  // The rest are dropped with the object, whoever is working on them.
}

TEST(WorkAhead, HelpersThatCannotPrepareLeaveTheWorkToTheTakingThread) {
  WorkAhead<std::size_t> ahead(
      5, [](std::size_t piece, unsigned) { return piece; }, 2, [] { return false; });
  for (std::size_t piece = 0; piece < 5; ++piece) EXPECT_EQ(ahead.Take(piece), piece);
}

}  // namespace
}  // namespace common
