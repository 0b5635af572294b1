#include "code_text.h"

#include <algorithm>

namespace vbide {

std::size_t CodeText::LineEnd(std::size_t start) const noexcept {
  std::size_t end = start;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  return end;
}

std::u16string CodeText::Lines(std::size_t first, std::size_t count) const {
  if (first >= starts_.size() || count == 0) return {};
  const auto last = std::min(starts_.size(), first + count);
  std::size_t size = 2 * (last - first - 1);
  for (auto line = first; line < last; ++line) size += LineEnd(starts_[line]) - starts_[line];
  std::u16string text(size, u'\0');
  std::size_t at = 0;
  for (auto line = first; line < last; ++line) {
    if (line > first) {
      text[at++] = u'\r';
      text[at++] = u'\n';
    }
    const auto end = LineEnd(starts_[line]);
    for (auto i = starts_[line]; i < end; ++i)
      text[at++] = codePage_->toChar(static_cast<unsigned char>(bytes_[i]));
  }
  return text;
}

}  // namespace vbide
