// A numbered list of a record (authors, revisions, notes, parameters): entries
// 1 to Count, plus an empty entry 0 that is never counted.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "common/error.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

template <class T>
class NumberedList {
 public:
  std::int16_t Count() const noexcept { return static_cast<std::int16_t>(entries_.size() - 1); }

  // Entry 0 to Count; raises 9 for any other index.
  const T& At(std::int16_t index) const {
    if (index < 0 || index > Count())
      common::raiseVb(common::vb::kSubscriptOutOfRange, kErrorSource);
    return entries_[static_cast<std::size_t>(index)];
  }

  // Appends an entry; the count is 16-bit, so entry 32768 raises 6.
  void Append(T entry) {
    if (Count() == std::numeric_limits<std::int16_t>::max())
      common::raiseVb(common::vb::kOverflow, kErrorSource);
    entries_.push_back(std::move(entry));
  }

 private:
  std::vector<T> entries_ = std::vector<T>(1);
};

}  // namespace duzadediv6
