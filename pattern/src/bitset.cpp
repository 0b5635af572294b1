/*
 * Keeps a bit set in a byte vector and implements rxBitSet over it. BSet, BClr and the byte setter
 * grow the vector on demand, and reads past its end give zero, so two sets with the same members
 * may differ in length. Comparisons go through ToStringX, whose text starts at the highest set
 * bit, and counts pass through To16, which raises overflow above 32767.
 */
#include "bitset.h"

#include <algorithm>

#include "atom.h"
#include "common/codepage.h"
#include "common/error.h"

namespace duvidiv {

namespace {

// Counts are 16-bit in the interface; a larger one is the runtime's overflow.
std::int16_t To16(std::int32_t value) {
  if (value > INT16_MAX) common::raiseVb(common::vb::kOverflow, kLibrarySource);
  return static_cast<std::int16_t>(value);
}

// The other set's bytes, whichever implementation it has.
std::uint8_t ByteOf(const rxBitSet& set, std::int32_t index) {
  // Indices beyond the 16-bit range read as zero rather than wrapping to a negative index.
  return index > INT16_MAX ? 0 : set.Bits(static_cast<std::int16_t>(index));
}

// Bits have no negative indices; refusing them keeps the array intact.
void CheckIndex(std::int16_t index) {
  if (index < 0) common::raiseVb(common::vb::kInvalidProcedureCall, kLibrarySource);
}

}  // namespace

void BitSet::GrowTo(std::size_t highestByte) {
  // Grows only, padding with zero bytes: highestByte 3 gives at least 4 bytes.
  if (highestByte >= bytes_.size()) bytes_.resize(highestByte + 1, 0);
}

void BitSet::Resize(std::int32_t nbits) {
  if (nbits < 0) nbits = 0;
  // Sets the exact size nbits/8 + 1 and can shrink the set, dropping high bits; Resize(255) gives
  // 32 bytes, 256 bits.
  bytes_.resize(static_cast<std::size_t>(nbits / 8) + 1, 0);
}

void BitSet::Bits(std::int16_t index, std::uint8_t value) {
  // Writes a whole byte, growing the vector to hold it; an index at or below zero leaves the set
  // unchanged.
  if (index <= 0) return;
  GrowTo(static_cast<std::size_t>(index));
  bytes_[static_cast<std::size_t>(index)] = value;
}

std::uint8_t BitSet::Bits(std::int16_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= bytes_.size()) return 0;
  return bytes_[static_cast<std::size_t>(index)];
}

std::int16_t BitSet::Capacity() const { return To16(static_cast<std::int32_t>(bytes_.size()) * 8); }

void BitSet::Capacity(std::int16_t nbits) { Resize(nbits); }

void BitSet::BSet(std::int16_t index) {
  CheckIndex(index);
  GrowTo(static_cast<std::size_t>(index) / 8);
  // Bit 10 lives in byte 1 at position 2.
  bytes_[static_cast<std::size_t>(index) / 8] |= static_cast<std::uint8_t>(1u << (index & 7));
}

void BitSet::BClr(std::int16_t index) {
  CheckIndex(index);
  GrowTo(static_cast<std::size_t>(index) / 8);
  bytes_[static_cast<std::size_t>(index) / 8] &= static_cast<std::uint8_t>(~(1u << (index & 7)));
}

void BitSet::BAnd(const rxBitSet& other) {
  // ANDing a set with itself leaves it as it is.
  if (&other == this) return;
  // Own bytes past the other set's end are ANDed with what its Bits returns there, which for a
  // BitSet is 0.
  for (std::size_t i = 0; i < bytes_.size(); ++i)
    bytes_[i] &= ByteOf(other, static_cast<std::int32_t>(i));
}

void BitSet::BOr(const rxBitSet& other) {
  // The array ends one byte longer than the larger of the two.
  Resize(std::max<std::int32_t>(static_cast<std::int32_t>(bytes_.size()) * 8,
                                (other.Length() + 1) * 8));
  // With 2 own bytes and 4 in other, Resize(32) leaves 5 bytes.
  for (std::size_t i = 0; i < bytes_.size(); ++i)
    bytes_[i] |= ByteOf(other, static_cast<std::int32_t>(i));
}

void BitSet::BXOr(const rxBitSet& other) {
  const std::int32_t otherCapacity = (other.Length() + 1) * 8;
  // The other's bytes are copied before Resize, so the loop reads them as they were even when
  // other is this set, which then ends all zero.
  std::vector<std::uint8_t> theirs(static_cast<std::size_t>(other.Length()) + 1);
  for (std::size_t i = 0; i < theirs.size(); ++i)
    theirs[i] = ByteOf(other, static_cast<std::int32_t>(i));
  Resize(std::max<std::int32_t>(static_cast<std::int32_t>(bytes_.size()) * 8, otherCapacity));
  for (std::size_t i = 0; i < bytes_.size() && i < theirs.size(); ++i) bytes_[i] ^= theirs[i];
}

bool BitSet::Equal(const rxBitSet& other) const {
  // Trailing zero bytes do not show in the hex text, so sets of different lengths with the same
  // members are equal.
  return &other == this || ToStringX() == other.ToStringX();
}

std::shared_ptr<rxBitSet> BitSet::Clone() const {
  auto copy = std::make_shared<BitSet>();
  // The copy ends one byte longer than the original, which the hex-based comparisons ignore.
  copy->BOr(*this);
  return copy;
}

std::int32_t BitSet::HighestBit() const noexcept {
  for (std::size_t i = bytes_.size(); i-- > 0;) {
    if (bytes_[i] == 0) continue;
    for (int bit = 7; bit >= 0; --bit)
      if ((bytes_[i] >> bit) & 1) return static_cast<std::int32_t>(i * 8) + bit;
  }
  return -1;
}

std::u16string BitSet::ToString() const {
  std::u16string text;
  // Most significant bit first: bits 0 and 3 give "1001"; an empty set gives an empty string.
  for (std::int32_t i = HighestBit(); i >= 0; --i) text += Has(i) ? u'1' : u'0';
  return text;
}

std::u16string BitSet::ToStringX() const {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  const std::int32_t highest = HighestBit();
  std::u16string text;
  if (highest < 0) return text;
  // One digit per four bits from the highest group down: bits 0 and 5 give "21".
  for (std::int32_t group = highest / 4; group >= 0; --group) {
    int value = 0;
    for (int bit = 0; bit < 4; ++bit)
      if (Has(group * 4 + bit)) value |= 1 << bit;
    text += kDigits[value];
  }
  return text;
}

std::u16string BitSet::ToStringA() const {
  std::u16string text;
  const std::int32_t capacity = static_cast<std::int32_t>(bytes_.size()) * 8;
  for (std::int32_t code = 1; code <= capacity; ++code) {
    if (!Has(code)) continue;
    // Characters exist for the codes of the single-byte code page only.
    if (code > 255) common::raiseVb(common::vb::kInvalidProcedureCall, kLibrarySource);
    text += common::charFromCode(static_cast<std::uint8_t>(code));
  }
  return text;
}

bool BitSet::IsDifferent(const rxBitSet& other) const { return ToStringX() != other.ToStringX(); }

bool BitSet::Includes(const rxBitSet& other) const {
  const auto mine = ToStringX();
  const auto theirs = other.ToStringX();
  // True when other's hex text is a suffix of this one's: "a5" includes "5" but not "4".
  return mine.size() >= theirs.size() &&
         mine.compare(mine.size() - theirs.size(), theirs.size(), theirs) == 0;
}

void BitSet::FullSet(std::int16_t nbits) {
  // Bits 0 through nbits inclusive are set after the resize: FullSet(7) gives one byte of all
  // ones.
  Resize(nbits);
  for (std::int32_t i = 0; i <= nbits; ++i) BSet(static_cast<std::int16_t>(i));
}

std::int16_t BitSet::UsedBits() const { return To16(HighestBit() + 1); }

std::int16_t BitSet::UsedBytes() const {
  for (std::size_t i = bytes_.size(); i-- > 0;)
    if (bytes_[i] != 0) return To16(static_cast<std::int32_t>(i) + 1);
  return 0;
}

std::int16_t BitSet::First() const {
  const std::int32_t capacity = static_cast<std::int32_t>(bytes_.size()) * 8;
  for (std::int32_t i = 0; i < capacity; ++i)
    if (Has(i)) return To16(i);
  return -1;
}

void BitSet::Diff(const rxBitSet& other) {
  const std::int32_t used = HighestBit() + 1;
  // Runs through used itself, one past the highest set bit, and never past 32767.
  for (std::int32_t i = 0; i <= used && i <= INT16_MAX; ++i)
    if (other.Bit(static_cast<std::int16_t>(i))) BClr(static_cast<std::int16_t>(i));
}

void BitSet::Negate() {
  // Flips every stored bit, bit 0 and the padding at the end of the last byte included.
  for (auto& b : bytes_) b = static_cast<std::uint8_t>(~b);
}

}  // namespace duvidiv
