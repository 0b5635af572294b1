/*
 * Declares the document command, the default one, and binds each option to a field of
 * DocumentOptions. The options are the shared project options, the output formats, whether to make
 * the site, the output folder, one of two footer sources, and the checks run after writing.
 * RunDocumentCommand then acts on the filled options.
 */
#include "document_options.h"

#include "cli/options.h"

namespace duzadediv6::cli {

using namespace commandline;

CLI::App& AddDocumentCommand(CommandLine& commandLine, DocumentOptions& options) {
  // The true argument is passed only for this command, which its header calls the default one.
  auto& command = commandLine.AddCommand(
      "document", "writes HTML documentation of a Visual Basic 6 project", true);
  command.description(
      "Writes HTML documentation of a Visual Basic 6 project: one page per component and a "
      "project page NAME_prj_doc.htm, whose path is printed. Beside them go a start page "
      "index.htm, printed last, with links to every page, an index of every member and a "
      "search box, and dependencies.htm with a graph of how the components depend on each "
      "other (dependencies.svg, drawn by Graphviz's dot when it is installed). A project group "
      "documents each of its projects into the same folder, under one start page. With --format "
      "json the same run writes the project as data instead: a JSON document with a published "
      "schema (share/duzadediv6/schema).");
  // The exit statuses described here are the kExitOk, kExitError, kExitUsage and kExitIncomplete
  // values that RunDocumentCommand and the command line return.
  command.footer(
      "Progress goes to standard error: one status line on a terminal, otherwise a line per "
      "group and component.\n"
      "Exit status: 0 when every page was written; 1 when the run failed (the error is "
      "printed); 2 for a wrong command line; 3 when the run finished but something was left "
      "out: a file that loading warned about, a component whose page was refused, the "
      "project page, or a dependency graph that Graphviz failed to draw. With --check, 1 "
      "also when the coverage is below --fail-under or --warnings-as-errors finds something.\n"
      "A page is replaced only once it has been written whole: a run that fails or is "
      "interrupted leaves the pages it did not write as they were; one that fails names the "
      "page it stopped at and the pages it did not write.");

  AddProjectOptions(command, options);
  using Formats = DocumentOptions::Formats;
  // Each value maps to a pair of html and json flags, and both orders of the combination give the
  // same pair. The struct's own default is html alone.
  AddChoice(command, "--format", options.formats,
            {{"html", Formats{true, false}},
             {"json", Formats{false, true}},
             {"html,json", Formats{true, true}},
             {"json,html", Formats{true, true}}},
            "html (the default): the pages; json: instead of pages, a document NAME_prj.json "
            "of each project (and GROUP_grp.json listing those of a group), whose path is "
            "printed; html,json: both from one run");
  // With --no-site, RunDocumentCommand makes no DotDrawer, so no site is built.
  AddFlag(command, "--no-site", options.noSite,
          "the pages alone: no start page, member index, search or dependency graph");
  // Keeps the folder as given, and NotEmpty rejects an empty value. OutputFolder creates the
  // folder later and fails if it is still not a directory.
  NotEmpty(command.add_option_function<std::string>(
               "--out", [&options](const std::string& folder) { options.out = folder; },
               "the output folder, created when missing (default: the current folder)"),
           "--out needs a folder")
      ->type_name("DIR");
  // The footer option pointers are kept so that Exclusive can refuse both footers together. When
  // neither is given, RunDocumentCommand uses the stored footer instead.
  auto* footer = command
                     .add_option_function<std::string>(
                         "--footer", [&options](const std::string& html) { options.footer = html; },
                         "raw HTML written at the end of every page (default: the wizard's footer, "
                         "setting Footer in [User Settings] of "
                         "$XDG_CONFIG_HOME/duzadediv6/Duzadediv.ini)")
                     ->type_name("HTML");
  // Stores only the path. ReadFooterFile later reads the bytes, drops one final line end, and
  // decodes them in the active code page.
  auto* footerFile =
      command
          .add_option_function<std::string>(
              "--footer-file", [&options](const std::string& file) { options.footerFile = file; },
              "the same, read from a file in the pages' code page")
          ->type_name("FILE");
  Exclusive(footer, footerFile, "give one footer: --footer or --footer-file");
  // This only sets a flag. DocumentOptions::Checks is also true when --disable, --fail-under or
  // --warnings-as-errors is given.
  AddFlag(command, "--check", options.check,
          "after writing, check the documentation as the check command does and print its "
          "findings and coverage table to standard output");
  // Each of the gate's options asks for the checks too.
  AddCheckOptions(command, options.checkOptions);
  return command;
}

}  // namespace duzadediv6::cli
