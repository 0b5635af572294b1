/*
 * Builds the environment root from a single project file or a project group. A path that is not a
 * group loads one project, which becomes both the only entry and the active one. A group loads
 * each listed project in turn, reports and skips those that fail, and picks the active one from
 * the group's startup index.
 */
#include "common/error.h"
#include "common/text.h"
#include "file_text.h"
#include "item_list.h"
#include "vbide/loader.h"
#include "warning_sink.h"

namespace vbide {

namespace {

class FileVBE final : public VBE {
 public:
  FileVBE(std::shared_ptr<ItemList<VBProject>> projects, std::shared_ptr<VBProject> active)
      : projects_(std::move(projects)), active_(std::move(active)) {}

  std::shared_ptr<VBProject> ActiveVBProject() const override { return active_; }
  std::shared_ptr<Collection<VBProject>> VBProjects() const override { return projects_; }

 private:
  std::shared_ptr<ItemList<VBProject>> projects_;
  std::shared_ptr<VBProject> active_;
};

}  // namespace

// Group files are told apart by extension alone, ".vbg" in any case.
bool IsGroupFile(const std::filesystem::path& path) {
  return common::equalsIgnoreCase(PathText(path.extension()), u".vbg");
}

std::shared_ptr<VBE> LoadEnvironment(const std::filesystem::path& path, int codePage,
                                     const WarningHandler& warnings) {
  auto projects = std::make_shared<ItemList<VBProject>>(u"VBProjects");
  if (!IsGroupFile(path)) {
    // Here a failure to load raises to the caller, unlike a failure inside a group.
    auto project = LoadProject(path, codePage, warnings);
    projects->Add(project->Name(), project);
    return std::make_shared<FileVBE>(projects, project);
  }
  const auto group = ReadProjectGroup(path, codePage, warnings);
  std::shared_ptr<VBProject> active;
  for (std::size_t i = 0; i < group.projects.size(); ++i) {
    std::shared_ptr<VBProject> project;
    try {
      project = LoadProject(group.projects[i], codePage, warnings);
    } catch (const common::AutomationError& error) {
      // One project that cannot be read does not keep the others from loading.
      WarningSink(warnings, PathText(group.projects[i]))(0, error.description());
      continue;
    }
    projects->Add(project->Name(), project);
    // Until the startup index is reached the first loaded project is active, so a failed or
    // out-of-range startup leaves the first one; with no project loaded, active stays null.
    if (static_cast<std::int32_t>(i) == group.startup || !active) active = project;
  }
  return std::make_shared<FileVBE>(projects, active);
}

}  // namespace vbide
