// Checks the documentation of a project, or of every project of a group,
// without writing pages.
#pragma once

#include "check_options.h"

namespace duzadediv6::cli {

// Runs the command; returns the exit status.
int RunCheckCommand(const CheckCommandOptions& options);

}  // namespace duzadediv6::cli
