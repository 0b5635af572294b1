// Places where the rest of a sequence is known to fail. Whether the elements
// from some index on can match depends only on where they start and where
// the window ends (for one subject): once they failed there, they fail there
// again, so a search that reaches the same place from another start position
// or after another shortening passes over it at once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "subject_key.h"

namespace duvidiv {

class FailedPlaces {
 public:
  bool Known(std::u16string_view S, std::int32_t start, std::int32_t end) const {
    const Entry& e = entries_[Slot(start)];
    return e.start == start && e.end == end && key_ == KeyOf(S);
  }
  void Remember(std::u16string_view S, std::int32_t start, std::int32_t end) {
    const SubjectKey key = KeyOf(S);
    if (!(key_ == key)) {
      entries_.fill(Entry{});
      key_ = key;
    }
    entries_[Slot(start)] = Entry{start, end};
  }

 private:
  struct Entry {
    std::int32_t start = 0;  // 0: empty, positions start at 1
    std::int32_t end = 0;
  };
  static std::size_t Slot(std::int32_t start) { return static_cast<std::size_t>(start) & 31; }

  SubjectKey key_;
  std::array<Entry, 32> entries_{};
};

}  // namespace duvidiv
