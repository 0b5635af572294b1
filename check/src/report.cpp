/*
 * Renders ProjectReports as compiler-style finding lines, as a right-aligned coverage table or as
 * one JSON document. Each walks the projects and their components in stored order. Every
 * percentage comes from Coverage::PerMille in tenths, so the table, the sentence and the JSON
 * agree. Names and messages are held in UTF-16 and written as UTF-8.
 */
#include "check/report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/text.h"

namespace duzadediv6::check {

namespace {

using common::toUtf8;

// Text as wide as the column or wider comes back unpadded.
std::string Padded(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Rounds down as PercentText does: a PerMille of 805 gives 80.5.
double Percent(const Coverage& coverage) { return static_cast<double>(coverage.PerMille()) / 10; }

nlohmann::ordered_json CoverageJson(const Coverage& coverage) {
  return {{"documented", coverage.documented},
          {"counted", coverage.counted},
          {"percent", Percent(coverage)}};
}

}  // namespace

std::string FindingLine(std::u16string_view path, const Finding& finding) {
  return toUtf8(path) + ":" + std::to_string(finding.line) + ": warning: " +
         toUtf8(finding.message) + " [" + std::string(CheckName(finding.check)) + "]";
}

Coverage TotalCoverage(std::span<const ProjectReport> projects) {
  Coverage total;
  for (const auto& project : projects)
    for (const auto& component : project.components) total += component.coverage;
  return total;
}

std::string PercentText(const Coverage& coverage) {
  const auto perMille = coverage.PerMille();
  // A PerMille of 805 gives "80.5%", and one of 1000 gives "100.0%".
  return std::to_string(perMille / 10) + "." + std::to_string(perMille % 10) + "%";
}

std::string CoverageTable(std::span<const ProjectReport> projects, bool quiet) {
  const auto total = TotalCoverage(projects);
  // For 45 of 50 members: "45 of 50 members documented (90.0%)".
  if (quiet)
    return std::to_string(total.documented) + " of " + std::to_string(total.counted) +
           " members documented (" + PercentText(total) + ")\n";

  const std::string documented = "documented", counted = "counted", percent = "percent";
  // Each column is as wide as its heading or the total's counted number, whichever is wider; the
  // documented column uses counted too, because CheckComponent raises documented only after
  // counted. Percent never needs more than "100.0%", so its 7-letter heading sets that width.
  const auto countedWidth = std::max(counted.size(), std::to_string(total.counted).size());
  const auto documentedWidth = std::max(documented.size(), std::to_string(total.counted).size());
  const auto percentWidth = std::max(percent.size(), std::string("100.0%").size());
  auto row = [&](const Coverage& coverage, const std::string& what) {
    return Padded(std::to_string(coverage.documented), documentedWidth) + "  " +
           Padded(std::to_string(coverage.counted), countedWidth) + "  " +
           Padded(PercentText(coverage), percentWidth) + "  " + what + "\n";
  };
  std::string table = Padded(documented, documentedWidth) + "  " + Padded(counted, countedWidth) +
                      "  " + Padded(percent, percentWidth) + "  component\n";
  // There is one "Name (file)" row per component across all projects, and then the total row.
  for (const auto& project : projects)
    for (const auto& component : project.components)
      table += row(component.coverage, toUtf8(component.name) + " (" + toUtf8(component.file) + ")");
  return table + row(total, "total");
}

std::string ReportJson(std::span<const ProjectReport> projects, bool developer) {
  // Findings from every project share one flat array, and each repeats its project, component and
  // file.
  auto findings = nlohmann::ordered_json::array();
  auto components = nlohmann::ordered_json::array();
  for (const auto& project : projects) {
    for (const auto& component : project.components) {
      for (const auto& finding : component.findings)
        findings.push_back({{"project", toUtf8(project.name)},
                            {"component", toUtf8(component.name)},
                            {"file", toUtf8(component.file)},
                            {"line", finding.line},
                            {"severity", "warning"},
                            {"check", CheckName(finding.check)},
                            {"message", toUtf8(finding.message)}});
      nlohmann::ordered_json row = {{"project", toUtf8(project.name)},
                                    {"component", toUtf8(component.name)},
                                    {"file", toUtf8(component.file)}};
      // update appends the coverage keys after the three naming keys, and ordered_json keeps that
      // order in the output.
      row.update(CoverageJson(component.coverage));
      components.push_back(std::move(row));
    }
  }
  // ordered_json writes the keys in this order; "$schema" and "formatVersion" come from the
  // constants in report.h.
  const nlohmann::ordered_json document = {
      {"$schema", kReportSchemaId},
      {"formatVersion", kReportFormatVersion},
      {"style", developer ? "developer" : "user"},
      {"findings", std::move(findings)},
      {"coverage", {{"components", std::move(components)},
                    {"total", CoverageJson(TotalCoverage(projects))}}},
  };
  // Indented by two spaces, with a line end at the close.
  return document.dump(2) + "\n";
}

}  // namespace duzadediv6::check
