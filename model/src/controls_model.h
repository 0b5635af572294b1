// The controls of a component's designer as a flat list.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/project_model.h"
#include "vbide/component.h"

namespace duzadediv6::model {

// Every control, nested ones and every element of a control array included,
// depth first; none for a component without a designer. A control whose
// name cannot be read is left out with the controls inside it.
// With keep, only the controls of the types it wants, each with a parent
// where its container is among them; the others' properties are not read
// unless controls lie inside them.
std::vector<Control> ControlsOf(
    const vbide::VBComponent& component,
    const std::function<bool(std::u16string_view type)>* keep = nullptr);

}  // namespace duzadediv6::model
