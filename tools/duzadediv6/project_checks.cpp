/*
 * Runs the documentation checks on a project from the engine's breakdowns, prints their findings
 * and coverage, and decides whether the run passes its gate of coverage threshold and warnings.
 */
#include "project_checks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "check/project_check.h"
#include "common/text.h"

namespace duzadediv6::cli {

namespace {

namespace fs = std::filesystem;

// An absolute path below the current folder is shown relative to it; a relative path, a path
// outside it or an unreadable current folder keeps the text as given.
std::u16string ShownPath(std::u16string_view file) {
  const fs::path path(common::toUtf8(file));
  std::error_code error;
  const auto current = fs::current_path(error);
  if (error || !path.is_absolute()) return std::u16string(file);
  const auto relative = path.lexically_relative(current);
  // An empty result or a leading ".." means the file does not lie below the current folder.
  if (relative.empty() || *relative.begin() == "..") return std::u16string(file);
  return common::fromUtf8(relative.string());
}

}  // namespace

check::ProjectReport CheckProject(const vbide::VBProject& project, const QmEngine& engine,
                                  const check::CheckSet& checks) {
  auto report = check::CheckProject(project, engine.AllBreakdowns(), engine.DeveloperDocs(),
                                    engine.Threads(), checks);
  for (auto& component : report.components) component.file = ShownPath(component.file);
  return report;
}

bool PrintChecks(std::span<const check::ProjectReport> projects, const CheckOptions& options,
                 bool quiet, bool json, bool developer) {
  bool found = false;
  std::string out;
  for (const auto& project : projects)
    for (const auto& component : project.components)
      for (const auto& finding : component.findings) {
        // Findings are counted for JSON too, where they are not listed as lines, so the warnings
        // gate still sees them.
        found = true;
        if (!json) out += check::FindingLine(component.file, finding) + "\n";
      }
  out += json ? check::ReportJson(projects, developer) : check::CoverageTable(projects, quiet);
  // A report that did not reach its reader must not pass the gate.
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "duzadediv6: cannot write the report: %s\n", std::strerror(errno));
    return false;
  }

  const auto total = check::TotalCoverage(projects);
  // Multiplies instead of dividing, so zero counted items never divide by zero and pass: with 3 of
  // 4 documented and --fail-under 80, 300 < 320 fails.
  const bool belowThreshold =
      options.failUnder && static_cast<double>(total.documented) * 100 <
                               *options.failUnder * static_cast<double>(total.counted);
  if (belowThreshold)
    std::fprintf(stderr, "duzadediv6: coverage %s is below --fail-under %g\n",
                 check::PercentText(total).c_str(), *options.failUnder);
  if (found && options.warningsAsErrors)
    std::fputs("duzadediv6: warnings are errors (--warnings-as-errors)\n", stderr);
  return !belowThreshold && !(found && options.warningsAsErrors);
}

}  // namespace duzadediv6::cli
