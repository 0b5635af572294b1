#include "large_pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define DUZADEDIV6_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUZADEDIV6_OWN_ALLOCATOR 1
#endif

namespace duzadediv6 {

#if defined(__linux__) && defined(__GLIBC__) && !defined(DUZADEDIV6_OWN_ALLOCATOR)

namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr std::string_view kHugePages = "glibc.malloc.hugetlb";
// Huge pages, and each heap grown by 64 MB at a time (committed only as it
// is touched): a helper thread's heap, grown in small steps, would otherwise
// take its growth in small pages. A heap holds whole huge pages, so the
// threads share one heap per processor rather than having one each.
std::string Choice() {
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  return "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864:glibc.malloc.arena_max=" +
         std::to_string(processors);
}
// Set in the program started again: "-" when GLIBC_TUNABLES was unset,
// otherwise "=" and its value.
constexpr const char* kWas = "DUZADEDIV6_TUNABLES_WERE";

bool KernelOffersHugePages() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  return std::getline(setting, modes) && modes.find("[never]") == std::string::npos;
}

void PutTunablesBack(const char* was) {
  if (was[0] == '=')
    ::setenv(kTunables, was + 1, 1);
  else
    ::unsetenv(kTunables);
  ::unsetenv(kWas);
}

}  // namespace

void RestartWithLargePages(char** argv) {
  if (const char* was = std::getenv(kWas)) {
    PutTunablesBack(was);
    return;
  }
  const char* tunables = std::getenv(kTunables);
  const char* preload = std::getenv("LD_PRELOAD");
  if ((tunables && std::string_view(tunables).find(kHugePages) != std::string_view::npos) ||
      (preload && *preload) || !KernelOffersHugePages())
    return;
  std::string was = "-";
  if (tunables) was.assign("=").append(tunables);
  // The user's own tunables come last, so that theirs are the ones that hold.
  std::string wanted = Choice();
  if (tunables && *tunables) wanted.append(":").append(tunables);
  // Started by its own path rather than /proc/self/exe, so that the process
  // keeps its name (ps, top).
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || ::setenv(kWas, was.c_str(), 1) != 0) return;
  if (::setenv(kTunables, wanted.c_str(), 1) == 0) ::execv(program.c_str(), argv);
  // Not started again: the run goes on as it is.
  PutTunablesBack(was.c_str());
}

#else

void RestartWithLargePages(char**) {}

#endif

}  // namespace duzadediv6
