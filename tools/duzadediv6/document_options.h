// The options of the documentation command and their declaration.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "project_options.h"

namespace duzadediv6::cli {

struct DocumentOptions : ProjectOptions {
  std::optional<std::filesystem::path> out;  // the current folder when not given
  std::optional<std::string> footer;         // UTF-8, from --footer
  std::optional<std::filesystem::path> footerFile;
};

// Declares the documentation command, the default one, reading into `options`.
CLI::App& AddDocumentCommand(commandline::CommandLine& commandLine, DocumentOptions& options);

}  // namespace duzadediv6::cli
