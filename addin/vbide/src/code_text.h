// The lines of a code module kept as the bytes they were read from. The code
// page gives every byte one character, so a line costs one byte a character
// in memory and becomes text only when it is asked for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/codepage.h"

namespace vbide {

class CodeText {
 public:
  explicit CodeText(const common::CodePage& codePage) : codePage_(&codePage) {}

  void Reserve(std::size_t lines, std::size_t bytes);
  void AddLine(std::string_view bytes);

  std::size_t LineCount() const noexcept { return starts_.size(); }

  // Lines first to first + count - 1 (0-based, clipped to the end) decoded
  // and joined by CR LF.
  std::u16string Lines(std::size_t first, std::size_t count) const;

 private:
  const common::CodePage* codePage_;
  std::string bytes_;                // every line followed by CR LF
  std::vector<std::size_t> starts_;  // where each line starts in bytes_
};

}  // namespace vbide
