// The model of one component, from its breakdown.
#pragma once

#include "model/project_model.h"
#include "source/qm_break_down.h"

namespace duzadediv6::model {

// The breakdown must have been extracted; developer as for BuildProjectModel.
Component BuildComponentModel(const QmBreakDown& breakdown, bool developer);

}  // namespace duzadediv6::model
