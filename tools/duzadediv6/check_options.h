// The options of the check command, and those of its options that the
// documentation command takes to check after writing the pages.
#pragma once

#include <optional>

#include "check/check_component.h"
#include "cli/command_line.h"
#include "project_options.h"

namespace duzadediv6::cli {

struct CheckOptions {
  check::CheckSet checks;
  std::optional<double> failUnder;  // percent
  bool warningsAsErrors = false;

  // Whether any of them was given.
  bool Given() const { return failUnder || warningsAsErrors || !checks.All(); }
};

struct CheckCommandOptions : ProjectOptions {
  CheckOptions check;
  bool json = false;  // --format json: one JSON document instead of lines and a table
};

// --disable, --fail-under and --warnings-as-errors.
void AddCheckOptions(CLI::App& command, CheckOptions& options);

// Declares the check command, reading into `options`.
CLI::App& AddCheckCommand(commandline::CommandLine& commandLine, CheckCommandOptions& options);

}  // namespace duzadediv6::cli
