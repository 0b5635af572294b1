// The controls of a component's designer as a flat list.
#pragma once

#include <vector>

#include "model/project_model.h"
#include "vbide/component.h"

namespace duzadediv6::model {

// Every control, nested ones and every element of a control array included,
// depth first; none for a component without a designer. A control whose
// name cannot be read is left out with the controls inside it.
std::vector<Control> ControlsOf(const vbide::VBComponent& component);

}  // namespace duzadediv6::model
