/*
 * Declares the options and the project argument of project commands on a CLI11 command, each
 * writing into a field of ProjectOptions once the line is parsed.
 */
#include "project_options.h"

#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "cli/usage_error.h"

namespace duzadediv6::cli {

using namespace commandline;

void AddCodePageOption(CLI::App& command, int& codePage) {
  AddCodePage(command, codePage,
              "code page of the sources and of the pages (default 1252); a double-byte one (932 "
              "Japanese, 936 Simplified Chinese, 949 Korean, 950 Traditional Chinese) reads file "
              "names and names the pages, while the text keeps its bytes",
              CodePages::WithDoubleByte);
}

void AddProjectArgument(CLI::App& command, bool required,
                        std::function<void(std::filesystem::path)> take) {
  const std::string shown = "PROJECT.vbp|GROUP.vbg";
  // An optional argument is shown in brackets in the usage, as [PROJECT.vbp|GROUP.vbg].
  AddArguments(command, required ? shown : "[" + shown + "]", "the project, or a group of projects",
               [required, take = std::move(take)](const std::vector<std::string>& projects) {
                 // More than one project is a usage error, as is none when required; with none and
                 // not required, take is never called.
                 if (projects.empty() && required) throw UsageError{"no project given"};
                 if (projects.size() > 1)
                   throw UsageError{"give one project, not " + std::to_string(projects.size())};
                 if (!projects.empty()) take(projects.front());
               });
}

void AddProjectOptions(CLI::App& command, ProjectOptions& options) {
  // The two words of --style map onto the bool developer, true for developer.
  AddChoice(command, "--style", options.developer, {{"developer", true}, {"user", false}},
            "developer (the default): every component, scope and declaration; user: public "
            "classes, controls and documents, and only their public members");
  AddCodePageOption(command, options.codePage);
  auto* quiet = AddFlag(command, "-q,--quiet", options.quiet, "no progress on standard error");
  auto* verbose = AddFlag(command, "-v,--verbose", options.verbose,
                          "a progress line for every step, inside each component too, also on a "
                          "terminal");
  Exclusive(quiet, verbose, "give --quiet or --verbose, not both");
  // The callback runs only when -j is given, so jobs stays empty otherwise and the engine picks;
  // the number is bounded to 1 through 256.
  NumberFrom(command.add_option_function<unsigned>(
                 "-j,--jobs", [&options](unsigned jobs) { options.jobs = jobs; },
                 "threads to work on (default: one per processor); the pages and the progress "
                 "are the same for any number"),
             1, 256)
      ->type_name("N");
  // The argument is required here, so every command with these options has a project.
  AddProjectArgument(command, true, [&options](std::filesystem::path project) {
    options.project = std::move(project);
  });
}

}  // namespace duzadediv6::cli
