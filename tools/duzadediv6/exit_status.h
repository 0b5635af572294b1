// Exit statuses of every subcommand.
#pragma once

#include "cli/usage_error.h"

namespace duzadediv6::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;                        // the run failed; the error was printed
inline constexpr int kExitUsage = commandline::kExitUsage;  // a wrong command line
inline constexpr int kExitIncomplete = 3;  // the run finished, but something was left out

}  // namespace duzadediv6::cli
