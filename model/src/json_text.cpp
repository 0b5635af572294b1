/*
 * Turns a UTF-16 model text into UTF-8, written into the caller's string.
 */
#include "json_text.h"

#include "common/text.h"

namespace duzadediv6::model {

void JsonText(std::u16string_view text, std::string& out) { common::assignUtf8(out, text); }

}  // namespace duzadediv6::model
