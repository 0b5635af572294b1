// The options of every command that works on a project, declared once and
// read into a plain struct that the command takes.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/codepage.h"

namespace duzadediv6::cli {

struct ProjectOptions {
  bool developer = true;  // --style developer|user
  int codePage = common::CodePage::kDefault;
  bool quiet = false;
  bool verbose = false;           // progress lines for the steps inside a component too
  std::optional<unsigned> jobs;   // threads; the engine's default when not given
  std::filesystem::path project;  // a .vbp, or a .vbg for every project of a group
};

// --style, --codepage, --quiet | --verbose, --jobs and the project argument.
void AddProjectOptions(CLI::App& command, ProjectOptions& options);

// --codepage alone, for a command that takes no other of them.
void AddCodePageOption(CLI::App& command, int& codePage);

// The project argument, PROJECT.vbp|GROUP.vbg: one, or none when not
// `required`. `take` gets it once the command line has been read.
void AddProjectArgument(CLI::App& command, bool required,
                        std::function<void(std::filesystem::path)> take);

}  // namespace duzadediv6::cli
