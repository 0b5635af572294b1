/*
 * Declares and runs two commands of the program. The wizard command loads the given project, if
 * any, into a model of the development environment. It then drives the add-in through connection,
 * startup, a click of its Add-Ins entry and disconnection, with dialogs shown on a terminal or
 * through the line protocol. The install command registers the add-in's classes, runs its
 * installer under a display, and judges success by reading back vbaddin.ini and the class
 * registration. Each Add function fills an options struct that the matching Run function reads
 * once the command line is parsed.
 */
#include "addin_commands.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "addin/class_registry.h"
#include "addin/config_folder.h"
#include "addin/connect.h"
#include "addin/host.h"
#include "addin/identities.h"
#include "addin/ini_file.h"
#include "addin/installit.h"
#include "addin/ui/script_display.h"
#include "addin/ui/terminal_display.h"
#include "cli/options.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "exit_status.h"
#include "project_options.h"
#include "vbide/loader.h"

namespace duzadediv6::cli {

namespace {

// The terminal display needs no --script and both standard input and output to be terminals;
// otherwise the dialogs use the line protocol over cin and cout.
std::unique_ptr<addin::ui::Display> MakeDisplay(bool script) {
  if (!script && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return std::make_unique<addin::ui::TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
  return std::make_unique<addin::ui::ScriptDisplay>(std::cin, std::cout);
}

void PrintError(const common::AutomationError& error) {
  std::fprintf(stderr, "duzadediv6: %s\n", common::toUtf8(error.source() + u": " + error.description()).c_str());
}

void AddScriptOption(CLI::App& command, bool& script) {
  commandline::AddFlag(command, "--script", script,
                       "read the line protocol of the dialogs from standard input and write to "
                       "standard output (the default when either is no terminal)");
}

// Checks both outcomes of install by reading them back: the add-in's entry in [Add-Ins32] of
// vbaddin.ini must be "0", and its class's default value must be the friendly name. Any automation
// error while reading counts as not installed.
bool Installed() {
  try {
    const addin::IniFile list(addin::ConfigFolder() / "vbaddin.ini");
    const addin::ClassRegistry store;
    const auto classId = common::fromAscii(addin::CLSID_Connect.toString());
    return list.Get(u"Add-Ins32", addin::kConnectProgId) == u"0" &&
           store.DefaultValue(u"CLSID\\" + classId) == addin::kFriendlyName;
  } catch (const common::AutomationError&) {
    return false;
  }
}

}  // namespace

CLI::App& AddWizardCommand(commandline::CommandLine& commandLine, WizardOptions& options) {
  auto& command = commandLine.AddCommand("wizard", "opens the documentation wizard on a project");
  command.description(
      "Opens the documentation wizard on the project, as the development environment does: the "
      "add-in connects, its \"&Duzadediv\" entry of the Add-Ins menu is clicked, and the add-in "
      "disconnects when the wizard closes. Without a project the click reports \"No project "
      "selected\". A group opens its startup project.");
  command.footer(
      "On a terminal: Tab and the arrows move, Enter and Space press, Alt with the underlined "
      "letter (or the letter alone outside a text box) presses a button, Escape cancels, Ctrl-Q "
      "closes.\n"
      "The footer comes from the setting Footer in section [User Settings] of "
      "$XDG_CONFIG_HOME/duzadediv6/Duzadediv.ini (~/.config when unset).\n"
      "Exit status: 0 when the wizard closed; 1 when the project could not be loaded; 2 for a "
      "wrong command line.");
  AddScriptOption(command, options.script);
  AddCodePageOption(command, options.codePage);
  AddProjectArgument(command, false, [&options](std::filesystem::path project) {
    options.project = std::move(project);
  });
  return command;
}

CLI::App& AddInstallCommand(commandline::CommandLine& commandLine, InstallOptions& options) {
  auto& command = commandLine.AddCommand("install", "makes the add-in known for the current user");
  command.description(
      "Makes the add-in known for the current user: registers its classes Duzadediv6.Connect and "
      "Duzadediv6.Installit in classes.ini, then writes Duzadediv6.Connect=0 into section "
      "[Add-Ins32] of vbaddin.ini and the add-in's friendly name into its class registration. "
      "Both files are in $XDG_CONFIG_HOME/duzadediv6 (~/.config when unset). Each step shows its "
      "outcome in a message box, or as a line of the script protocol with --script or when "
      "standard input or output is no terminal.");
  command.footer(
      "Exit status: 0 when both steps succeeded; 1 otherwise; 2 for a wrong command line.");
  AddScriptOption(command, options.script);
  return command;
}

int RunWizardCommand(const WizardOptions& options) {
  common::setActiveCodePage(options.codePage);

  // Stays null without a project; the host is then built on null.
  std::shared_ptr<vbide::VBE> projects;
  try {
    if (options.project)
      projects = vbide::LoadEnvironment(
          *options.project, options.codePage, [](const vbide::Warning& warning) {
            std::fprintf(stderr, "duzadediv6: warning: %s\n",
                         common::toUtf8(warning.text()).c_str());
          });
  } catch (const common::AutomationError& error) {
    PrintError(error);
    return kExitError;
  }

  // The display is made only after loading succeeded, so a load error shows no dialog; the scope,
  // declared after it, is destroyed before it.
  const auto display = MakeDisplay(options.script);
  const addin::ui::DisplayScope scope(*display);
  const auto host = std::make_shared<addin::Host>(projects);
  const auto connect = std::make_shared<addin::Connect>();
  std::vector<common::Variant> custom;
  // The calls follow the environment's order: connection, startup complete, the menu click, then
  // disconnection, with the same custom array passed to each.
  connect->IDTExtensibility_OnConnection(host, addin::ext_cm_External, nullptr, custom);
  connect->IDTExtensibility_OnStartupComplete(custom);
  host->ClickAddInsEntry(u"&Duzadediv");
  connect->IDTExtensibility_OnDisconnection(addin::ext_dm_HostShutdown, custom);
  // The status is 0 however the wizard ended.
  return kExitOk;
}

int RunInstallCommand(const InstallOptions& options) {
  // A failed registration is reported but does not stop the install; the final check decides the
  // status.
  try {
    addin::RegisterServer();
  } catch (const common::AutomationError& error) {
    PrintError(error);
  }
  {
    const auto display = MakeDisplay(options.script);
    const addin::ui::DisplayScope scope(*display);
    addin::Installit().Install();
  }
  return Installed() ? kExitOk : kExitError;
}

}  // namespace duzadediv6::cli
