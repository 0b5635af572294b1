/*
 * Declares the check command and the options it shares with the documentation command. CLI11 calls
 * the callbacks here as it meets --disable and --fail-under, and they fill CheckOptions. A wrong
 * value throws UsageError from inside a callback; the message carries the list of check names or
 * the rule for percentages.
 */
#include "check_options.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "cli/usage_error.h"

namespace duzadediv6::cli {

using namespace commandline;

namespace {

// Joins the name of every check in kAllChecks with ", " for help text and error messages.
std::string CheckNames() {
  std::string names;
  for (const auto check : check::kAllChecks)
    names += (names.empty() ? "" : ", ") + std::string(check::CheckName(check));
  return names;
}

// Parses the whole string as a double with from_chars. It rejects empty input, any trailing
// character, NaN, and values outside 0 to 100. For example, "50" gives 50, while "50%" stops at
// '%' and throws.
double Percent(const std::string& value) {
  double percent = -1;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, percent);
  if (value.empty() || error != std::errc() || stop != end || !(percent >= 0 && percent <= 100))
    throw UsageError{"--fail-under takes a percentage from 0 to 100, not " + Quoted(value)};
  return percent;
}

}  // namespace

void AddCheckOptions(CLI::App& command, CheckOptions& options) {
  // Each --disable adds to the checks turned off.
  command.add_option("--disable")
      ->description("turns checks off: " + CheckNames())
      ->type_name("CHECK,...")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->each([&options](const std::string& names) {
        // The loop runs while start <= size, so a trailing comma, "a,,b" or an empty value each
        // hands an empty name to CheckNamed.
        std::size_t start = 0;
        while (start <= names.size()) {
          auto end = names.find(',', start);
          if (end == std::string::npos) end = names.size();
          const auto name = names.substr(start, end - start);
          const auto check = check::CheckNamed(name);
          if (!check)
            throw UsageError{"--disable takes names of checks (" + CheckNames() + "), not " +
                             Quoted(name)};
          options.checks.Disable(*check);
          // When the last piece ended at size, end + 1 passes size, and the loop ends.
          start = end + 1;
        }
      });
  command
      .add_option_function<std::string>(
          "--fail-under",
          [&options](const std::string& value) { options.failUnder = Percent(value); },
          "exit status 1 when fewer than PCT percent of the members counted are documented")
      ->type_name("PCT");
  AddFlag(command, "--warnings-as-errors", options.warningsAsErrors,
          "exit status 1 when anything was found");
}

// Declares "check" with its help, then the project options, --format into options.json, and the
// shared check options. It returns the command so the caller can set it up further.
CLI::App& AddCheckCommand(CommandLine& commandLine, CheckCommandOptions& options) {
  auto& command = commandLine.AddCommand(
      "check", "reports what the documentation of a project lacks or gets wrong");
  command.description(
      "Reads a Visual Basic 6 project (or every project of a group) as the documentation run "
      "does and reports, without writing any page, one line per finding: "
      "PATH:LINE: warning: MESSAGE [CHECK]. The checks: undocumented (a component without a "
      "header block, a procedure or Declare statement without a comment block; --style user "
      "counts only what user pages show), param-unknown, param-missing, param-duplicate, "
      "returns-on-sub, empty-tag, unknown-tag (the tags of comment blocks), unused-private (a "
      "Private procedure, variable, constant or Declare statement that nothing in its "
      "component uses; developer style only). A table of documented members per component "
      "follows, and a total.");
  command.footer(
      "Findings and the table go to standard output; with --quiet the table is its total "
      "alone. Progress goes to standard error only with --verbose.\n"
      "Exit status: 0; 1 when the coverage is below --fail-under, when --warnings-as-errors "
      "is given and something was found, when the run failed (the error is printed) or the "
      "report could not be written; 2 for a wrong command line; 3 when something was left "
      "out: a file that loading warned about, or a component whose name cannot name a file.");
  AddProjectOptions(command, options);
  // "text" maps to false and "json" to true, which RunCheckCommand passes on to PrintChecks.
  AddChoice(command, "--format", options.json, {{"text", false}, {"json", true}},
            "text (the default): finding lines and a table; json: one JSON document with the "
            "findings and the coverage");
  AddCheckOptions(command, options.check);
  return command;
}

}  // namespace duzadediv6::cli
