// A component read from disk.
#pragma once

#include <memory>
#include <string>

#include "vbide/component.h"

namespace vbide {

// What a FileComponent answers with, filled in before construction; a pointer left unset stays
// null and its accessor returns null.
struct ComponentData {
  std::u16string name;
  std::int32_t type = 0;
  std::u16string fileName;
  std::shared_ptr<Collection<Property>> properties;
  std::shared_ptr<vbide::CodeModule> codeModule;
  std::shared_ptr<vbide::Designer> designer;
};

class FileComponent final : public VBComponent {
 public:
  explicit FileComponent(ComponentData data) : data_(std::move(data)) {}

  std::u16string Name() const override { return data_.name; }
  std::int32_t Type() const override { return data_.type; }
  // Always one: a component here comes from a single file, named by fileName.
  std::int16_t FileCount() const override { return 1; }
  std::u16string FileNames(std::int16_t index) const override;
  std::shared_ptr<Collection<Property>> Properties() const override { return data_.properties; }
  std::shared_ptr<vbide::CodeModule> CodeModule() const override { return data_.codeModule; }
  std::shared_ptr<vbide::Designer> Designer() const override { return data_.designer; }

 private:
  // Each accessor returns its field by value, so callers share the pointed-to properties, module
  // and designer rather than getting copies.
  ComponentData data_;
};

}  // namespace vbide
