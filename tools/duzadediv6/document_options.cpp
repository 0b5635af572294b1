#include "document_options.h"

#include <cstdlib>
#include <utility>

#include "usage_error.h"

namespace duzadediv6::cli {

const char* const kDocumentUsage =
    "usage: duzadediv6 [--style developer|user] [--out DIR]\n"
    "                  [--footer HTML | --footer-file FILE] [--codepage N]\n"
    "                  [--quiet | --verbose] [--jobs N] PROJECT.vbp|GROUP.vbg\n"
    "\n"
    "Writes HTML documentation of a Visual Basic 6 project: one page per component\n"
    "and a project page NAME_prj_doc.htm, whose path is printed. A project group\n"
    "documents each of its projects into the same folder.\n"
    "  --style STYLE     developer (the default): every component, scope and\n"
    "                    declaration; user: public classes, controls and documents,\n"
    "                    and only their public members\n"
    "  --out DIR         the output folder, created when missing (default: the\n"
    "                    current folder)\n"
    "  --footer HTML     raw HTML written at the end of every page (default: the\n"
    "                    wizard's footer, setting Footer in [User Settings] of\n"
    "                    $XDG_CONFIG_HOME/duzadediv6/Duzadediv.ini)\n"
    "  --footer-file F   the same, read from a file in the pages' code page\n"
    "  --codepage N      single-byte code page of the sources and of the pages\n"
    "                    (default 1252)\n"
    "  --quiet           no progress on standard error\n"
    "  --verbose         a progress line for every step, inside each component\n"
    "                    too, also on a terminal\n"
    "  --jobs N          threads to work on (default: one per processor); the\n"
    "                    pages and the progress are the same for any number\n"
    "  --help, --version\n"
    "Progress goes to standard error: one status line on a terminal, otherwise a\n"
    "line per group and component.\n"
    "Exit status: 0 when every page was written; 1 when the run failed (the error is\n"
    "printed); 2 for a wrong command line; 3 when the run finished but something was\n"
    "left out: a file that loading warned about, a component whose page was refused,\n"
    "or the project page.\n"
    "A page is replaced only once it has been written whole: a run that fails or\n"
    "is interrupted leaves the pages it did not write as they were; one that fails\n"
    "names the page it stopped at and the pages it did not write.\n";

int CodePageNumber(const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // A number beyond int is refused rather than cut down to a supported one.
  if (text.empty() || *end || number != static_cast<int>(number) ||
      !common::CodePage::isSupported(static_cast<int>(number)))
    throw UsageError{"unsupported code page '" + text + "'"};
  return static_cast<int>(number);
}

namespace {

unsigned JobCount(const std::string& text) {
  char* end = nullptr;
  const long count = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || count < 1 || count > 256)
    throw UsageError{"--jobs takes a number from 1 to 256, not '" + text + "'"};
  return static_cast<unsigned>(count);
}

}  // namespace

DocumentOptions ParseDocumentOptions(const std::vector<std::string>& args) {
  DocumentOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      if (const auto equals = arg.find('='); equals != std::string::npos) {
        inlineValue = arg.substr(equals + 1);
        arg.resize(equals);
      }
    }
    auto value = [&]() -> std::string {
      if (inlineValue) return *std::exchange(inlineValue, std::nullopt);
      if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
      return args[++i];
    };
    if (arg == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        args.end());
      break;
    } else if (arg == "--style") {
      const auto style = value();
      if (style != "developer" && style != "user")
        throw UsageError{"--style takes developer or user, not '" + style + "'"};
      options.developer = style == "developer";
    } else if (arg == "--out") {
      const auto folder = value();
      if (folder.empty()) throw UsageError{"--out needs a folder"};
      options.out = folder;
    } else if (arg == "--footer" || arg == "--footer-file") {
      if (options.footer || options.footerFile)
        throw UsageError{"give one footer: --footer or --footer-file"};
      if (arg == "--footer")
        options.footer = value();
      else
        options.footerFile = value();
    } else if (arg == "--codepage") {
      options.codePage = CodePageNumber(value());
    } else if (arg == "--quiet" || arg == "-q") {
      options.quiet = true;
    } else if (arg == "--jobs" || arg == "-j") {
      options.jobs = JobCount(value());
    } else if (arg == "--verbose" || arg == "-v") {
      options.verbose = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown option '" + args[i] + "'"};
    } else {
      positional.push_back(arg);
    }
    if (inlineValue) throw UsageError{arg + " takes no value"};
  }
  if (options.quiet && options.verbose) throw UsageError{"give --quiet or --verbose, not both"};
  if (positional.empty()) throw UsageError{"no project given"};
  if (positional.size() > 1)
    throw UsageError{"give one project, not " + std::to_string(positional.size())};
  options.project = positional.front();
  return options;
}

}  // namespace duzadediv6::cli
