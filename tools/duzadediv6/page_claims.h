// The pages that the projects of one command have planned in the output
// folder, so that a project cannot silently overwrite another's page.
#pragma once

#include <string>
#include <unordered_map>

#include "common/text.h"

namespace duzadediv6::cli {

class PageClaims {
 public:
  // Records that project (a display name) writes pageName; raises 58 (file
  // already exists) when another project has claimed that name. Names
  // compare without regard to case, as on the file systems that are.
  void Claim(const std::u16string& pageName, const std::u16string& project);

 private:
  std::unordered_map<std::u16string, std::u16string, common::CaseInsensitiveHash,
                     common::CaseInsensitiveEqual>
      owners_;
};

}  // namespace duzadediv6::cli
