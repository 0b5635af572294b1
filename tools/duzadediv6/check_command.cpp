/*
 * Runs the check subcommand: it sets the code page, lists the project files (one, or each project
 * of a group), then loads and breaks down each project with an engine that writes no pages. It
 * keeps one report per project and prints them all at the end. Loading warnings and pages the
 * engine refuses do not stop the run, but they turn a passing exit into the incomplete status. An
 * error in one project is shown, and the next project is still tried.
 */
#include "check_command.h"

#include <thread>
#include <vector>

#include "common/codepage.h"
#include "console.h"
#include "exit_status.h"
#include "project_checks.h"
#include "project_files.h"
#include "publish/qm_engine.h"

namespace duzadediv6::cli {

int RunCheckCommand(const CheckCommandOptions& options) {
  common::setActiveCodePage(options.codePage);
  // The findings are the output; progress only when asked for.
  Console console(Console::Detect(!options.verbose, options.verbose));
  bool warned = false;
  const vbide::WarningHandler warnings = [&](const vbide::Warning& warning) {
    console.Message(u"duzadediv6: warning: " + warning.text());
    warned = true;
  };

  std::vector<std::filesystem::path> projects;
  try {
    projects = ProjectFiles(options.project, options.codePage, warnings);
  } catch (const common::AutomationError& error) {
    console.Message(ErrorText(error));
    return kExitError;
  }

  bool failed = false;
  // A component whose page would be refused is not broken down, so not checked.
  bool leftOut = false;
  std::vector<check::ProjectReport> reports;
  for (const auto& file : projects) {
    if (projects.size() > 1) console.Heading(u"Project " + PathText(file));
    try {
      // Without --jobs, loading takes hardware_concurrency, which may be 0; the engine is given a
      // thread count only when --jobs was given.
      const unsigned threads = options.jobs.value_or(std::thread::hardware_concurrency());
      const auto project = vbide::LoadProject(file, options.codePage, warnings, threads);
      QmEngine engine;
      engine.DeveloperDocs(options.developer);
      engine.WritesPages(false);
      if (options.jobs) engine.Threads(*options.jobs);
      engine.OnMajorEvent([&console](const auto& text) { console.Major(text); });
      engine.OnMinorEvent([&console](const auto& text) { console.Minor(text); });
      engine.OnPageRefused([&](const auto& error) {
        console.Message(ErrorText(error) + u"; it is left out of the check");
        leftOut = true;
      });
      engine.Execute(project);
      reports.push_back(CheckProject(*project, engine, options.check.checks));
    } catch (const common::AutomationError& error) {
      console.Message(ErrorText(error));
      failed = true;
    }
  }
  console.ClearStatus();
  const bool passed =
      PrintChecks(reports, options.check, options.quiet, options.json, options.developer);
  // Failure wins over incomplete. For example, a failed project with warnings gives kExitError,
  // while a passing run with one refused page gives kExitIncomplete.
  return failed || !passed ? kExitError : (warned || leftOut) ? kExitIncomplete : kExitOk;
}

}  // namespace duzadediv6::cli
