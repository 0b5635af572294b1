/*
 * Match tests the one character at the frame's offset, by its single-byte code, against the shared
 * bit set; the builders set member bits by code.
 */
#include "charset.h"

#include <algorithm>

#include "common/codepage.h"

namespace duvidiv {

bool rxCharSet::Match(rxFrame& f, std::u16string_view S) {
  // With no window left the frame is returned untouched; past this point a failure reports zero
  // characters.
  if (f.RxMaxLen <= 0) return false;
  f.RxCount = 0;
  f.RxLength = 0;
  if (f.RxOffset < 1 || static_cast<std::size_t>(f.RxOffset) > S.size()) return false;
  const auto code = common::charCode(S[static_cast<std::size_t>(f.RxOffset - 1)]);
  if (!bits_->Has(code)) return false;
  f.RxCount = 1;
  f.RxLength = 1;
  f.RxID = code;
  return true;
}

void rxCharSet::Add(AtomPtr) { RaiseNotContainer(u"rxCharSet", u"rxCharset"); }

AtomPtr rxCharSet::Clone() const {
  auto copy = std::make_shared<rxCharSet>();
  copy->bits_->BOr(*bits_);
  return copy;
}

void rxCharSet::AddString(std::u16string_view text) {
  for (char16_t c : text) bits_->BSet(common::charCode(c));
}

void rxCharSet::AddRange(std::int16_t c1, std::int16_t c2) {
  // Bounds may come in either order: (z, a) adds the same codes as (a, z).
  const auto [low, high] = std::minmax(c1, c2);
  for (std::int32_t c = low; c <= high; ++c) bits_->BSet(static_cast<std::int16_t>(c));
}

}  // namespace duvidiv
