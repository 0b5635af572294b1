// A command line that cannot be run as given.
#pragma once

#include <string>
#include <string_view>

namespace commandline {

// What is wrong with a command line, said on one line. The checks of option
// values raise it; it passes through CLI11's parser untouched.
struct UsageError {
  std::string message;
};

// The exit status of a wrong command line, for every command.
inline constexpr int kExitUsage = 2;

// A command-line value as a message shows it: in quotes, with control
// characters written as \xNN so that the message stays on one line.
std::string Quoted(std::string_view value);

}  // namespace commandline
