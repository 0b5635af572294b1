/*
 * Finds where each stored line ends and decodes the requested lines through the code page, one
 * character per byte, joining them with CR LF.
 */
#include "code_text.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vbide {

std::size_t CodeText::LineEnd(std::size_t start) const noexcept {
  const std::size_t size = bytes_.size();
  std::size_t end = start;
#if defined(__SSE2__)
  // Sixteen bytes at a time: every line of a module is measured and then
  // decoded each time its text is asked for.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  // Each pass tests sixteen bytes for CR or LF at once; the lowest set bit of the mask is the
  // first match, e.g. mask 0b100 gives end + 2. Bytes after the last full block go to the plain
  // loop below.
  for (; end + 16 <= size; end += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes_.data() + end));
    const auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
    if (mask != 0) return end + static_cast<std::size_t>(std::countr_zero(mask));
  }
#endif
  while (end < size && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  return end;
}

std::u16string CodeText::Lines(std::size_t first, std::size_t count) const {
  // A first line past the end or a zero count gives empty text; a count running past the end is
  // clipped by last.
  if (first >= starts_.size() || count == 0) return {};
  const auto last = std::min(starts_.size(), first + count);
  // Room for the CR LF between lines, e.g. 3 lines need 2 separators, 4 characters; the loop then
  // adds each line's length so the text is allocated once and filled in place.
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
