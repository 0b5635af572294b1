#include "ordered_pieces.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace duzadediv6::model {

namespace {

// How many pieces each thread may make ahead of the one being taken.
constexpr std::size_t kAheadPerThread = 2;

class PieceMaker {
 public:
  PieceMaker(std::size_t count, unsigned threads, const PieceWork& work)
      : work_(work), slots_(count), window_(kAheadPerThread * threads) {
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(threads - 1, count));
    helpers_.reserve(helpers);
    try {
      for (unsigned thread = 1; thread <= helpers; ++thread)
        helpers_.emplace_back([this, thread] { Help(thread); });
    } catch (const std::system_error&) {
      // Fewer helpers than asked for make the same pieces.
    }
  }
  // Stops the helpers once they are done with the pieces they are making.
  ~PieceMaker() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& helper : helpers_) helper.join();
  }
  PieceMaker(const PieceMaker&) = delete;
  PieceMaker& operator=(const PieceMaker&) = delete;

  void TakeAll() {
    for (std::size_t position = 0; position < slots_.size(); ++position) {
      Slot slot = Await(position);
      if (slot.error) std::rethrow_exception(slot.error);
      work_.take(position, std::move(slot.piece));
    }
  }

 private:
  struct Slot {
    std::string piece;
    std::exception_ptr error;
    bool made = false;
  };

  void Help(unsigned thread) {
    try {
      if (work_.prepareHelper) work_.prepareHelper();
    } catch (...) {
      return;
    }
    std::unique_lock lock(mutex_);
    while (!stopping_ && next_ < slots_.size()) {
      if (!MakeNext(lock, thread)) changed_.wait(lock);
    }
  }

  // The piece at position, once made; the thread makes later ones meanwhile.
  Slot Await(std::size_t position) {
    std::unique_lock lock(mutex_);
    while (!slots_[position].made) {
      if (!MakeNext(lock, 0)) changed_.wait(lock);
    }
    Slot slot = std::move(slots_[position]);
    taken_ = position + 1;
    lock.unlock();
    changed_.notify_all();
    return slot;
  }

  // Claims the next piece and makes it without the lock; false when none
  // may be made now (all claimed, or the window ahead is full).
  bool MakeNext(std::unique_lock<std::mutex>& lock, unsigned thread) {
    if (stopping_ || next_ == slots_.size() || next_ >= taken_ + window_) return false;
    const std::size_t position = next_++;
    lock.unlock();
    Slot made;
    try {
      made.piece = work_.make(position, thread);
    } catch (...) {
      made.error = std::current_exception();
    }
    made.made = true;
    lock.lock();
    slots_[position] = std::move(made);
    changed_.notify_all();
    return true;
  }

  const PieceWork& work_;
  std::vector<Slot> slots_;
  const std::size_t window_;
  std::size_t next_ = 0;   // the first piece not claimed
  std::size_t taken_ = 0;  // the first piece not taken
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> helpers_;
};

}  // namespace

void MakeInOrder(std::size_t count, unsigned threads, const PieceWork& work) {
  PieceMaker maker(count, std::max(1u, threads), work);
  maker.TakeAll();
}

}  // namespace duzadediv6::model
