// What the checks found, as lines that compilers print and editors read, a
// coverage table, or one JSON document for tools. All text is UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_component.h"

namespace duzadediv6::check {

struct ProjectReport {
  std::u16string name;
  std::vector<ComponentReport> components;
};

// "PATH:LINE: warning: MESSAGE [CHECK]", without a line end.
std::string FindingLine(std::u16string_view path, const Finding& finding);

Coverage TotalCoverage(std::span<const ProjectReport> projects);

// "80.0%": tenths of a percent, rounded down.
std::string PercentText(const Coverage& coverage);

// A row per component (documented, counted, percent, name and file) and a
// total row, under a heading; quiet gives the total alone, as a sentence.
std::string CoverageTable(std::span<const ProjectReport> projects, bool quiet);

// The JSON report's version (MAJOR.MINOR, raised as the model's is) and the
// "$id" of its schema (check/schema/, installed beside the program).
inline constexpr std::string_view kReportFormatVersion = "1.0";
inline constexpr std::string_view kReportSchemaId = "urn:duzadediv6:schema:check:1.0";

// The findings and the coverage as one JSON document.
std::string ReportJson(std::span<const ProjectReport> projects, bool developer);

}  // namespace duzadediv6::check
