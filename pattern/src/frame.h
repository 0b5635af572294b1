// The match frame: tells an atom where to match and how far it may read, and
// receives what the atom matched.
#pragma once

#include <cstdint>
#include <memory>

namespace duvidiv {

struct rxFrame {
  std::int32_t RxCount = 0;   // times the atom matched (repetitions count each)
  std::int32_t RxMaxLen = 0;  // the window: characters the atom may consume from RxOffset
  std::int32_t RxOffset = 0;  // 1-based position at which the atom must match
  std::int32_t RxLength = 0;  // characters the match consumed
  std::int16_t RxID = 0;      // identifier reported by the match
  std::int32_t RxTotal = 0;   // length of the whole subject
};

using FramePtr = std::shared_ptr<rxFrame>;

}  // namespace duvidiv
