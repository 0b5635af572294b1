#include "ordered_pieces.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/work_ahead.h"

namespace duzadediv6::model {

namespace {

// How many pieces each thread may make ahead of the one being taken.
constexpr std::size_t kAheadPerThread = 2;

// A piece as it was made: its text, or what making it raised.
struct Made {
  std::string piece;
  std::exception_ptr error;
};

}  // namespace

void MakeInOrder(std::size_t count, unsigned threads, const PieceWork& work) {
  threads = std::max(1u, threads);
  const auto make = [&work](std::size_t position, unsigned thread) {
    Made made;
    try {
      made.piece = work.make(position, thread);
    } catch (...) {
      made.error = std::current_exception();
    }
    return made;
  };
  const auto prepare = [&work] {
    try {
      if (work.prepareHelper) work.prepareHelper();
      return true;
    } catch (...) {
      return false;
    }
  };
  common::WorkAhead<Made> ahead(count, make, threads - 1, prepare, kAheadPerThread * threads);
  for (std::size_t position = 0; position < count; ++position) {
    Made made = std::move(*ahead.Take(position));
    if (made.error) std::rethrow_exception(made.error);
    work.take(position, std::move(made.piece));
  }
}

}  // namespace duzadediv6::model
