#include "json_text.h"

#include "common/text.h"

namespace duzadediv6::model {

std::string JsonText(std::u16string_view text) { return common::toUtf8(text); }

}  // namespace duzadediv6::model
