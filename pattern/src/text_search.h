// Searches of the subject text for single characters and literal texts, done
// with the C library's vectorised byte search instead of one character at a
// time: a search's start-position filters call these over the whole text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "code_set.h"
#include "subject_key.h"

namespace duvidiv {

// Index of the first c in text at or after from; npos when there is none.
std::size_t FindUnit(std::u16string_view text, std::size_t from, char16_t c) noexcept;

// Index of the first occurrence of literal in text at or after from; npos when
// there is none. An empty literal is found at from.
std::size_t FindText(std::u16string_view text, std::size_t from, std::u16string_view literal) noexcept;

// Finds the characters whose codes (in the active code page) are in a set.
// Sets of a few characters are searched one character at a time with
// FindUnit; larger ones by testing every character's code.
class CodeFinder {
 public:
  CodeFinder() = default;
  explicit CodeFinder(const CodeSet& codes) : codes_(codes) {}

  const CodeSet& Codes() const { return codes_; }
  // Index of the first character at or after from whose code is in the set;
  // npos when there is none.
  std::size_t Find(std::u16string_view text, std::size_t from);

 private:
  static constexpr std::size_t kMaxUnits = 4;
  // The characters of the set for one code page table (the table maps every
  // 16-bit character to its code, so a code can stand for several).
  void Prepare(const std::uint8_t* table);
  // The first index of the u-th character from from to before to; npos when none.
  std::size_t UnitBefore(std::u16string_view text, std::size_t u, std::size_t from, std::size_t to);

  CodeSet codes_;
  const std::uint8_t* table_ = nullptr;
  bool fewUnits_ = false;
  std::size_t unitCount_ = 0;
  std::array<char16_t, kMaxUnits> units_{};
  // For each character, what the last search from searchedFrom_ on found:
  // the first index foundAt_, or none before searchedTo_.
  SubjectKey key_;
  std::array<std::size_t, kMaxUnits> searchedFrom_{};
  std::array<std::size_t, kMaxUnits> foundAt_{};
  std::array<std::size_t, kMaxUnits> searchedTo_{};
};

}  // namespace duvidiv
