// The public classes of the pattern library and how to create them.
#pragma once

#include <memory>

#include "duvidiv/rx_bitset.h"
#include "duvidiv/rx_regex.h"
#include "duvidiv/rx_scanner.h"

namespace duvidiv {

std::shared_ptr<rxRegex> NewRegex();
std::shared_ptr<rxBitSet> NewBitSet();
std::shared_ptr<rxScanner> NewScanner();

}  // namespace duvidiv
