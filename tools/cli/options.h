// Declarations of options and arguments whose wrong values are refused with
// a message of our own (a UsageError naming the option) instead of CLI11's.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace commandline {

// Refuses every value of `option` that is not one of `words`:
// "--style takes developer or user, not 'admin'".
CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words);

// Lets `option` take whole numbers written in decimal (CLI11 alone would read
// 010 as octal) that `accept` takes; any other value is refused with the
// message `refusal` makes of it.
CLI::Option* Number(CLI::Option* option, std::function<bool(long long)> accept,
                    std::function<std::string(const std::string& value)> refusal);

// Whole numbers from `low` to `high`: "--jobs takes a number from 1 to 256, not '0'".
CLI::Option* NumberFrom(CLI::Option* option, long long low, long long high);

// Refuses the empty value with `message`.
CLI::Option* NotEmpty(CLI::Option* option, std::string message);

// A command line with both options is refused with `message`.
void Exclusive(CLI::Option* first, CLI::Option* second, std::string message);

// A flag; "--flag=VALUE" is refused rather than read as true or false.
CLI::Option* AddFlag(CLI::App& command, const std::string& names, bool& target,
                     const std::string& description);

// An option whose value is one of the words of `choices`; `target` gets the
// value paired with the word given. The help shows the words: developer|user.
template <typename T>
CLI::Option* AddChoice(CLI::App& command, const std::string& name, T& target,
                       std::vector<std::pair<std::string, T>> choices,
                       const std::string& description) {
  std::vector<std::string> words;
  std::string shown;
  for (const auto& choice : choices) {
    shown += (words.empty() ? "" : "|") + choice.first;
    words.push_back(choice.first);
  }
  auto* option = command.add_option_function<std::string>(
      name,
      [&target, choices = std::move(choices)](const std::string& word) {
        for (const auto& [candidate, value] : choices)
          if (candidate == word) target = value;
      },
      description);
  return OneOf(option, words)->type_name(shown);
}

// Which code pages a command takes: the single-byte ones, or those and the
// double-byte ones (932, 936, 949, 950), which act on file names only.
enum class CodePages { SingleByte, WithDoubleByte };

// A code page given by its number, as every command takes it.
CLI::Option* AddCodePage(CLI::App& command, int& codePage, const std::string& description,
                         CodePages kinds = CodePages::SingleByte);

// The positional arguments of `command`, shown in its help as `shown`
// ("PATTERN [FILE]"). Once the whole command line has been read, `take` gets
// all of them, none perhaps, and raises UsageError for a wrong number; so
// that each count gets a message of its own. Uses the command's final callback.
void AddArguments(CLI::App& command, const std::string& shown, const std::string& description,
                  std::function<void(std::vector<std::string>)> take);

}  // namespace commandline
