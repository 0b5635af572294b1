// The texts of the model that come from the project's files, in their real
// characters. Inside, a character of source text stands for one byte, read
// with the default table when a double-byte code page was chosen; the model
// holds the characters those bytes spell in that code page. Paths on disk
// are text already and are left as they are.
#pragma once

#include "common/charset.h"
#include "model/project_model.h"

namespace duzadediv6::model {

// Nothing to do for a single-byte code page, whose table made the
// characters already. A member added to the model with a text read from the
// source belongs here too.
void DecodeSourceTexts(Project& project, const common::Charset& charset);
// The same for one component, for a model built a component at a time.
void DecodeSourceTexts(Component& component, const common::Charset& charset);

}  // namespace duzadediv6::model
