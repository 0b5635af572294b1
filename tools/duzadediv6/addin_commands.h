// The add-in's commands: the wizard run as the development environment
// runs it, and the registration of the add-in.
#pragma once

#include <filesystem>
#include <optional>

#include "cli/command_line.h"
#include "common/codepage.h"

namespace duzadediv6::cli {

struct WizardOptions {
  bool script = false;  // the line protocol even on a terminal
  int codePage = common::CodePage::kDefault;
  std::optional<std::filesystem::path> project;  // none: the wizard finds no project selected
};

struct InstallOptions {
  bool script = false;
};

// Declare the commands, reading into `options`.
CLI::App& AddWizardCommand(commandline::CommandLine& commandLine, WizardOptions& options);
CLI::App& AddInstallCommand(commandline::CommandLine& commandLine, InstallOptions& options);

// Each returns the exit status.
int RunWizardCommand(const WizardOptions& options);
int RunInstallCommand(const InstallOptions& options);

}  // namespace duzadediv6::cli
