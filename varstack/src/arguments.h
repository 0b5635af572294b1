// Error sources and the reading of optional arguments, shared by the classes
// of the library.
#pragma once

#include <string_view>

#include "common/variant.h"

namespace zavedurud {

// Source of the runtime errors (5, 6, 9, 13) that the library raises.
inline constexpr std::u16string_view kRuntimeSource = u"Zavedurud";

// An optional boolean argument: left out counts as false, anything else
// converts as the runtime converts to a boolean (raising 13 when it cannot).
inline bool optionalFlag(const common::Variant& argument) {
  return !argument.isMissing() && argument.toBool(kRuntimeSource);
}

}  // namespace zavedurud
