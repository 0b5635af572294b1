// The library's implementation of rxBitSet.
#pragma once

#include <vector>

#include "duvidiv/rx_bitset.h"

namespace duvidiv {

// Bit i is stored in byte i/8 at position i%8; the vector never becomes empty, so Length, the byte
// count minus one, is at least 0.
class BitSet final : public rxBitSet {
 public:
  void Bits(std::int16_t index, std::uint8_t value) override;
  std::uint8_t Bits(std::int16_t index) const override;
  // Same test as Has, so reading a bit never grows the set.
  bool Bit(std::int16_t index) const override { return Has(index); }
  std::int16_t Capacity() const override;
  void Capacity(std::int16_t nbits) override;
  void BSet(std::int16_t index) override;
  void BClr(std::int16_t index) override;
  void BAnd(const rxBitSet& other) override;
  void BOr(const rxBitSet& other) override;
  void BXOr(const rxBitSet& other) override;
  bool Equal(const rxBitSet& other) const override;
  std::int16_t Length() const override { return static_cast<std::int16_t>(bytes_.size() - 1); }
  std::shared_ptr<rxBitSet> Clone() const override;
  std::u16string ToString() const override;
  std::u16string ToStringX() const override;
  std::u16string ToStringA() const override;
  // Empty means no set bit, whatever the vector's length.
  bool IsEmpty() const override { return HighestBit() < 0; }
  bool IsDifferent(const rxBitSet& other) const override;
  bool Includes(const rxBitSet& other) const override;
  void FullSet(std::int16_t nbits) override;
  std::int16_t UsedBits() const override;
  std::int16_t UsedBytes() const override;
  std::int16_t First() const override;
  void Diff(const rxBitSet& other) override;
  void Negate() override;

  // Membership test for the matcher: no growth, no virtual call.
  bool Has(std::int32_t index) const noexcept {
    // A negative index yields a huge byte number here, harmless because index >= 0 is tested
    // before the vector is read.
    const auto byte = static_cast<std::size_t>(index) >> 3;
    return index >= 0 && byte < bytes_.size() && (bytes_[byte] >> (index & 7)) & 1;
  }

 private:
  void GrowTo(std::size_t highestByte);
  void Resize(std::int32_t nbits);
  // Index of the highest set bit, -1 when none.
  std::int32_t HighestBit() const noexcept;

  // One zero byte: the empty set, with room for bits 0 to 7.
  std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(1, 0);
};

}  // namespace duvidiv
