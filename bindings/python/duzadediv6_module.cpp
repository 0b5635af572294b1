// The Python module duzadediv6: a Visual Basic 6 project as the data that a
// documentation run makes of it, the same document that the command writes
// as NAME_prj.json.
#include <pybind11/pybind11.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>

#include <string>
#include <vector>

#include "automation_error.h"
#include "common/charset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "model/json_document.h"
#include "model/project_document.h"
#include "publish/qm_engine.h"
#include "vbide/loader.h"

namespace py = pybind11;

namespace {

// Makes a code page the process's for as long as it lives: the patterns read
// character codes through it.
class CodePageScope {
 public:
  explicit CodePageScope(int number) : previous_(common::activeCharset().number()) {
    common::setActiveCodePage(number);
  }
  ~CodePageScope() { common::setActiveCodePage(previous_); }
  CodePageScope(const CodePageScope&) = delete;
  CodePageScope& operator=(const CodePageScope&) = delete;

 private:
  int previous_;
};

// The project's document, and what loading and the run stepped over.
std::string ProjectDocument(const std::filesystem::path& path, bool developer, int codePage,
                            std::vector<std::string>& warnings) {
  const CodePageScope scope(codePage);
  const auto project = vbide::LoadProject(path, codePage, [&](const vbide::Warning& warning) {
    warnings.push_back(common::toUtf8(warning.text()));
  });
  duzadediv6::QmEngine engine;
  engine.DeveloperDocs(developer);
  engine.WritesPages(false);
  engine.OnPageRefused([&](const common::AutomationError& error) {
    warnings.push_back(common::toUtf8(error.description()));
  });
  engine.Execute(project);
  std::string document;
  duzadediv6::model::WriteProjectJson(*project, engine.AllBreakdowns(), developer, engine.Threads(),
                                      [&document](std::string_view bytes) { document += bytes; });
  return document;
}

py::object LoadProject(const std::filesystem::path& path, const std::string& style, int codepage) {
  if (style != "developer" && style != "user")
    throw py::value_error("style must be 'developer' or 'user', not '" + style + "'");
  if (!common::Charset::isSupported(codepage))
    throw py::value_error("unsupported code page " + std::to_string(codepage));
  if (vbide::IsGroupFile(path))
    throw py::value_error("'" + path.string() + "' is a project group; load each of its projects");
  // The lock stays held: the code page is the process's, and another thread
  // must not search with patterns meanwhile.
  std::vector<std::string> warnings;
  const auto document = ProjectDocument(path, style == "developer", codepage, warnings);
  const auto warn = py::module_::import("warnings").attr("warn");
  for (const auto& warning : warnings) warn(warning);
  return py::module_::import("json").attr("loads")(py::bytes(document));
}

}  // namespace

PYBIND11_MODULE(duzadediv6, m) {
  m.doc() = "Duzadediv6: a Visual Basic 6 project as data, the document of --format json.";
  duz::python::RegisterAutomationError(m);
  m.attr("FORMAT_VERSION") = std::string(duzadediv6::model::kFormatVersion);
  m.def("load_project", &LoadProject, py::arg("path"), py::arg("style") = "developer",
        py::arg("codepage") = common::CodePage::kDefault,
        "The project's document as a dict, exactly as 'duzadediv6 --format json' writes it "
        "to NAME_prj.json: the project, its references and its documented components with "
        "their members. style: 'developer' (every component and member) or 'user' (what user "
        "pages show). codepage: the code page of the sources; a double-byte one (932, 936, "
        "949, 950) reads the file names and gives the texts their real characters. Loading "
        "warnings are issued as UserWarning; errors raise AutomationError.");
}
