// Identifies a subject text while it stays unchanged, so that atoms can keep
// what they learnt about it (runs of matching characters, repetitions) from
// one match request to the next. Drivers that change a text in place, or
// reuse its storage for another text, call NewSubjectVersion.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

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
inline std::atomic<std::uint64_t> subjectVersion{1};
}  // namespace detail

inline std::uint64_t CurrentSubjectVersion() noexcept {
  return detail::subjectVersion.load(std::memory_order_relaxed);
}
inline void NewSubjectVersion() noexcept {
  detail::subjectVersion.fetch_add(1, std::memory_order_relaxed);
}

inline SubjectKey KeyOf(std::u16string_view S) noexcept {
  return {S.data(), S.size(), CurrentSubjectVersion(),
          common::detail::activeByteTable.load(std::memory_order_relaxed)};
}

// Whether compilation sets up the fast paths. Without them every atom runs
// its plain algorithm: the reference against which the fast paths are tested.
bool FastPathsEnabled() noexcept;
void SetFastPaths(bool enabled) noexcept;

}  // namespace duvidiv
