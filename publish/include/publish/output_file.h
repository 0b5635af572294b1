// Writing a file of the output folder beside the pages, such as a JSON
// document, the way pages are written.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

// Writes bytes to path: the file is replaced in one step once it is whole,
// so it is either the old one or the new one, also when the run fails or is
// interrupted. Failures are raised as for pages (76, 70, 52, 75, 61, 57),
// with the path in the description.
void WriteOutputFile(const std::u16string& path, std::string_view bytes);

}  // namespace duzadediv6
