// Reading the components that a project file lists.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "settings_file.h"
#include "vbide/component.h"
#include "warning_sink.h"

namespace vbide {

struct ComponentEntry {
  std::int32_t type = 0;  // the form type 5 becomes 6 for an MDI form once the file is read
  std::u16string declaredName;  // "Module=Name; file" and "Class=Name; file" give one
  std::u16string path;          // as written
  std::int32_t line = 0;        // in the project file
};

// The component a project-file setting lists ("Form=", "Module=", "Class=",
// "UserControl=", "PropertyPage=", "UserDocument=", "Designer=",
// "RelatedDoc=", "ResFile32="), or nullopt for any other setting.
std::optional<ComponentEntry> ComponentOfSetting(const SettingLine& setting);

// Loads the component's file, found relative to folder. A file that is
// missing, cannot be read or is not text is reported to projectWarn and
// gives null; what is wrong inside the file is reported to handler.
std::shared_ptr<VBComponent> LoadComponent(const ComponentEntry& entry,
                                           const std::filesystem::path& folder, int codePage,
                                           const WarningSink& projectWarn,
                                           const WarningHandler& handler);

}  // namespace vbide
