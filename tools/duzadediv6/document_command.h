// Documents a project, or every project of a group, into an output folder.
#pragma once

#include <string>
#include <vector>

namespace duzadediv6::cli {

// Runs the command with the arguments after the program (or subcommand)
// name; returns the exit status. Raises UsageError for a wrong command line.
int RunDocumentCommand(const std::vector<std::string>& args);

}  // namespace duzadediv6::cli
