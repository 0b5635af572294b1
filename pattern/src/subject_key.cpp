#include "subject_key.h"

#include <atomic>
#include <cstdlib>

#include "duvidiv/duvidiv.h"

namespace duvidiv {

namespace {
bool InitialFastPaths() {
  const char* reference = std::getenv("DUVIDIV_REFERENCE");
  return !(reference && *reference && *reference != '0');
}
std::atomic<bool> gFastPaths{InitialFastPaths()};

// Each thread takes versions from a block of its own, so that new versions
// cost no shared write but one per block.
constexpr std::uint64_t kVersionBlock = 1 << 16;
std::atomic<std::uint64_t> gNextBlock{detail::kSharedVersion + 1};
// This thread's block: the next version and the end of the block.
[[gnu::tls_model("initial-exec")]] thread_local std::uint64_t blockNext = 0;
[[gnu::tls_model("initial-exec")]] thread_local std::uint64_t blockEnd = 0;
}  // namespace

std::uint64_t NewSubjectVersion() noexcept {
  if (blockNext == blockEnd) {
    blockNext = gNextBlock.fetch_add(kVersionBlock, std::memory_order_relaxed);
    blockEnd = blockNext + kVersionBlock;
  }
  return blockNext++;
}

bool FastPathsEnabled() noexcept { return gFastPaths.load(std::memory_order_relaxed); }
void SetFastPaths(bool enabled) noexcept { gFastPaths.store(enabled, std::memory_order_relaxed); }

void UseFastPaths(bool enabled) { SetFastPaths(enabled); }

}  // namespace duvidiv
