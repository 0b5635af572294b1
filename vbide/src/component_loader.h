// Reading the components that a project file lists.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/charset.h"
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

// Loads components from their files, found relative to a project's folder,
// one after another: the buffer that holds a file's decoded text while it is
// read serves every file.
class ComponentReader {
 public:
  // codePage reads the files' text and the names of their files.
  ComponentReader(std::filesystem::path folder, int codePage);

  // A file that is missing, cannot be read or is not text is reported to
  // projectWarn and gives null; what is wrong inside the file is reported to
  // handler.
  std::shared_ptr<VBComponent> Load(const ComponentEntry& entry, const WarningSink& projectWarn,
                                    const WarningHandler& handler);

  // The double-byte code page, other than the one chosen, that alone found
  // the file of the last Load (see ResolveProjectPath); 0 when none did.
  int FoundWith() const noexcept { return foundWith_; }

 private:
  std::filesystem::path folder_;
  const common::Charset& names_;
  const common::CodePage& codePage_;
  int foundWith_ = 0;
  std::u16string text_;
};

}  // namespace vbide
