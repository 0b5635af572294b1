/*
 * Turns a command line's project argument into the project files to read, expanding a group into
 * its found projects, and formats automation errors as messages.
 */
#include "project_files.h"

#include "common/text.h"

namespace duzadediv6::cli {

std::u16string PathText(const std::filesystem::path& path) {
  return common::fromUtf8(path.string());
}

std::u16string ErrorText(const common::AutomationError& error) {
  return u"duzadediv6: " + error.source() + u": " + error.description();
}

std::vector<std::filesystem::path> ProjectFiles(const std::filesystem::path& file, int codePage,
                                                const vbide::WarningHandler& warnings) {
  // Any file that is not a group is returned as given, unread.
  if (!vbide::IsGroupFile(file)) return {file};
  auto projects = vbide::ReadProjectGroup(file, codePage, warnings).projects;
  if (projects.empty())
    common::raise(common::vb::kFileNotFound, u"duzadediv6",
                  u"the group " + PathText(file) + u" lists no project that can be found");
  return projects;
}

}  // namespace duzadediv6::cli
