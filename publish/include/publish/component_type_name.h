// The type text of a component ("VBForm", "ClassModule", ...) as the title
// table of its page shows it.
#pragma once

#include <cstdint>
#include <string_view>

#include "vbide/component.h"

namespace duzadediv6 {

// The text of a vbide::ComponentType code; "else" for any other number.
std::u16string_view ComponentTypeName(std::int32_t type);
std::u16string_view ComponentTypeName(const vbide::VBComponent& component);

}  // namespace duzadediv6
