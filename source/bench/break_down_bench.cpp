// Times the breakdown of large generated components, apart from loading them:
// a module of many documented procedures with continued definitions, a form
// with many controls and a handler for each (every handler is compared with
// every control), and a form of deeply nested containers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/error.h"
#include "source/qm_break_down.h"
#include "source/qm_globals.h"
#include "vbide/vbide.h"

namespace duzadediv6 {
namespace {

// Builds a standard module with CRLF line ends: a module variable, then for each procedure a
// documentation block opened by "'**" and closed by "'*", and a Public Function whose parameter
// list continues onto a second line with " _".
std::string Module(int procedures) {
  std::string text =
      "Attribute VB_Name = \"modBig\"\r\nOption Explicit\r\nPrivate mTotal As Long\r\n";
  for (int i = 0; i < procedures; ++i) {
    const auto n = std::to_string(i);
    text += "\r\n'** Adds to the total " + n +
            ".\r\n'* @param a what to add\r\n'* @returns the total\r\n'*\r\n";
    text +=
        "Public Function Add" + n + "(ByVal a As Long, _\r\n        ByVal b As Long) As Long\r\n";
    text += "    mTotal = mTotal + a + b\r\n    Add" + n + " = mTotal\r\nEnd Function\r\n";
  }
  return text;
}

// Writes the designer section first, then one Private Sub per button named "cmd" plus its number
// and "_Click", so each handler's name starts with a control's name and an underscore.
std::string FlatForm(int controls) {
  std::string text = "VERSION 5.00\r\nBegin VB.Form frmBig\r\n";
  for (int i = 0; i < controls; ++i)
    text += "   Begin VB.CommandButton cmd" + std::to_string(i) + "\r\n   End\r\n";
  text += "End\r\nAttribute VB_Name = \"frmBig\"\r\nOption Explicit\r\n";
  for (int i = 0; i < controls; ++i)
    text += "\r\nPrivate Sub cmd" + std::to_string(i) + "_Click()\r\nEnd Sub\r\n";
  return text;
}

// Each Frame opens inside the previous one and all of them close afterwards, so depth 10000 gives
// 10001 nested Begin blocks counting the form itself, and no procedures.
std::string DeepForm(int depth) {
  std::string text = "VERSION 5.00\r\nBegin VB.Form frmDeep\r\n";
  for (int i = 0; i < depth; ++i) text += "Begin VB.Frame fra" + std::to_string(i) + "\r\n";
  for (int i = 0; i < depth; ++i) text += "End\r\n";
  text += "End\r\nAttribute VB_Name = \"frmDeep\"\r\nOption Explicit\r\n";
  return text;
}

struct Case {
  const char* name;
  const char* unit;
  std::vector<int> sizes;
  const char* file;  // the component's file name; "frm" files are forms
  std::function<std::string(int)> source;
};

double Seconds(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(const Case& c, const std::filesystem::path& folder) {
  for (int size : c.sizes) {
    const std::string file = c.file;
    // A form is listed in the project as "Form=frmBig.frm", anything else as "Module=modBig;
    // modBig.bas"; both files are rewritten in the same folder for each size.
    const bool form = file.ends_with(".frm");
    std::ofstream(folder / file, std::ios::binary) << c.source(size);
    std::ofstream(folder / "Bench.vbp", std::ios::binary)
        << "Type=Exe\r\n"
        << (form ? "Form=" + file : "Module=modBig; " + file) << "\r\n";

    std::shared_ptr<vbide::VBComponent> component;
    const double load = Seconds(
        [&] { component = vbide::LoadProject(folder / "Bench.vbp")->VBComponents()->Item(1); });
    std::size_t procedures = 0, controls = 0;
    const double extract = Seconds([&] {
      QmBreakDown breakdown;
      // User documentation keeps only "Public" procedures, and the form handlers are Private Subs,
      // so developer mode is what lets them be counted.
      breakdown.Developer(true);
      breakdown.Extract(component);
      // Properties are not counted, and the generated components have none.
      procedures =
          static_cast<std::size_t>(breakdown.Subroutines().count() + breakdown.Functions().count());
      controls = static_cast<std::size_t>(breakdown.Controls().count());
    });
    std::printf("%-34s %7d %-10s load %8.3f s   extract %8.3f s   (%zu procedures, %zu controls)\n",
                c.name, size, c.unit, load, extract, procedures, controls);
    std::fflush(stdout);
  }
}

int Main(int argc, char** argv) {
  // Any argument other than the help flags ends the run with status 2.
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::printf(
          "usage: break_down_bench\n"
          "Times the breakdown of large generated components (loading shown apart).\n");
      return 0;
    }
    std::fprintf(stderr, "break_down_bench: unknown argument %s (try --help)\n", argv[i]);
    return 2;
  }

  std::random_device random;
  const auto folder =
      std::filesystem::temp_directory_path() / ("break-down-bench-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  const std::vector<Case> cases = {
      {"module of documented procedures", "procedures", {1000, 4000, 16000}, "modBig.bas", Module},
      {"form with a handler per control", "controls", {500, 2000, 8000}, "frmBig.frm", FlatForm},
      {"form of nested containers", "levels", {10000, 40000}, "frmDeep.frm", DeepForm},
  };
  // Called before the cases, so its cost falls outside every timing.
  CompilePatterns();
  int status = 0;
  // Only an AutomationError is caught, giving status 1; the folder is removed either way, and the
  // error_code overload keeps a failed removal from throwing.
  try {
    for (const Case& c : cases) Measure(c, folder);
  } catch (const common::AutomationError& error) {
    std::fprintf(stderr, "break_down_bench: %s\n", error.what());
    status = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return status;
}

}  // namespace
}  // namespace duzadediv6

int main(int argc, char** argv) { return duzadediv6::Main(argc, argv); }
