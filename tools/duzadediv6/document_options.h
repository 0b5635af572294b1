// The options of the documentation command and their declaration.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "check_options.h"
#include "cli/command_line.h"
#include "project_options.h"

namespace duzadediv6::cli {

struct DocumentOptions : ProjectOptions {
  // What the run writes: the pages, NAME_prj.json documents, or both.
  struct Formats {
    bool html = true;
    bool json = false;
  } formats;
  bool noSite = false;  // the pages alone, without the start page and the dependency graph
  std::optional<std::filesystem::path> out;  // the current folder when not given
  std::optional<std::string> footer;         // UTF-8, from --footer
  std::optional<std::filesystem::path> footerFile;
  bool check = false;  // the documentation checks after the pages, as the check command runs them
  CheckOptions checkOptions;

  bool Checks() const { return check || checkOptions.Given(); }
};

// Declares the documentation command, the default one, reading into `options`.
CLI::App& AddDocumentCommand(commandline::CommandLine& commandLine, DocumentOptions& options);

}  // namespace duzadediv6::cli
