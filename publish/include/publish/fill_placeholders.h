// "%n" substitution, with which page file names are built from a template.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/variant.h"

namespace duzadediv6 {

// The template with every placeholder "%n" (n from 1, no leading zero)
// replaced by args[n - 1] as text. A placeholder without an argument, or
// whose argument has no text, stays as it is; "%0" and a lone "%" are no
// placeholders. Inserted texts are not searched again.
std::u16string FillPlaceholders(std::u16string_view templateText,
                                std::span<const common::Variant> args);

}  // namespace duzadediv6
