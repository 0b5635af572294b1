// rxBitSet: a growable set of small non-negative integers stored as bytes.
// It is the storage of every character class of the pattern language.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "duvidiv/export.h"

namespace duvidiv {

class DUVIDIV_API rxBitSet {
 public:
  virtual ~rxBitSet() = default;

  // Members in interface order. Bit i lives in byte i / 8 at weight 2^(i % 8);
  // the highest byte index is Length(), the capacity (Length() + 1) * 8 bits.
  virtual void Bits(std::int16_t index, std::uint8_t value) = 0;  // ignored for index <= 0
  virtual std::uint8_t Bits(std::int16_t index) const = 0;         // 0 outside 0..Length()
  virtual bool Bit(std::int16_t index) const = 0;
  virtual std::int16_t Capacity() const = 0;
  virtual void Capacity(std::int16_t nbits) = 0;  // the array becomes nbits / 8 + 1 bytes
  virtual void BSet(std::int16_t index) = 0;
  virtual void BClr(std::int16_t index) = 0;
  virtual void BAnd(const rxBitSet& other) = 0;
  virtual void BOr(const rxBitSet& other) = 0;
  virtual void BXOr(const rxBitSet& other) = 0;
  virtual bool Equal(const rxBitSet& other) const = 0;
  virtual std::int16_t Length() const = 0;
  virtual std::shared_ptr<rxBitSet> Clone() const = 0;
  virtual std::u16string ToString() const = 0;   // binary, highest set bit first
  virtual std::u16string ToStringX() const = 0;  // lower-case hexadecimal
  virtual std::u16string ToStringA() const = 0;  // the member characters
  virtual bool IsEmpty() const = 0;
  virtual bool IsDifferent(const rxBitSet& other) const = 0;
  // True when this set's hexadecimal text ends with the other's.
  virtual bool Includes(const rxBitSet& other) const = 0;
  virtual void FullSet(std::int16_t nbits) = 0;
  virtual std::int16_t UsedBits() const = 0;
  virtual std::int16_t UsedBytes() const = 0;
  virtual std::int16_t First() const = 0;
  virtual void Diff(const rxBitSet& other) = 0;
  virtual void Negate() = 0;
};

}  // namespace duvidiv
