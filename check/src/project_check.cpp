/*
 * Runs CheckComponent over the components of a loaded project and gathers the reports by component
 * position. SourceOf copies a component's code and its file line numbers into a ComponentSource,
 * and CheckProject checks each model that ForEachComponentModel builds, possibly on several
 * threads, storing each result under a mutex.
 */
#include "check/project_check.h"

#include <mutex>

#include "common/charset.h"
#include "model/build_model.h"
#include "vbide/code_module.h"

namespace duzadediv6::check {

// A component with no code module or no lines gives an empty source; code-module lines count from
// 1, and fileLines maps each one to its line in the file.
ComponentSource SourceOf(const vbide::VBComponent& component) {
  const auto code = component.CodeModule();
  const auto count = code ? code->CountOfLines() : 0;
  if (count < 1) return {};
  std::vector<std::int32_t> fileLines(static_cast<std::size_t>(count));
  for (std::int32_t line = 1; line <= count; ++line)
    fileLines[static_cast<std::size_t>(line - 1)] = code->FileLine(line);
  const auto& charset = common::activeCharset();
  auto text = code->Lines(1, count);
  // The text is converted to Unicode only when the active charset is double-byte.
  if (charset.isDoubleByte()) text = charset.unicodeOf(text);
  return ComponentSource(std::move(text), std::move(fileLines));
}

ProjectReport CheckProject(const vbide::VBProject& project,
                           std::span<const std::shared_ptr<QmBreakDown>> breakdowns,
                           bool developer, unsigned threads, const CheckSet& checks) {
  ProjectReport report{common::activeCharset().unicodeOf(project.Name()), {}};
  std::mutex mutex;
  model::ForEachComponentModel(
      project, breakdowns, developer, threads,
      [&](std::size_t position, model::Component model, const vbide::VBComponent& component) {
        // The check runs outside the lock; only storing its result is serialised.
        auto checked = CheckComponent(model, SourceOf(component), checks);
        const std::lock_guard lock(mutex);
        // Results can arrive in any order, so the vector grows to reach the given position and
        // each report goes to its own slot.
        if (report.components.size() <= position) report.components.resize(position + 1);
        report.components[position] = std::move(checked);
      });
  return report;
}

}  // namespace duzadediv6::check
