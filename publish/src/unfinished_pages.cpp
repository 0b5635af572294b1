#include "unfinished_pages.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cstring>

#include "publish/unfinished_pages.h"

namespace duzadediv6 {

namespace {

// A slot goes from free to taken (its path being copied in) to ready (the
// path may be removed) and back to free. Only ready slots are read by the
// signal handler, and lock-free atomics are safe to read there.
enum SlotState : int { kFree, kTaken, kReady };

struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};

static_assert(std::atomic<int>::is_always_lock_free);

// Pages are written one at a time per run; a few more slots serve callers
// that keep several writers open.
std::array<Slot, 16> slots;

}  // namespace

UnfinishedPage::UnfinishedPage(std::string_view path) noexcept {
  if (path.size() >= PATH_MAX) return;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    auto& slot = slots[static_cast<std::size_t>(i)];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kTaken)) continue;
    std::memcpy(slot.path, path.data(), path.size());
    slot.path[path.size()] = '\0';
    slot.state.store(kReady);
    slot_ = i;
    return;
  }
}

UnfinishedPage::~UnfinishedPage() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

void RemoveUnfinishedPages() noexcept {
  for (auto& slot : slots)
    if (slot.state.load() == kReady) ::unlink(slot.path);
}

}  // namespace duzadediv6
