// A project: its settings, its components in project order and its references.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vbide/collection.h"
#include "vbide/component.h"
#include "vbide/reference.h"

namespace vbide {

class VBProject : public common::Object {
 public:
  virtual std::u16string Name() const = 0;
  virtual std::u16string Description() const = 0;
  // Absolute path of the project file.
  virtual std::u16string FileName() const = 0;
  // Absolute path of the built executable, library or control.
  virtual std::u16string BuildFileName() const = 0;
  virtual std::u16string HelpFile() const = 0;
  // The binary-compatibility server as the project file gives it.
  virtual std::u16string CompatibleOLEServer() const = 0;
  virtual std::int32_t StartMode() const = 0;
  // A vbide::ProjectType code.
  virtual std::int32_t Type() const = 0;

  virtual std::shared_ptr<Collection<VBComponent>> VBComponents() const = 0;
  virtual std::shared_ptr<Collection<Reference>> References() const = 0;
};

}  // namespace vbide
