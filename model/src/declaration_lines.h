// The file's line of a place in a component's declarations section. The
// section is the code module's first lines joined by CR LF, so a place's
// code line is one more than the line ends before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "vbide/code_module.h"

namespace duzadediv6::model {

class DeclarationLines {
 public:
  DeclarationLines(std::u16string_view section, const vbide::CodeModule& code);

  // The file's line of the 0-based offset into the section.
  std::int32_t FileLine(std::size_t offset) const;

 private:
  std::vector<std::size_t> lineStarts_;
  const vbide::CodeModule& code_;
};

}  // namespace duzadediv6::model
