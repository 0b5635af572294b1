#include "text_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "common/codepage.h"

namespace duvidiv {

namespace {

// FindUnit without looking at the near characters first.
std::size_t FindUnitByBytes(std::u16string_view text, std::size_t from, char16_t c) noexcept {
  if (from >= text.size()) return std::u16string_view::npos;
  const char16_t* data = text.data();
  // memchr looks for the byte that differs from the zero high byte of Latin
  // text.
  const auto low = static_cast<unsigned char>(c & 0xFF);
  const auto high = static_cast<unsigned char>(c >> 8);
  constexpr bool little = std::endian::native == std::endian::little;
  const unsigned char probe = low != 0 ? low : high;
  const std::size_t probeOffset = (low != 0) == little ? 0 : 1;
  if (probe == 0) {
    for (std::size_t i = from; i < text.size(); ++i)
      if (data[i] == c) return i;
    return std::u16string_view::npos;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  const unsigned char* end = bytes + 2 * text.size();
  const unsigned char* p = bytes + 2 * from + probeOffset;
  while (p < end) {
    const auto* hit = static_cast<const unsigned char*>(std::memchr(p, probe, static_cast<std::size_t>(end - p)));
    if (!hit) break;
    // A byte of the right value inside another character is passed over.
    const auto offset = static_cast<std::size_t>(hit - bytes) - probeOffset;
    if (offset % 2 == 0 && data[offset / 2] == c) return offset / 2;
    p = hit + 1;
  }
  return std::u16string_view::npos;
}

// The characters of each code under a code page's table (which maps every
// 16-bit character to its code), worked out once per table: every finder of
// every pattern object asks it. The tables live as long as the program.
using CharactersOfCodes = std::array<std::vector<char16_t>, 256>;

const CharactersOfCodes& CharactersByCode(const std::uint8_t* table) {
  static std::mutex mutex;
  static std::map<const std::uint8_t*, std::unique_ptr<CharactersOfCodes>> known;
  const std::lock_guard lock(mutex);
  auto& characters = known[table];
  if (!characters) {
    characters = std::make_unique<CharactersOfCodes>();
    for (std::uint32_t c = 0; c <= 0xFFFF; ++c) (*characters)[table[c]].push_back(static_cast<char16_t>(c));
  }
  return *characters;
}

}  // namespace

std::size_t FindUnit(std::u16string_view text, std::size_t from, char16_t c) noexcept {
  // A character that is near is found before memchr is worth its call.
  const std::size_t near = std::min(text.size(), from + 16);
  for (; from < near; ++from)
    if (text[from] == c) return from;
  return FindUnitByBytes(text, from, c);
}

std::size_t FindText(std::u16string_view text, std::size_t from, std::u16string_view literal) noexcept {
  if (literal.empty()) return from <= text.size() ? from : std::u16string_view::npos;
  for (bool first = true; from + literal.size() <= text.size(); first = false) {
    // Only the first search looks at the near characters one by one.
    const std::size_t at = first ? FindUnit(text, from, literal[0]) : FindUnitByBytes(text, from, literal[0]);
    if (at == std::u16string_view::npos || at + literal.size() > text.size()) break;
    if (text.compare(at, literal.size(), literal) == 0) return at;
    from = at + 1;
  }
  return std::u16string_view::npos;
}

void CodeFinder::Prepare(const std::uint8_t* table) {
  table_ = table;
  unitCount_ = 0;
  fewUnits_ = codes_.count() <= kMaxUnits;
  if (!fewUnits_) return;
  const CharactersOfCodes& characters = CharactersByCode(table);
  for (std::size_t code = 0; code < characters.size(); ++code) {
    if (!codes_.test(code)) continue;
    for (const char16_t c : characters[code]) {
      if (unitCount_ == kMaxUnits) {
        fewUnits_ = false;
        return;
      }
      units_[unitCount_++] = c;
    }
  }
}

std::size_t CodeFinder::UnitBefore(std::u16string_view text, std::size_t u, std::size_t from,
                                   std::size_t to) {
  const bool known = searchedFrom_[u] <= from &&
                     (foundAt_[u] != std::u16string_view::npos ? from <= foundAt_[u]
                                                               : to <= searchedTo_[u]);
  if (!known) {
    searchedFrom_[u] = from;
    foundAt_[u] = FindUnit(text.substr(0, to), from, units_[u]);
    searchedTo_[u] = to;
  }
  return foundAt_[u] < to ? foundAt_[u] : std::u16string_view::npos;
}

std::size_t CodeFinder::Find(std::u16string_view text, std::size_t from) {
  const std::uint8_t* table = ActiveCodes();
  if (table != table_) Prepare(table);
  if (fewUnits_) {
    const SubjectKey key = KeyOf(text);
    if (!(key == key_)) {
      key_ = key;
      searchedFrom_.fill(std::u16string_view::npos);
    }
    // Each character is looked for ever further ahead, so that a rare one
    // is not looked for far beyond where a common one is found.
    for (std::size_t span = 256;; span *= 2) {
      const std::size_t to = text.size() - std::min(from, text.size()) <= span ? text.size() : from + span;
      std::size_t best = std::u16string_view::npos;
      for (std::size_t u = 0; u < unitCount_; ++u)
        best = std::min(best, UnitBefore(text, u, from, std::min(to, best)));
      if (best != std::u16string_view::npos || to == text.size()) return best;
    }
  }
  for (std::size_t i = from; i < text.size(); ++i)
    if (codes_.test(table[text[i]])) return i;
  return std::u16string_view::npos;
}

}  // namespace duvidiv
