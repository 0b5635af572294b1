// Identifies a subject text while it stays unchanged, so that atoms can keep
// what they learnt about it (runs of matching characters, repetitions) from
// one match request to the next.
//
// A driver that owns its text (a regex object, a scanner) gives it a new
// version, never given before on any thread, whenever it changes the text in
// place or reuses its storage, and makes that version current on its thread
// while its atoms run (SubjectVersionScope). Threads thus never disturb what
// each other's atoms learnt. Atoms run outside any driver see the shared
// version, which no driver changes.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/codepage.h"

namespace duvidiv {

struct SubjectKey {
  const char16_t* data = nullptr;
  std::size_t size = 0;
  std::uint64_t version = 0;
  const std::uint8_t* codes = nullptr;  // the code page that gave the characters codes
  bool operator==(const SubjectKey&) const = default;
};

namespace detail {
// The version of atoms run outside any driver.
constexpr std::uint64_t kSharedVersion = 1;
// The version made current by the innermost driver on this thread, or 0.
// Read at every cached step of a match: the initial-exec model reads it
// straight from the thread's block instead of through a call.
[[gnu::tls_model("initial-exec")]] inline thread_local std::uint64_t currentVersion = 0;
}  // namespace detail

inline std::uint64_t CurrentSubjectVersion() noexcept {
  return detail::currentVersion != 0 ? detail::currentVersion : detail::kSharedVersion;
}

// A version that no thread was given before; above the shared one.
std::uint64_t NewSubjectVersion() noexcept;

// Makes a driver's version current on this thread for the scope's lifetime.
class SubjectVersionScope {
 public:
  explicit SubjectVersionScope(std::uint64_t version) noexcept
      : outer_(std::exchange(detail::currentVersion, version)) {}
  ~SubjectVersionScope() { detail::currentVersion = outer_; }
  SubjectVersionScope(const SubjectVersionScope&) = delete;
  SubjectVersionScope& operator=(const SubjectVersionScope&) = delete;

 private:
  std::uint64_t outer_;
};

inline SubjectKey KeyOf(std::u16string_view S) noexcept {
  return {S.data(), S.size(), CurrentSubjectVersion(),
          common::detail::activeByteTable.load(std::memory_order_relaxed)};
}

// Whether compilation sets up the fast paths. Without them every atom runs
// its plain algorithm: the reference against which the fast paths are tested.
bool FastPathsEnabled() noexcept;
void SetFastPaths(bool enabled) noexcept;

}  // namespace duvidiv
