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
}  // namespace

bool FastPathsEnabled() noexcept { return gFastPaths.load(std::memory_order_relaxed); }
void SetFastPaths(bool enabled) noexcept { gFastPaths.store(enabled, std::memory_order_relaxed); }

void UseFastPaths(bool enabled) { SetFastPaths(enabled); }

}  // namespace duvidiv
