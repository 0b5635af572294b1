// Checks that a generated project loads and breaks down: loads the .vbp
// through the object model, extracts every component with code, and prints
// what was found and how long each stage took. Any warning of the loader or
// error of the breakdown fails the check.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/error.h"
#include "common/text.h"
#include "source/qm_break_down.h"
#include "source/qm_globals.h"
#include "source/qm_header_def.h"
#include "vbide/vbide.h"

namespace {

// Elapsed time on the monotonic steady clock, in fractional seconds; for example, 1500 ms since
// start gives 1.5.
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Maps a component type to the plural label used as its key in the printed summary, and lumps
// every unlisted type under "other".
const char* KindName(std::int32_t type) {
  switch (type) {
    case vbide::ComponentType::StdModule: return "modules";
    case vbide::ComponentType::ClassModule: return "classes";
    case vbide::ComponentType::VBForm: return "forms";
    case vbide::ComponentType::PropPage: return "property pages";
    case vbide::ComponentType::UserControl: return "user controls";
    case vbide::ComponentType::DocObject: return "user documents";
    default: return "other";
  }
}

// Loads the project, breaks down each component that has code, prints the totals and returns 0
// only when the loader raised no warning.
int Check(const char* path) {
  int warnings = 0;
  const auto loadStart = std::chrono::steady_clock::now();
  // The callback counts every warning but prints only the first ten: the post-increment compares
  // the old count, so warnings 0 to 9 print and later ones are only counted.
  auto project = vbide::LoadProject(path, 1252, [&](const vbide::Warning& w) {
    if (warnings++ < 10) std::printf("warning: %s\n", common::toUtf8(w.text()).c_str());
  });
  const double loadSeconds = Since(loadStart);

  // Because std::map keeps its keys sorted, the kinds print in alphabetical order of their labels.
  std::map<std::string, int> kinds;
  long long lines = 0, procedures = 0, constants = 0, variables = 0, declares = 0, controls = 0,
            implemented = 0, described = 0;
  // The patterns are compiled before any breakdown and released only after the loop, so they live
  // for every Extract call; the extraction timer starts after compiling, so compilation is not
  // part of the breakdown time.
  duzadediv6::CompilePatterns();
  const auto extractStart = std::chrono::steady_clock::now();
  for (const auto& component : *project->VBComponents()) {
    kinds[KindName(component->Type())]++;
    // A component without a code module is still counted by kind but adds no lines or breakdown
    // figures.
    if (!component->CodeModule()) continue;
    lines += component->CodeModule()->CountOfLines();
    // A fresh breakdown per component keeps counts from one component out of the next.
    duzadediv6::QmBreakDown breakdown;
    breakdown.Developer(true);
    breakdown.Extract(component);
    procedures += breakdown.Subroutines().count() + breakdown.Functions().count() +
                  breakdown.Properties().count();
    const auto& header = breakdown.Header();
    constants += header.HConstants().count();
    variables += header.HVariables().count();
    declares += header.HDeclares().count();
    implemented += header.HImplemented().count();
    // The bool adds 1 for each header whose short description is non-empty.
    described += !header.DescShort().empty();
    controls += breakdown.Controls().count();
  }
  const double extractSeconds = Since(extractStart);
  duzadediv6::ReleasePatterns();

  std::printf("%s: %s\n  components:", path, common::toUtf8(project->Name()).c_str());
  // Each kind prints with a trailing comma, as in " 3 classes, 12 modules,".
  for (const auto& [kind, count] : kinds) std::printf(" %d %s,", count, kind.c_str());
  std::printf("\n  code lines %lld, procedures %lld, documented headers %lld, constants %lld,\n"
              "  variables %lld, Declare statements %lld, implemented interfaces %lld, controls %lld\n"
              "  load %.2f s, breakdown %.2f s, warnings %d\n",
              lines, procedures, described, constants, variables, declares, implemented, controls,
              loadSeconds, extractSeconds, warnings);
  return warnings == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: "project_check --help" (argc 2) returns 0, while a missing or extra argument
  // returns 2 after the same usage text.
  if (argc != 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::printf("usage: project_check PROJECT.vbp\n"
                "Loads the project, breaks every component down and prints what was found.\n"
                "Fails on any loader warning or breakdown error.\n");
    return argc == 2 ? 0 : 2;
  }
  // An exception from loading or breakdown is reported on stderr and ends with exit code 1, the
  // same as a loader warning.
  try {
    return Check(argv[1]);
  } catch (const common::AutomationError& e) {
    std::fprintf(stderr, "project_check: error %d: %s\n", e.number(),
                 common::toUtf8(e.description()).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "project_check: %s\n", e.what());
  }
  return 1;
}
