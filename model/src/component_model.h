// The model of one component, from its breakdown.
#pragma once

#include "model/build_model.h"
#include "model/project_model.h"
#include "source/qm_break_down.h"

namespace duzadediv6::model {

// The breakdown must have been extracted; developer as for BuildProjectModel.
// The whole model, or with outline the outline of BuildProjectOutline.
Component BuildComponentModel(const QmBreakDown& breakdown, bool developer,
                              const Outline* outline = nullptr);

}  // namespace duzadediv6::model
