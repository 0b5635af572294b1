// The six groups of components that a documentation run examines.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "publish/qm_engine.h"

namespace duzadediv6 {

struct QmEngine::Group {
  std::int32_t brkType;
  std::u16string_view name;   // in the state texts: "Examining " + name
  std::u16string_view label;  // in page titles: label + " " + component name
  std::u16string_view prefix;
  std::array<std::int32_t, 3> types;  // component types; 0 fills unused places
  bool QmEngine::*option;
};

}  // namespace duzadediv6
