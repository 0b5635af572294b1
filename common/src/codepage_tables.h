#pragma once

#include <cstddef>

namespace common::detail {

// The upper half of a single-byte code page; bytes 0 to 127 are ASCII in all of them.
struct CodePageTable {
  int number;
  char16_t upper[128];
};

extern const CodePageTable kCodePageTables[];
extern const std::size_t kCodePageTableCount;

}  // namespace common::detail
