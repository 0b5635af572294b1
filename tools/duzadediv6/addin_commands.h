// The add-in's commands: the wizard run as the development environment
// runs it, and the registration of the add-in.
#pragma once

#include <string>
#include <vector>

namespace duzadediv6::cli {

extern const char* const kWizardUsage;
extern const char* const kInstallUsage;

// Each runs with the arguments after the subcommand name and returns the
// exit status; a wrong command line raises UsageError.
int RunWizardCommand(const std::vector<std::string>& args);
int RunInstallCommand(const std::vector<std::string>& args);

}  // namespace duzadediv6::cli
