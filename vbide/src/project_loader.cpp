/*
 * LoadProject turns a project file into a loaded project. It reads the file's lines, rejects a
 * file that holds nothing but blanks, and hands each Key=Value setting to a ProjectBuilder. The
 * builder records properties and references as they arrive but only queues component entries.
 * Finish then loads the queued components, drops any whose name repeats an earlier one ignoring
 * case, and derives the build file name from ExeName32 and Path32. Every setting must be applied
 * before Finish, which reads the name and type they set and moves the gathered data into the
 * FileProject.
 */
#include <algorithm>
#include <unordered_set>

#include "common/charset.h"
#include "common/error.h"
#include "common/text.h"
#include "component_batch.h"
#include "component_loader.h"
#include "file_project.h"
#include "file_reference.h"
#include "file_text.h"
#include "path_resolver.h"
#include "settings_file.h"
#include "text_file.h"
#include "vb_syntax.h"
#include "vbide/constants.h"
#include "vbide/loader.h"

namespace vbide {

namespace {

// One row of the project type table: the Type value as a project file writes it, the project type
// it selects, and the extension of the file that type builds.
struct ProjectTypeName {
  std::u16string_view name;
  std::int32_t type;
  std::u16string_view extension;
};

constexpr ProjectTypeName kProjectTypes[] = {
    {u"Exe", ProjectType::StandardExe, u".exe"},
    {u"OleExe", ProjectType::ActiveXExe, u".exe"},
    {u"OleDll", ProjectType::ActiveXDll, u".dll"},
    {u"Control", ProjectType::ActiveXControl, u".ocx"},
};

// Linear lookup that ignores case, so "oledll" finds the ActiveXDll row; an unknown name gives
// null, which Apply reports as a warning.
const ProjectTypeName* FindProjectType(std::u16string_view name) {
  for (const auto& type : kProjectTypes)
    if (common::equalsIgnoreCase(type.name, name)) return &type;
  return nullptr;
}

// Any type missing from the table falls back to ".exe".
std::u16string_view ExtensionOf(std::int32_t type) {
  for (const auto& entry : kProjectTypes)
    if (entry.type == type) return entry.extension;
  return u".exe";
}

// Path32 names the output folder relative to the project, ExeName32 the file.
std::u16string BuildFileName(const std::filesystem::path& folder, const std::u16string& path32,
                             const std::u16string& exeName, const common::Charset& names) {
  // An absolute Path32 is used as written, with a backslash added between folder and file only
  // when missing: "C:\Out" and "App.exe" give "C:\Out\App.exe".
  if (IsWindowsAbsolute(path32)) {
    auto joined = path32;
    if (!joined.empty() && joined.back() != u'\\') joined += u'\\';
    return names.unicodeOf(joined + exeName);
  }
  // An empty Path32 leaves just the file name; a relative one is joined with a backslash and
  // resolved against the project folder, and when resolution finds nothing the joined relative
  // text is returned instead.
  auto relative = path32.empty() ? exeName : path32 + u"\\" + exeName;
  auto resolved = ResolveProjectPath(folder, relative, names);
  return resolved ? PathText(resolved->path) : names.unicodeOf(relative);
}

// Reads only the Name and Description settings of a referenced project file, later lines
// overriding earlier ones. Any AutomationError, such as a missing or binary file, gives nullopt,
// and line warnings go to a local sink rather than to the caller's handler.
std::optional<ProjectIdentity> ReadProjectIdentity(const std::filesystem::path& path,
                                                   int codePage) {
  const WarningHandler quiet;
  const WarningSink ignore(quiet, {});
  try {
    ProjectIdentity identity;
    for (const auto& setting : ReadSettingLines(ReadTextFile(path, codePage), 0, ignore)) {
      if (common::equalsIgnoreCase(setting.key, u"Name")) identity.name = Unquote(setting.value);
      if (common::equalsIgnoreCase(setting.key, u"Description"))
        identity.description = Unquote(setting.value);
    }
    return identity;
  } catch (const common::AutomationError&) {
    return std::nullopt;
  }
}

// Gathers a project's data from its settings one at a time, then builds the project once in
// Finish.
class ProjectBuilder {
 public:
  // The name starts as the file's stem, so a file without a Name setting still has one; the
  // built-in references are added before any Reference setting, so they come first in the list.
  ProjectBuilder(const std::filesystem::path& file, int codePage, const WarningHandler& handler)
      : folder_(file.parent_path()),
        codePage_(codePage),
        handler_(handler),
        warn_(handler, PathText(file)) {
    data_.fileName = PathText(file);
    data_.name = PathText(file.stem());
    data_.components = std::make_shared<ItemList<VBComponent>>(u"VBComponents");
    data_.references = std::make_shared<ItemList<Reference>>(u"References");
    for (auto& reference : BuiltInReferences()) AddReference(std::move(reference));
  }

  // Keys are compared ignoring case; unknown keys are ignored without a warning, and a repeated
  // scalar key such as Name overwrites the earlier value.
  void Apply(const SettingLine& setting) {
    const auto& key = setting.key;
    auto value = Unquote(setting.value);
    // Component settings are checked before every other key and only queued here; loading them
    // waits for Finish.
    if (auto entry = ComponentOfSetting(setting)) {
      entries_.push_back(std::move(*entry));
    } else if (common::equalsIgnoreCase(key, u"Reference")) {
      // The raw value, quotes included, goes to ParseReference; a referenced project's identity is
      // read with this project's code page.
      auto reference = ParseReference(
          setting.value, folder_,
          [this](const auto& path) { return ReadProjectIdentity(path, codePage_); },
          common::Charset::get(codePage_));
      if (reference)
        AddReference(std::move(*reference));
      else
        warn_(setting.line, u"cannot understand this reference");
    } else if (common::equalsIgnoreCase(key, u"Type")) {
      if (const auto* type = FindProjectType(value))
        data_.type = type->type;
      else
        warn_(setting.line, u"unknown project type '" + value + u"'");
    } else if (common::equalsIgnoreCase(key, u"StartMode")) {
      // StartMode must parse to a 32-bit integer: "1" is stored, while "1.5" parses as a double
      // and only produces a warning.
      auto mode = ParseSettingValue(value);
      if (const auto* number = mode.get<std::int32_t>())
        data_.startMode = *number;
      else
        warn_(setting.line, u"StartMode is not a number");
    } else if (common::equalsIgnoreCase(key, u"Name")) {
      data_.name = value;
    } else if (common::equalsIgnoreCase(key, u"Description")) {
      data_.description = value;
    } else if (common::equalsIgnoreCase(key, u"HelpFile")) {
      data_.helpFile = value;
    } else if (common::equalsIgnoreCase(key, u"CompatibleEXE32")) {
      data_.compatibleOLEServer = value;
    } else if (common::equalsIgnoreCase(key, u"ExeName32")) {
      exeName_ = value;
    } else if (common::equalsIgnoreCase(key, u"Path32")) {
      path32_ = value;
    }
  }

  // A null component is skipped without a further warning here. A component whose case-folded name
  // was already inserted is reported at its own setting's line and left out, so whichever reaches
  // the callback second loses.
  std::shared_ptr<VBProject> Finish(unsigned threads) {
    std::unordered_set<std::u16string> names;
    LoadComponents(folder_, codePage_, entries_, warn_, handler_, threads,
                   [&](std::size_t i, std::shared_ptr<VBComponent> component) {
                     if (!component) return;
                     if (!names.insert(common::foldCase(component->Name())).second) {
                       warn_(entries_[i].line, u"a component named '" + component->Name() +
                                                   u"' is already loaded; this one is left out");
                       return;
                     }
                     data_.components->Add(component->Name(), component);
                   });
    // Without ExeName32 the file name is the project name plus the type's extension: a project
    // named Billing of type OleDll builds Billing.dll.
    if (exeName_.empty()) exeName_ = data_.name + std::u16string(ExtensionOf(data_.type));
    data_.buildFileName = BuildFileName(folder_, path32_, exeName_, common::Charset::get(codePage_));
    // data_ is moved into the project, so the builder holds no usable data afterwards.
    return std::make_shared<FileProject>(std::move(data_));
  }

 private:
  // The name is copied first because the reference is moved in the same call, and the order in
  // which a call's arguments are evaluated is unspecified.
  void AddReference(ReferenceData reference) {
    auto name = reference.name;
    data_.references->Add(std::move(name), std::make_shared<FileReference>(std::move(reference)));
  }

  std::filesystem::path folder_;
  int codePage_;
  // Held by reference, so the handler passed in must outlive the builder.
  const WarningHandler& handler_;
  WarningSink warn_;
  ProjectData data_;
  std::vector<ComponentEntry> entries_;
  std::u16string exeName_;
  std::u16string path32_;
};

}  // namespace

std::shared_ptr<VBProject> LoadProject(const std::filesystem::path& path, int codePage,
                                       const WarningHandler& warnings, unsigned threads) {
  const auto file = AbsolutePath(path);
  // ReadTextFile raises on a missing, unreadable or binary file before any setting is looked at.
  const auto lines = ReadTextFile(file, codePage);
  // Every saved project names at least its type; an empty file is more
  // likely a project lost than one without anything in it, and documenting
  // it would replace the project's page with an empty one.
  if (std::all_of(lines.begin(), lines.end(), [](const auto& line) { return Trim(line).empty(); }))
    common::raise(321, u"vbide", u"Invalid file format: the project file " + PathText(file) + u" is empty");
  ProjectBuilder builder(file, codePage, warnings);
  // A separate sink on the same handler and path reports lines that are not settings.
  const WarningSink warn(warnings, PathText(file));
  // Settings are applied in file order, so for a repeated key the last one wins.
  for (const auto& setting : ReadSettingLines(lines, 0, warn)) builder.Apply(setting);
  return builder.Finish(threads);
}

}  // namespace vbide
