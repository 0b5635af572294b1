// duzadediv6: documents Visual Basic 6 projects as HTML pages.
//
// The first argument may name a command (document, check, wizard, install); without
// one the command documents the project it is given ("duzadediv6 PROJECT.vbp"
// is "duzadediv6 document PROJECT.vbp").
#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "addin_commands.h"
#include "check_command.h"
#include "cli/command_line.h"
#include "common/error.h"
#include "common/text.h"
#include "document_command.h"
#include "document_options.h"
#include "exit_status.h"
#include "large_pages.h"
#include "publish/unfinished_pages.h"

#ifndef DUZADEDIV6_VERSION
#define DUZADEDIV6_VERSION "unknown"
#endif

namespace {

using namespace duzadediv6::cli;

// An interrupted run removes the temporary file of the page it was writing,
// then ends as the signal would have ended it.
void EndInterruptedRun(int signal) {
  duzadediv6::RemoveUnfinishedPages();
  std::raise(signal);
}

void HandleInterruptions() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    // A signal ignored by whoever started the command stays ignored.
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = EndInterruptedRun;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  duzadediv6::RestartWithLargePages(argv);
  commandline::CommandLine commandLine("duzadediv6", DUZADEDIV6_VERSION);
  DocumentOptions document;
  CheckCommandOptions check;
  WizardOptions wizard;
  InstallOptions install;
  // Each command with what runs it once the command line has filled its options.
  const std::pair<const CLI::App*, std::function<int()>> commands[] = {
      {&AddDocumentCommand(commandLine, document), [&] { return RunDocumentCommand(document); }},
      {&AddCheckCommand(commandLine, check), [&] { return RunCheckCommand(check); }},
      {&AddWizardCommand(commandLine, wizard), [&] { return RunWizardCommand(wizard); }},
      {&AddInstallCommand(commandLine, install), [&] { return RunInstallCommand(install); }},
  };
  if (const auto status = commandLine.Parse({argv + 1, argv + argc})) return *status;

  HandleInterruptions();
  try {
    for (const auto& [command, run] : commands)
      if (command == &commandLine.Chosen()) return run();
    return kExitUsage;
  } catch (const common::AutomationError& error) {
    // An error that no step of the command expected still ends it with a
    // message rather than an abort.
    std::fprintf(stderr, "duzadediv6: %s\n",
                 common::toUtf8(error.source() + u": " + error.description()).c_str());
    return kExitError;
  } catch (const std::bad_alloc&) {
    std::fputs("duzadediv6: out of memory\n", stderr);
    return kExitError;
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "duzadediv6: %s\n", error.what());
    return kExitError;
  }
}
