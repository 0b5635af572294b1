// The tags that documentation blocks may hold, and the one a misspelt word means.
#pragma once

#include <optional>
#include <string_view>

namespace duzadediv6::check {

bool IsKnownTag(std::u16string_view word);

// The tag that word most likely stands for: "returns" for "return", "param"
// for "Param" or "parm", "describe" for "desc"; none when no tag is close.
std::optional<std::u16string_view> TagMeant(std::u16string_view word);

}  // namespace duzadediv6::check
