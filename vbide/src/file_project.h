// A project read from disk.
#pragma once

#include <memory>
#include <string>

#include "item_list.h"
#include "vbide/project.h"

namespace vbide {

// The loader's results for one project, moved whole into a FileProject; each accessor hands back
// its field unchanged.
struct ProjectData {
  std::u16string name;
  std::u16string description;
  std::u16string fileName;
  std::u16string buildFileName;
  std::u16string helpFile;
  std::u16string compatibleOLEServer;
  std::int32_t startMode = 0;
  std::int32_t type = 0;
  // Kept as ItemList so the loader can Add to it, but handed out through the Collection interface;
  // being shared, callers see the very list the project holds.
  std::shared_ptr<ItemList<VBComponent>> components;
  std::shared_ptr<ItemList<Reference>> references;
};

class FileProject final : public VBProject {
 public:
  explicit FileProject(ProjectData data) : data_(std::move(data)) {}

  std::u16string Name() const override { return data_.name; }
  std::u16string Description() const override { return data_.description; }
  std::u16string FileName() const override { return data_.fileName; }
  std::u16string BuildFileName() const override { return data_.buildFileName; }
  std::u16string HelpFile() const override { return data_.helpFile; }
  std::u16string CompatibleOLEServer() const override { return data_.compatibleOLEServer; }
  std::int32_t StartMode() const override { return data_.startMode; }
  std::int32_t Type() const override { return data_.type; }
  // Converts the ItemList pointer to its Collection base; a null components pointer comes back
  // null.
  std::shared_ptr<Collection<VBComponent>> VBComponents() const override {
    return data_.components;
  }
  std::shared_ptr<Collection<Reference>> References() const override { return data_.references; }

 private:
  ProjectData data_;
};

}  // namespace vbide
