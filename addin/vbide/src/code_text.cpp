/*
 * Keeps a module's lines as one byte string with CR LF after each line plus each line's start
 * offset, and decodes a range of lines only when asked.
 */
#include "code_text.h"

#include <algorithm>

namespace vbide {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void CodeText::Reserve(std::size_t lines, std::size_t bytes) {
  starts_.reserve(lines);
  bytes_.reserve(bytes + lines * kLineEnd.size());
}

void CodeText::AddLine(std::string_view bytes) {
  starts_.push_back(bytes_.size());
  bytes_ += bytes;
  bytes_ += kLineEnd;
}

std::u16string CodeText::Lines(std::size_t first, std::size_t count) const {
  if (first >= starts_.size() || count == 0) return {};
  const auto end = std::min(starts_.size(), first + count);
  // The range ends where the next line starts, or at the end of bytes_, less its final CR LF. For
  // lines "ab" and "c", bytes_ is 7 bytes with starts 0 and 4, and Lines(0, 2) decodes bytes 0 to
  // 5, "ab\r\nc".
  const auto to = (end < starts_.size() ? starts_[end] : bytes_.size()) - kLineEnd.size();
  return codePage_->decode(std::string_view(bytes_).substr(starts_[first], to - starts_[first]));
}

}  // namespace vbide
