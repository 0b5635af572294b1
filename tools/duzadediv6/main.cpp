// duzadediv6: documents Visual Basic 6 projects as HTML pages.
//
// The first argument may name a subcommand (document, wizard, install);
// without one the command documents the project it is given ("duzadediv6 PROJECT.vbp" is
// "duzadediv6 document PROJECT.vbp").
#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "addin_commands.h"
#include "common/error.h"
#include "common/text.h"
#include "document_command.h"
#include "document_options.h"
#include "publish/unfinished_pages.h"
#include "usage_error.h"

#ifndef DUZADEDIV6_VERSION
#define DUZADEDIV6_VERSION "unknown"
#endif

namespace {

using namespace duzadediv6::cli;

struct Subcommand {
  std::string_view name;
  int (*run)(const std::vector<std::string>& args);
  const char* usage;
};

const Subcommand kSubcommands[] = {
    {"document", RunDocumentCommand, kDocumentUsage},
    {"wizard", RunWizardCommand, kWizardUsage},
    {"install", RunInstallCommand, kInstallUsage},
};
const Subcommand& kDefault = kSubcommands[0];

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

bool Asks(const std::vector<std::string>& args, std::string_view option) {
  for (const auto& arg : args) {
    if (arg == "--") return false;
    if (arg == option) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const Subcommand* command = &kDefault;
  for (const auto& subcommand : kSubcommands) {
    if (!args.empty() && args.front() == subcommand.name) {
      command = &subcommand;
      args.erase(args.begin());
    }
  }
  if (Asks(args, "--help") || Asks(args, "-h")) {
    std::fputs(command->usage, stdout);
    return kExitOk;
  }
  if (Asks(args, "--version")) {
    std::puts("duzadediv6 " DUZADEDIV6_VERSION);
    return kExitOk;
  }
  HandleInterruptions();
  try {
    return command->run(args);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "duzadediv6: %s\n%s", error.message.c_str(), command->usage);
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
