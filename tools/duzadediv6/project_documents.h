// The JSON documents that the command writes instead of pages or beside
// them: NAME_prj.json for each project, GROUP_grp.json for a project group.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "model/json_document.h"
#include "model/project_model.h"

namespace duzadediv6::cli {

// Writes the document of a project's model into folder; returns its file
// name. Raises when the project's name (as the object model gives it) cannot
// name a file or the file cannot be written.
std::u16string WriteProjectDocument(const std::filesystem::path& folder, std::u16string_view name,
                                    const model::Project& model);

// Writes the document of a group that lists the documents of its projects;
// returns its path.
std::filesystem::path WriteGroupDocument(const std::filesystem::path& folder,
                                         const std::filesystem::path& groupFile, bool developer,
                                         std::span<const model::GroupEntry> projects);

}  // namespace duzadediv6::cli
