// The model of a project in parts, for a caller that builds and uses it a
// component at a time, as the JSON document is written. Put together, the
// parts are what BuildProjectModel returns.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/project_model.h"
#include "source/qm_break_down.h"
#include "vbide/project.h"

namespace duzadediv6::model {

// The project's own fields and its references, without components.
Project ProjectWithoutComponents(const vbide::VBProject& project, bool developer);

// The breakdowns of the components that the model holds, in project order.
std::vector<const QmBreakDown*> ComponentBreakdowns(
    const vbide::VBProject& project, std::span<const std::shared_ptr<QmBreakDown>> breakdowns);

// The model of the component of an extracted breakdown.
Component ComponentModel(const QmBreakDown& breakdown, bool developer);

}  // namespace duzadediv6::model
