/*
 * Maps each Check to the name that findings and reports print, and maps a name back to its Check.
 */
#include <algorithm>

#include "check/check_component.h"

namespace duzadediv6::check {

namespace {

// Indexed by a Check's value, so this order must follow the Check enumeration and kAllChecks.
constexpr std::array<std::string_view, kAllChecks.size()> kNames = {
    "undocumented", "param-unknown", "param-missing",  "param-duplicate",
    "returns-on-sub", "empty-tag",   "unused-private", "unknown-tag",
};

}  // namespace

std::string_view CheckName(Check check) { return kNames[static_cast<std::size_t>(check)]; }

std::optional<Check> CheckNamed(std::string_view name) {
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  // Matching is exact and case-sensitive; any other name gives none.
  if (found == kNames.end()) return std::nullopt;
  return kAllChecks[static_cast<std::size_t>(found - kNames.begin())];
}

}  // namespace duzadediv6::check
