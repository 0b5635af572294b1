// Pieces of one text made on several threads and handed over in their order.
//
// The calling thread takes the pieces one after another; helper threads make
// the next ones meanwhile, but no more than a few ahead of the one being
// taken, so that only those few are held at any time. A thread waiting for a
// piece that another is still making makes a later one meanwhile. The pieces
// and the order in which they are taken are the same for any number of
// threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace duzadediv6::model {

struct PieceWork {
  // Run once on each helper thread before it makes a piece; a helper whose
  // preparation raises makes nothing, and the other threads make its share.
  std::function<void()> prepareHelper;
  // Makes the piece at a position, on any of the threads: thread is 0 for
  // the calling thread, 1 up to threads - 1 for the helpers, so that each
  // can keep a workspace of its own.
  std::function<std::string(std::size_t position, unsigned thread)> make;
  // Takes the piece at a position, on the calling thread, in order.
  std::function<void(std::size_t position, std::string piece)> take;
};

// Makes and takes the pieces at positions 0 to count - 1, on threads threads
// in all (the calling thread among them; 0 counts as 1). What make or take
// raises for a piece reaches the caller once the pieces before it were
// taken; the pieces after it are not taken.
void MakeInOrder(std::size_t count, unsigned threads, const PieceWork& work);

}  // namespace duzadediv6::model
