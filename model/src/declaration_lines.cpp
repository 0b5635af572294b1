/*
 * Maps offsets in a declarations section to file lines through a sorted list of line starts.
 */
#include "declaration_lines.h"

#include <algorithm>

namespace duzadediv6::model {

DeclarationLines::DeclarationLines(std::u16string_view section, const vbide::CodeModule& code)
    : lineStarts_{0}, code_(code) {
  for (std::size_t i = 0; i < section.size(); ++i)
    if (section[i] == u'\n') lineStarts_.push_back(i + 1);
}

std::int32_t DeclarationLines::FileLine(std::size_t offset) const {
  const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                    lineStarts_.begin();
  return code_.FileLine(static_cast<std::int32_t>(line));
}

}  // namespace duzadediv6::model
