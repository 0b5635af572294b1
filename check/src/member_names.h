// How findings name a component's members: "Public Function Total".
#pragma once

#include <string>

#include "model/project_model.h"

namespace duzadediv6::check {

// "Sub", "Function", "Property Get", "Property Let" or "Property Set".
std::u16string_view ProcedureKeyword(const model::Procedure& procedure);

// The procedure as its definition starts: scope (when written), keyword and name.
std::u16string ProcedureTitle(const model::Procedure& procedure);

// "Private Declare Function GetTickCount".
std::u16string DeclareTitle(const model::Declare& routine);

}  // namespace duzadediv6::check
