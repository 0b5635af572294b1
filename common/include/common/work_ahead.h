// Numbered pieces of work done ahead of a thread that takes their results in
// its own order.
//
// Each piece is done with the number of the thread doing it: 0 for the taking
// thread, 1 up to the number of helpers for the helpers, so that each thread
// can keep a workspace of its own.
//
// Helper threads do the pieces in order of their numbers while the taking
// thread goes its way; Take hands over a piece's result, doing the piece
// there and then when no helper has started it, and doing later pieces
// while it waits for one a helper is still on. With a limit, no piece is
// started that many pieces or more after the first piece not taken, so that
// results waiting to be taken hold bounded memory. The work must not throw: a piece
// that can fail keeps its error in its result.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace common {

template <typename Result>
class WorkAhead {
 public:
  using Work = std::function<Result(std::size_t piece, unsigned thread)>;
  // Run once on each helper before its first piece; a helper whose
  // preparation fails does no piece.
  using Prepare = std::function<bool()>;

  WorkAhead(std::size_t count, Work work, unsigned helpers, Prepare prepare = {},
            std::size_t limit = std::numeric_limits<std::size_t>::max())
      : pieces_(count), work_(std::move(work)), prepare_(std::move(prepare)), limit_(limit) {
    helpers = static_cast<unsigned>(std::min<std::size_t>(helpers, count));
    helpers_.reserve(helpers);
    try {
      for (unsigned thread = 1; thread <= helpers; ++thread)
        helpers_.emplace_back([this, thread] { Help(thread); });
    } catch (const std::system_error&) {
      // Fewer helpers, or none, do the same pieces.
    }
  }

  // Stops the helpers once their current pieces are done; results not taken
  // are dropped.
  ~WorkAhead() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& helper : helpers_) helper.join();
  }

  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;

  // The result of a piece; nullopt when it was taken before or is out of range.
  std::optional<Result> Take(std::size_t piece) {
    if (piece >= pieces_.size()) return std::nullopt;
    Piece& wanted = pieces_[piece];
    std::unique_lock lock(mutex_);
    for (;;) {
      switch (wanted.state) {
        case State::Taken:
          return std::nullopt;
        case State::Done:
          MarkTaken(piece);
          return std::move(wanted.result);
        case State::Waiting:
          MarkTaken(piece);
          lock.unlock();
          return work_(piece, 0);
        case State::Running:
          if (!DoNext(lock, 0))
            changed_.wait(lock, [&] { return wanted.state != State::Running; });
          break;
      }
    }
  }

 private:
  enum class State { Waiting, Running, Done, Taken };
  struct Piece {
    State state = State::Waiting;
    Result result{};
  };

  void Help(unsigned thread) {
    if (prepare_ && !prepare_()) return;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] {
        SkipStarted();
        return stopping_ || next_ == pieces_.size() || WithinLimit();
      });
      if (stopping_ || next_ == pieces_.size()) return;
      DoNext(lock, thread);
    }
  }

  // Does the next waiting piece with the lock released, holding it again
  // after; false when no piece is left or the next is beyond the limit.
  bool DoNext(std::unique_lock<std::mutex>& lock, unsigned thread) {
    SkipStarted();
    if (next_ == pieces_.size() || !WithinLimit()) return false;
    Piece& piece = pieces_[next_];
    const std::size_t number = next_++;
    piece.state = State::Running;
    lock.unlock();
    Result result = work_(number, thread);
    lock.lock();
    piece.result = std::move(result);
    piece.state = State::Done;
    changed_.notify_all();
    return true;
  }

  void SkipStarted() {
    while (next_ < pieces_.size() && pieces_[next_].state != State::Waiting) ++next_;
  }

  bool WithinLimit() const { return next_ < untaken_ || next_ - untaken_ < limit_; }

  void MarkTaken(std::size_t piece) {
    pieces_[piece].state = State::Taken;
    while (untaken_ < pieces_.size() && pieces_[untaken_].state == State::Taken) ++untaken_;
    changed_.notify_all();
  }

  std::vector<Piece> pieces_;
  const Work work_;
  const Prepare prepare_;
  const std::size_t limit_;
  std::size_t next_ = 0;     // no piece before it is waiting
  std::size_t untaken_ = 0;  // every piece before it is taken
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::thread> helpers_;
};

}  // namespace common
