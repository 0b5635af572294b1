// The public classes of the pattern library and how to create them.
#pragma once

#include <memory>

#include "duvidiv/rx_bitset.h"
#include "duvidiv/rx_regex.h"

namespace duvidiv {

std::shared_ptr<rxRegex> NewRegex();
std::shared_ptr<rxBitSet> NewBitSet();

}  // namespace duvidiv
