#include "addin_commands.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "addin/class_registry.h"
#include "addin/config_folder.h"
#include "addin/connect.h"
#include "addin/host.h"
#include "addin/identities.h"
#include "addin/ini_file.h"
#include "addin/installit.h"
#include "addin/ui/script_display.h"
#include "addin/ui/terminal_display.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "document_options.h"
#include "usage_error.h"
#include "vbide/loader.h"

namespace duzadediv6::cli {

const char* const kWizardUsage =
    "usage: duzadediv6 wizard [--script] [--codepage N] [PROJECT.vbp|GROUP.vbg]\n"
    "\n"
    "Opens the documentation wizard on the project, as the development environment\n"
    "does: the add-in connects, its \"&Duzadediv\" entry of the Add-Ins menu is\n"
    "clicked, and the add-in disconnects when the wizard closes. Without a project\n"
    "the click reports \"No project selected\". A group opens its startup project.\n"
    "  --script        read the wizard's line protocol from standard input and write\n"
    "                  to standard output (the default when either is no terminal)\n"
    "  --codepage N    single-byte code page of the sources and of the pages\n"
    "                  (default 1252)\n"
    "  --help, --version\n"
    "On a terminal: Tab and the arrows move, Enter and Space press, Alt with the\n"
    "underlined letter (or the letter alone outside a text box) presses a button,\n"
    "Escape cancels, Ctrl-Q closes.\n"
    "The footer comes from the setting Footer in section [User Settings] of\n"
    "$XDG_CONFIG_HOME/duzadediv6/Duzadediv.ini (~/.config when unset).\n"
    "Exit status: 0 when the wizard closed; 1 when the project could not be loaded;\n"
    "2 for a wrong command line.\n";

const char* const kInstallUsage =
    "usage: duzadediv6 install [--script]\n"
    "\n"
    "Makes the add-in known for the current user: registers its classes\n"
    "Duzadediv6.Connect and Duzadediv6.Installit in classes.ini, then writes\n"
    "Duzadediv6.Connect=0 into section [Add-Ins32] of vbaddin.ini and the add-in's\n"
    "friendly name into its class registration. Both files are in\n"
    "$XDG_CONFIG_HOME/duzadediv6 (~/.config when unset). Each step shows its outcome\n"
    "in a message box, or as a line of the script protocol with --script or when\n"
    "standard input or output is no terminal.\n"
    "Exit status: 0 when both steps succeeded; 1 otherwise; 2 for a wrong command line.\n";

namespace {

std::unique_ptr<addin::ui::Display> MakeDisplay(bool script) {
  if (!script && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return std::make_unique<addin::ui::TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
  return std::make_unique<addin::ui::ScriptDisplay>(std::cin, std::cout);
}

void PrintError(const common::AutomationError& error) {
  std::fprintf(stderr, "duzadediv6: %s\n", common::toUtf8(error.source() + u": " + error.description()).c_str());
}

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

int RunWizardCommand(const std::vector<std::string>& args) {
  bool script = false;
  int codePage = common::CodePage::kDefault;
  std::optional<std::string> project;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& arg = args[i];
    if (arg == "--script") {
      script = true;
    } else if (arg == "--codepage" || arg.rfind("--codepage=", 0) == 0) {
      if (arg == "--codepage" && i + 1 >= args.size()) throw UsageError{"--codepage needs a value"};
      codePage = CodePageNumber(arg == "--codepage" ? args[++i] : arg.substr(11));
    } else if (arg == "--") {
      if (i + 2 < args.size()) throw UsageError{"give one project"};
      if (i + 1 < args.size()) project = args[i + 1];
      break;
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown option '" + arg + "'"};
    } else if (project) {
      throw UsageError{"give one project"};
    } else {
      project = arg;
    }
  }
  common::setActiveCodePage(codePage);

  std::shared_ptr<vbide::VBE> projects;
  try {
    if (project)
      projects = vbide::LoadEnvironment(*project, codePage, [](const vbide::Warning& warning) {
        std::fprintf(stderr, "duzadediv6: warning: %s\n", common::toUtf8(warning.text()).c_str());
      });
  } catch (const common::AutomationError& error) {
    PrintError(error);
    return kExitError;
  }

  const auto display = MakeDisplay(script);
  const addin::ui::DisplayScope scope(*display);
  const auto host = std::make_shared<addin::Host>(projects);
  const auto connect = std::make_shared<addin::Connect>();
  std::vector<common::Variant> custom;
  connect->IDTExtensibility_OnConnection(host, addin::ext_cm_External, nullptr, custom);
  connect->IDTExtensibility_OnStartupComplete(custom);
  host->ClickAddInsEntry(u"&Duzadediv");
  connect->IDTExtensibility_OnDisconnection(addin::ext_dm_HostShutdown, custom);
  return kExitOk;
}

int RunInstallCommand(const std::vector<std::string>& args) {
  bool script = false;
  for (const auto& arg : args) {
    if (arg == "--script") script = true;
    else throw UsageError{"install takes no argument '" + arg + "'"};
  }
  try {
    addin::RegisterServer();
  } catch (const common::AutomationError& error) {
    PrintError(error);
  }
  {
    const auto display = MakeDisplay(script);
    const addin::ui::DisplayScope scope(*display);
    addin::Installit().Install();
  }
  return Installed() ? kExitOk : kExitError;
}

}  // namespace duzadediv6::cli
