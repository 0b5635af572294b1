/*
 * Writes a site's files into the output folder, reports the dependency graph's state on the
 * console and prints the start page's path to standard output.
 */
#include "site_files.h"

#include <cstdio>

#include "common/error.h"
#include "common/text.h"
#include "publish/output_file.h"

namespace duzadediv6::cli {

SiteOutcome WriteSite(Console& console, const std::filesystem::path& folder, const site::Site& site,
                      bool quiet) {
  try {
    for (const auto& file : site.files)
      WriteOutputFile(common::fromUtf8((folder / common::toUtf8(file.name)).string()), file.bytes);
  } catch (const common::AutomationError& error) {
    console.Message(u"duzadediv6: " + error.source() + u": " + error.description());
    return SiteOutcome::kFailed;
  }
  auto outcome = SiteOutcome::kWritten;
  // A missing dot program is only a note and still counts as written; when quiet, the else branch
  // still reports a problem text.
  if (site.graph.missing && !quiet) {
    console.Message(u"duzadediv6: note: Graphviz's dot program was not found, so dependencies.htm "
                    u"shows no graph; install Graphviz (on Debian: apt-get install graphviz) to "
                    u"draw it");
  } else if (!site.graph.problem.empty()) {
    console.Message(u"duzadediv6: the dependency graph was left out: " + site.graph.problem);
    outcome = SiteOutcome::kGraphLeftOut;
  }
  console.ClearStatus();
  std::printf("%s\n", (folder / common::toUtf8(site::kStartPage)).string().c_str());
  std::fflush(stdout);
  return outcome;
}

}  // namespace duzadediv6::cli
