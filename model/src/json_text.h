// The one way a text of the model enters a JSON document.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6::model {

// The text in UTF-8. Inside, a character of source text stands for the byte
// that the project's code page gave it; every text passes here on its way
// into a document, so that how those characters become Unicode is decided in
// this one place.
std::string JsonText(std::u16string_view text);

}  // namespace duzadediv6::model
