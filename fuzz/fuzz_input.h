// Turns fuzzer bytes into the values a target needs, consuming from the front.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/codepage.h"

namespace fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Bytes up to the separator (not included) or the end, at most limit of them,
  // as text in the single-byte code page.
  std::u16string Text(std::uint8_t separator, std::size_t limit) {
    std::string bytes;
    while (pos_ < size_ && data_[pos_] != separator && bytes.size() < limit)
      bytes += static_cast<char>(data_[pos_++]);
    if (pos_ < size_ && data_[pos_] == separator) ++pos_;
    return common::activeCodePage().decode(bytes);
  }
  std::u16string Rest(std::size_t limit) { return Text(0xFF, limit); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
