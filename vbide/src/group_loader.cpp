/*
 * Reads a group file's Project= and StartupProject= settings into a ProjectGroup. Each path is
 * resolved against the group file's folder, and problems go to the handler tagged with the file's
 * path and line. A project listed twice is kept once.
 */
#include <algorithm>
#include <set>

#include "common/text.h"
#include "file_text.h"
#include "path_resolver.h"
#include "settings_file.h"
#include "text_file.h"
#include "vb_syntax.h"
#include "vbide/loader.h"

namespace vbide {

ProjectGroup ReadProjectGroup(const std::filesystem::path& path, int codePage,
                              const WarningHandler& warnings) {
  const auto file = AbsolutePath(path);
  const auto lines = ReadTextFile(file, codePage);
  const WarningSink warn(warnings, PathText(file));
  std::size_t first = 0;
  if (!lines.empty() && StartsWithWord(lines[0], u"VBGROUP"))
    first = 1;
  else
    warn(1, u"the file does not start with VBGROUP");
  ProjectGroup group;
  std::set<int> hinted;  // code pages already named
  for (const auto& setting : ReadSettingLines(lines, first, warn)) {
    const bool startup = common::equalsIgnoreCase(setting.key, u"StartupProject");
    if (!startup && !common::equalsIgnoreCase(setting.key, u"Project")) continue;
    auto value = Unquote(setting.value);
    auto resolved = ResolveProjectPath(file.parent_path(), value, common::Charset::get(codePage));
    if (!resolved || !resolved->found) {
      warn(setting.line, u"file not found: " + value);
      continue;
    }
    // A code page found by another reading is reported once per group, at the first setting that
    // needs it.
    if (resolved->foundWith != 0 && hinted.insert(resolved->foundWith).second)
      warn(setting.line, FoundWithMessage(resolved->foundWith));
    if (IsGroupFile(resolved->path)) {
      warn(setting.line, u"a group file is not a project, left out: " + value);
      continue;
    }
    // Duplicates are found with filesystem::equivalent, so two spellings of one file count once;
    // an error while comparing counts as different.
    auto listed = std::find_if(group.projects.begin(), group.projects.end(), [&](const auto& project) {
      std::error_code error;
      return std::filesystem::equivalent(project, resolved->path, error);
    });
    // Taken before the push, so a new project's index is the list's current size: StartupProject
    // after two projects gives 2, and naming one already listed gives its index.
    if (startup) group.startup = static_cast<std::int32_t>(listed - group.projects.begin());
    if (listed == group.projects.end()) group.projects.push_back(resolved->path);
  }
  return group;
}

}  // namespace vbide
