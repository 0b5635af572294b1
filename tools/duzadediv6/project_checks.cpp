#include "project_checks.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "common/charset.h"
#include "common/text.h"
#include "model/build_model.h"
#include "vbide/code_module.h"

namespace duzadediv6::cli {

namespace {

namespace fs = std::filesystem;

std::u16string ShownPath(std::u16string_view file) {
  const fs::path path(common::toUtf8(file));
  std::error_code error;
  const auto current = fs::current_path(error);
  if (error || !path.is_absolute()) return std::u16string(file);
  const auto relative = path.lexically_relative(current);
  if (relative.empty() || *relative.begin() == "..") return std::u16string(file);
  return common::fromUtf8(relative.string());
}

// The code lines of a component with the file line of each, in the real
// characters of a double-byte code page as the model holds its texts.
check::ComponentSource SourceOf(const vbide::VBComponent& component) {
  const auto code = component.CodeModule();
  const auto count = code ? code->CountOfLines() : 0;
  if (count < 1) return {};
  std::vector<std::int32_t> fileLines(static_cast<std::size_t>(count));
  for (std::int32_t line = 1; line <= count; ++line)
    fileLines[static_cast<std::size_t>(line - 1)] = code->FileLine(line);
  const auto& charset = common::activeCharset();
  auto text = code->Lines(1, count);
  if (charset.isDoubleByte()) text = charset.unicodeOf(text);
  return check::ComponentSource(std::move(text), std::move(fileLines));
}

}  // namespace

check::ProjectReport CheckProject(const vbide::VBProject& project, const QmEngine& engine,
                                  const check::CheckSet& checks) {
  check::ProjectReport report{common::activeCharset().unicodeOf(project.Name()), {}};
  std::mutex mutex;
  model::ForEachComponentModel(
      project, engine.AllBreakdowns(), engine.DeveloperDocs(), engine.Threads(),
      [&](std::size_t position, model::Component model, const vbide::VBComponent& component) {
        auto checked = check::CheckComponent(model, SourceOf(component), checks);
        checked.file = ShownPath(checked.file);
        const std::lock_guard lock(mutex);
        if (report.components.size() <= position) report.components.resize(position + 1);
        report.components[position] = std::move(checked);
      });
  return report;
}

bool PrintChecks(std::span<const check::ProjectReport> projects, const CheckOptions& options,
                 bool quiet, bool json, bool developer) {
  bool found = false;
  std::string out;
  for (const auto& project : projects)
    for (const auto& component : project.components)
      for (const auto& finding : component.findings) {
        found = true;
        if (!json) out += check::FindingLine(component.file, finding) + "\n";
      }
  out += json ? check::ReportJson(projects, developer) : check::CoverageTable(projects, quiet);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);

  const auto total = check::TotalCoverage(projects);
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
