// The model as JSON documents: one per project, and one per project group
// that lists the documents of its projects. Both carry the format version and
// name their schema (model/schema/, installed beside the program) in
// "$schema". README.md documents the fields.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/project_model.h"

namespace duzadediv6::model {

// MAJOR.MINOR: a document that adds fields raises MINOR, one that removes or
// changes fields raises MAJOR.
inline constexpr std::string_view kFormatVersion = "1.0";
// The "$id" of each schema, which the documents name in "$schema".
inline constexpr std::string_view kProjectSchemaId = "urn:duzadediv6:schema:project:1.0";
inline constexpr std::string_view kGroupSchemaId = "urn:duzadediv6:schema:group:1.0";

// The file name of a project's document ("Bookshelf_prj.json") and of a
// group's ("All_grp.json").
std::u16string ProjectDocumentName(std::u16string_view projectName);
std::u16string GroupDocumentName(std::u16string_view groupName);

// The project's document, in UTF-8.
std::string ProjectJson(const Project& project);

// One project of a group: its name, its document's file name and its project file.
struct GroupEntry {
  std::u16string name;
  std::u16string document;
  std::u16string projectFile;
};

// The group's document, in UTF-8: its name, its file and its projects in
// the group's order.
std::string GroupJson(std::u16string_view name, std::u16string_view file, bool developer,
                      std::span<const GroupEntry> projects);

}  // namespace duzadediv6::model
