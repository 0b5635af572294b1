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

// The findings and the coverage as one JSON document, versioned like the model's.
std::string ReportJson(std::span<const ProjectReport> projects, bool developer);

}  // namespace duzadediv6::check
