// The lines of a code module kept in the bytes of the file they were read
// from. The code page gives every byte one character, so the code costs one
// byte a character in memory and becomes text only when it is asked for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/codepage.h"

namespace vbide {

class CodeText {
 public:
  // starts: where each line of the code starts in bytes; a line runs to the
  // next CR or LF, or to the end of the bytes.
  CodeText(std::string bytes, std::vector<std::size_t> starts, const common::CodePage& codePage)
      : bytes_(std::move(bytes)), starts_(std::move(starts)), codePage_(&codePage) {}

  std::size_t LineCount() const noexcept { return starts_.size(); }

  // Lines first to first + count - 1 (0-based, clipped to the end) decoded
  // and joined by CR LF.
  std::u16string Lines(std::size_t first, std::size_t count) const;

 private:
  std::size_t LineEnd(std::size_t start) const noexcept;

  std::string bytes_;
  std::vector<std::size_t> starts_;
  const common::CodePage* codePage_;
};

}  // namespace vbide
