// Sets of character codes of the single-byte code page, and what a match at a
// position requires of the character there. The optimiser derives these from
// a tree to skip positions and lengths at which a match provably fails.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "common/codepage.h"

namespace duvidiv {

using CodeSet = std::bitset<256>;

inline bool HasCode(const CodeSet& set, char16_t c) { return set.test(common::charCode(c)); }

// The active code page's table of every character's code.
inline const std::uint8_t* ActiveCodes() noexcept {
  const std::uint8_t* table = common::detail::activeByteTable.load(std::memory_order_relaxed);
  return table ? table : common::detail::initialByteTable();
}

// What a match (of any length) at position q needs: the code of S[q] in codes,
// or q just past the end of S when atEnd is set; anywhere means no need at all.
struct StartSet {
  bool anywhere = false;
  bool atEnd = false;
  CodeSet codes;

  // Whether a match may start at 1-based position q of S.
  bool Allows(std::u16string_view S, std::int32_t q) const {
    if (anywhere) return true;
    if (q >= 1 && static_cast<std::size_t>(q) <= S.size())
      return HasCode(codes, S[static_cast<std::size_t>(q - 1)]);
    return atEnd && static_cast<std::size_t>(q) == S.size() + 1;
  }
};

}  // namespace duvidiv
