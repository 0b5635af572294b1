// The documentation checks of the projects of a run, and how they are shown.
#pragma once

#include <span>

#include "check/report.h"
#include "check_options.h"
#include "publish/qm_engine.h"
#include "vbide/project.h"

namespace duzadediv6::cli {

// Checks the components of project from the breakdowns of engine's last
// run; each report names its file as the command line shows paths: relative
// to the current folder when the file lies below it.
check::ProjectReport CheckProject(const vbide::VBProject& project, const QmEngine& engine,
                                  const check::CheckSet& checks);

// Prints the findings and the coverage table (or the JSON document) to
// standard output; returns whether the gate of options lets the run pass,
// false too when the report could not be written.
bool PrintChecks(std::span<const check::ProjectReport> projects, const CheckOptions& options,
                 bool quiet, bool json, bool developer);

}  // namespace duzadediv6::cli
