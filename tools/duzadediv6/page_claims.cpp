/*
 * Maps each page name to the first project that claimed it; a later claim of that name by another
 * project raises 58.
 */
#include "page_claims.h"

#include "common/error.h"

namespace duzadediv6::cli {

namespace {
constexpr std::int32_t kErrFileExists = 58;
}

void PageClaims::Claim(const std::u16string& pageName, const std::u16string& project) {
  const auto [owner, added] = owners_.try_emplace(pageName, project);
  // The same project may claim a name again.
  if (added || owner->second == project) return;
  common::raise(kErrFileExists, u"duzadediv6",
                u"its page \"" + pageName + u"\" would overwrite the page of " + owner->second);
}

}  // namespace duzadediv6::cli
