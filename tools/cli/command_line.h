// The command line of a program, declared with CLI11: its commands, their
// options and arguments. Parsing keeps to the program's own conventions:
// --help and --version win wherever they stand and print to standard output
// with status 0; a wrong command line gets one line on standard error,
// "PROGRAM: what is wrong; usage: ...", and status 2; an option given twice
// takes its last value.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "help_formatter.h"

namespace commandline {

class CommandLine {
 public:
  CommandLine(std::string program, std::string version);

  // Where a program without commands declares its options and arguments.
  CLI::App& Root() { return root_; }

  // A command: the first argument names it. Without such a first argument
  // the default command runs ("duzadediv6 P.vbp" is "duzadediv6 document P.vbp").
  // `summary` stands beside its name in the default command's help.
  CLI::App& AddCommand(const std::string& name, const std::string& summary, bool isDefault = false);

  // Reads the arguments that follow the program's name. Returns the exit
  // status when that is all there is to do (help, version, a wrong command
  // line), nothing when the chosen command is to run.
  std::optional<int> Parse(std::vector<std::string> args);

  // The command that the arguments chose: one added here, or the root.
  const CLI::App& Chosen() const;

 private:
  std::string Message(const CLI::ParseError& error, const std::vector<std::string>& args) const;
  void PrintUsageError(const std::string& message) const;

  CLI::App root_;
  std::string version_;
  std::shared_ptr<HelpFormatter> formatter_;
  std::string defaultCommand_;
};

}  // namespace commandline
