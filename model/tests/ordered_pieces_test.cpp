// Pieces made on several threads are taken in order, each once, with only a
// few made ahead, and the first error in order ends the work.
#include "ordered_pieces.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace duzadediv6::model {
namespace {

// The text expected at each position, so every taken piece can be checked against its place.
std::string PieceAt(std::size_t position) { return "piece " + std::to_string(position); }

TEST(OrderedPieces, EveryPieceIsTakenOnceInOrderOnAnyNumberOfThreads) {
  // 0 threads checks that 0 counts as 1; 8 threads with 2 or fewer pieces leaves at least six
  // threads making nothing.
  for (unsigned threads : {0u, 1u, 2u, 3u, 8u}) {
    for (std::size_t count : {0u, 1u, 2u, 7u, 200u}) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", pieces " + std::to_string(count));
      // Incremented on whichever thread makes a piece, hence atomic; it counts a piece from the
      // moment its making starts.
      std::atomic<std::size_t> made{0};
      std::atomic<std::size_t> mostAhead{0};
      std::vector<std::string> taken;
      std::mutex mutex;
      // Maps each thread number to the system thread that first used it, to catch one number being
      // used by two threads.
      std::map<unsigned, std::thread::id> workspaces;
      MakeInOrder(count, threads,
                  PieceWork{.prepareHelper = {},
                            .make =
                                [&](std::size_t position, unsigned thread) {
                                  ++made;
                                  // Each workspace serves one thread only.
                                  EXPECT_LT(thread, std::max(1u, threads));
                                  // make runs on several threads at once, so the map is guarded;
                                  // taken needs no lock because take runs only on the calling
                                  // thread.
                                  const std::lock_guard lock(mutex);
                                  const auto [it, fresh] = workspaces.try_emplace(
                                      thread, std::this_thread::get_id());
                                  EXPECT_TRUE(fresh || it->second == std::this_thread::get_id());
                                  return PieceAt(position);
                                },
                            .take =
                                [&](std::size_t position, std::string piece) {
                                  EXPECT_EQ(position, taken.size());
                                  // The piece being handed in is already counted in made but not
                                  // yet in taken, so ahead is at least 1 here; that is the +1 in
                                  // the bound below. With 3 threads the limit is 2 * 3 + 1 = 7.
                                  const auto ahead = made.load() - taken.size();
                                  if (ahead > mostAhead) mostAhead = ahead;
                                  taken.push_back(std::move(piece));
                                  // A slow writer, so that the makers would run far ahead.
                                  std::this_thread::yield();
                                }});
      // Equal to count means no position was made twice, even when a waiting thread made a later
      // piece.
      EXPECT_EQ(made.load(), count);
      ASSERT_EQ(taken.size(), count);
      for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(taken[i], PieceAt(i));
      // The pieces held at once stay few, however many there are.
      EXPECT_LE(mostAhead.load(), 2u * std::max(1u, threads) + 1);
    }
  }
}

TEST(OrderedPieces, TheFirstErrorInOrderReachesTheCallerAfterThePiecesBeforeIt) {
  struct Case {
    const char* what;
    bool inTake;
  };
  // The same failing positions are raised once from make and once from take; both must end the
  // same way.
  for (const Case& c : {Case{"make", false}, Case{"take", true}}) {
    for (unsigned threads : {1u, 2u, 4u}) {
      SCOPED_TRACE(std::string(c.what) + " fails, threads " + std::to_string(threads));
      std::vector<std::size_t> taken;
      // Two failing positions: only 5, the first in order, may reach the caller, even if a helper
      // fails at 9 sooner.
      const auto fails = [](std::size_t position) { return position == 5 || position == 9; };
      try {
        MakeInOrder(
            40, threads,
            PieceWork{.prepareHelper = {},
                      .make =
                          [&](std::size_t position, unsigned) {
                            if (!c.inTake && fails(position))
                              throw std::runtime_error("piece " + std::to_string(position));
                            return PieceAt(position);
                          },
                      .take =
                          [&](std::size_t position, std::string) {
                            if (c.inTake && fails(position))
                              throw std::runtime_error("piece " + std::to_string(position));
                            taken.push_back(position);
                          }});
        // Reached only if MakeInOrder returned without raising.
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "piece 5");
      }
      // In the take case position 5 throws before it is pushed, so pieces 0 to 4 are taken in both
      // cases.
      EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    }
  }
}

// Every helper's preparation raises, so thread 0 alone must make all 30 pieces.
TEST(OrderedPieces, HelpersThatCannotPrepareLeaveTheWorkToTheCaller) {
  std::vector<std::string> taken;
  const auto caller = std::this_thread::get_id();
  MakeInOrder(30, 4,
              PieceWork{.prepareHelper = [] { throw std::runtime_error("no patterns"); },
                        .make =
                            [&](std::size_t position, unsigned) {
                              // A piece made on any helper thread would fail here.
                              EXPECT_EQ(std::this_thread::get_id(), caller);
                              return PieceAt(position);
                            },
                        .take = [&](std::size_t, std::string piece) {
                          taken.push_back(std::move(piece));
                        }});
  // The count and the last piece show that the caller covered the whole range alone.
  ASSERT_EQ(taken.size(), 30u);
  EXPECT_EQ(taken.back(), PieceAt(29));
}

}  // namespace
}  // namespace duzadediv6::model
