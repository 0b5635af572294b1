// A command line that cannot be run as given; the command prints the message
// with its usage and exits with status 2.
#pragma once

#include <string>

namespace duzadediv6::cli {

struct UsageError {
  std::string message;
};

// Exit statuses of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;  // the run failed; the error was printed
inline constexpr int kExitUsage = 2;
inline constexpr int kExitIncomplete = 3;  // the run finished, but something was left out

}  // namespace duzadediv6::cli
