// The one way a text of the model enters a JSON document.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6::model {

// The text in UTF-8. The model holds the real characters of its texts (see
// source_texts.h); every text passes here on its way into a document.
std::string JsonText(std::u16string_view text);

}  // namespace duzadediv6::model
