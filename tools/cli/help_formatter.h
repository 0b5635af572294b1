// The help of a command, written from its CLI11 declarations in the form
// that this project's commands have always had:
//
//   usage: PROGRAM [COMMAND] [--option VALUE] [--one | --other] ARGUMENTS
//
//   description
//   Arguments:, Options: and, for the default command, the other Commands:
//   notes (the command's footer)
//
// Text is wrapped to 80 columns; a paragraph ends at a line end.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace commandline {

class HelpFormatter : public CLI::Formatter {
 public:
  // A command of the program, for the list in the default command's help.
  void AddCommand(std::string name, std::string summary, bool isDefault);

  std::string make_help(const CLI::App* command, std::string name,
                        CLI::AppFormatMode mode) const override;

  // What a wrong command line is reminded of, on one line:
  // "usage: duzadediv6 wizard [OPTIONS] [PROJECT.vbp|GROUP.vbg]".
  std::string ShortUsage(const CLI::App& command) const;

 private:
  struct Command {
    std::string name;
    std::string summary;
  };

  // "duzadediv6", "duzadediv6 wizard", "duzadediv6 [document]".
  std::string Path(const CLI::App& command) const;
  std::string Synopsis(const CLI::App& command) const;
  std::string Commands() const;

  std::vector<Command> commands_;
  std::string defaultCommand_;
};

}  // namespace commandline
