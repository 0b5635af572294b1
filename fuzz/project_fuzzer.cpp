// Writes a Visual Basic project folder made from the input (the project
// file's extra lines and the contents of a form, a module, a class and a user
// control), loads it, breaks it down, writes its pages and runs the
// documentation checks over the breakdowns with their reports. Errors and
// warnings are fine; crashes, hangs, leaks and files written outside the
// output folder are not.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "check/project_check.h"
#include "common/error.h"
#include "publish/qm_engine.h"
#include "source/qm_globals.h"
#include "vbide/loader.h"

namespace fs = std::filesystem;

namespace {

// One folder for the whole fuzzing process: project files and output.
const fs::path& Work() {
  static const fs::path work = [] {
    std::string templ = (fs::temp_directory_path() / "duz-fuzz-XXXXXX").string();
    if (!mkdtemp(templ.data())) std::abort();
    return fs::path(templ);
  }();
  return work;
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The chunks of the input between separator bytes 0xFE.
std::vector<std::string> Chunks(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::string> chunks(count);
  std::size_t k = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFE && k + 1 < count) ++k;
    else chunks[k] += static_cast<char>(data[i]);
  }
  return chunks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16384) return 0;
  const fs::path project = Work() / "project";
  const fs::path out = Work() / "out";
  fs::remove_all(project);
  fs::remove_all(out);
  fs::create_directories(project);
  fs::create_directories(out);

  const auto chunks = Chunks(data, size, 5);
  Write(project / "P.vbp",
        "Type=Exe\r\nForm=F.frm\r\nModule=M; M.bas\r\nClass=C; C.cls\r\nUserControl=U.ctl\r\n"
        "Name=\"P\"\r\n" + chunks[0]);
  Write(project / "F.frm", chunks[1]);
  Write(project / "M.bas", chunks[2]);
  Write(project / "C.cls", chunks[3]);
  Write(project / "U.ctl", chunks[4]);

  try {
    auto vbp = vbide::LoadProject(project / "P.vbp", 1252, [](const vbide::Warning&) {});
    duzadediv6::QmEngine engine;
    engine.PublishPath(out.u16string());
    engine.OnMessageBox([](const std::u16string&, const std::u16string&) {});
    engine.Execute(vbp);
    const auto report = duzadediv6::check::CheckProject(*vbp, engine.AllBreakdowns(), true, 1, {});
    const std::span reports(&report, 1);
    duzadediv6::check::CoverageTable(reports, false);
    duzadediv6::check::ReportJson(reports, true);
  } catch (const common::AutomationError&) {
  }
  // Every page lands in the output folder, and nowhere else in the work folder.
  for (const auto& entry : fs::directory_iterator(Work()))
    if (entry.path() != project && entry.path() != out) std::abort();
  for (const auto& entry : fs::recursive_directory_iterator(out))
    if (entry.path().parent_path() != out) std::abort();
  return 0;
}
