#include "tag_names.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "common/text.h"

namespace duzadediv6::check {

namespace {

constexpr std::array<std::u16string_view, 7> kTags = {
    u"describe", u"author", u"param", u"returns", u"revised", u"note", u"copyright"};

// The number of single-letter insertions, deletions and replacements that
// turn a into b.
std::size_t EditDistance(std::u16string_view a, std::u16string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    auto diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const auto above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

bool IsKnownTag(std::u16string_view word) {
  return std::find(kTags.begin(), kTags.end(), word) != kTags.end();
}

std::optional<std::u16string_view> TagMeant(std::u16string_view word) {
  const auto folded = common::foldCase(word);
  // A tag with its first letters alone ("desc", "rev") means the tag.
  for (const auto tag : kTags)
    if (folded == tag || (folded.size() >= 3 && tag.starts_with(folded))) return tag;
  // Short words are close to too much; allow one slip in four letters.
  const auto allowed = std::min<std::size_t>(2, folded.size() / 4 + 1);
  std::optional<std::u16string_view> best;
  auto bestDistance = allowed + 1;
  for (const auto tag : kTags) {
    const auto distance = EditDistance(folded, tag);
    if (distance < bestDistance) {
      best = tag;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace duzadediv6::check
