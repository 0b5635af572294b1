// The JSON documents that the command writes instead of pages or beside
// them: NAME_prj.json for each project, GROUP_grp.json for a project group.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "model/json_document.h"
#include "publish/qm_engine.h"
#include "vbide/project.h"

namespace duzadediv6::cli {

// Writes the document of project, from the breakdowns of engine's last run,
// into folder on as many threads as the run had; returns its file name. Raises when the project's name cannot
// name a file or the file cannot be written.
std::u16string WriteProjectDocument(const std::filesystem::path& folder,
                                    const vbide::VBProject& project, const QmEngine& engine);

// Writes the document of a group that lists the documents of its projects;
// returns its path.
std::filesystem::path WriteGroupDocument(const std::filesystem::path& folder,
                                         const std::filesystem::path& groupFile, bool developer,
                                         std::span<const model::GroupEntry> projects);

}  // namespace duzadediv6::cli
