// Reads what a definition statement declares: the statement kind, the Static
// mark, the parameter list and the result type. The pages show definitions
// whole; the model takes them apart so that tools need not parse them again.
#pragma once

#include <string_view>

#include "model/project_model.h"

namespace duzadediv6::model {

// A Sub, Function or Property statement, or a Declare statement, as one line
// (continuations joined), possibly with a comment at its end. What the text
// does not have (no parentheses, an unknown shape) stays empty; it never fails.
Signature ParseSignature(std::u16string_view definition);

// The keyword of ParseSignature(definition) alone, without the rest.
std::u16string SignatureKeyword(std::u16string_view definition);

}  // namespace duzadediv6::model
