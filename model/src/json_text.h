// The one way a text of the model enters a JSON document.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6::model {

// out made the text in UTF-8, in the room out has. The model holds the real
// characters of its texts (see source_texts.h); every text passes here on
// its way into a document.
void JsonText(std::u16string_view text, std::string& out);

}  // namespace duzadediv6::model
