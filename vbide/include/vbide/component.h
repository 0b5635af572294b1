// One component of a project: a form, module, class, user control, property
// page, user document, designer, resource file or related document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vbide/code_module.h"
#include "vbide/collection.h"
#include "vbide/designer.h"
#include "vbide/property.h"

namespace vbide {

class VBComponent : public common::Object {
 public:
  // The component's Attribute VB_Name.
  virtual std::u16string Name() const = 0;
  // A vbide::ComponentType code.
  virtual std::int32_t Type() const = 0;

  virtual std::int16_t FileCount() const = 0;
  // Absolute path of the component's file for index 1; raises 9 for any other index.
  virtual std::u16string FileNames(std::int16_t index) const = 0;

  // "Name" always; classes add "Instancing" (a vbide::Instancing code) and
  // their header settings; designers add the properties of their root object.
  virtual std::shared_ptr<Collection<Property>> Properties() const = 0;

  // Null for resource files and related documents, which hold no code.
  virtual std::shared_ptr<vbide::CodeModule> CodeModule() const = 0;
  // Null for components without a designer (modules, classes, files).
  virtual std::shared_ptr<vbide::Designer> Designer() const = 0;
};

}  // namespace vbide
