// The checks of a whole project, from the breakdowns of a documentation run.
#pragma once

#include <memory>
#include <span>

#include "check/report.h"
#include "source/qm_break_down.h"
#include "vbide/project.h"

namespace duzadediv6::check {

// The code lines of a component with the file line of each, in the real
// characters of a double-byte code page as the model holds its texts.
ComponentSource SourceOf(const vbide::VBComponent& component);

// Checks each component that the breakdowns hold, in project order, on
// threads threads; each report names the component's file as the object
// model gives it.
ProjectReport CheckProject(const vbide::VBProject& project,
                           std::span<const std::shared_ptr<QmBreakDown>> breakdowns,
                           bool developer, unsigned threads, const CheckSet& checks);

}  // namespace duzadediv6::check
