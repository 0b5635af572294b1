// What the commands that read projects share: the project files a command
// line names, and how an error is shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/error.h"
#include "vbide/loader.h"

namespace duzadediv6::cli {

std::u16string PathText(const std::filesystem::path& path);

// "duzadediv6: SOURCE: DESCRIPTION".
std::u16string ErrorText(const common::AutomationError& error);

// The project, or the projects of a group that can be found; raises when a
// group lists none.
std::vector<std::filesystem::path> ProjectFiles(const std::filesystem::path& file, int codePage,
                                                const vbide::WarningHandler& warnings);

}  // namespace duzadediv6::cli
