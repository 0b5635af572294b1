// A reference of a project to a type library or to another project.
#pragma once

#include <cstdint>
#include <string>

#include "common/variant.h"

namespace vbide {

class Reference : public common::Object {
 public:
  virtual std::u16string Name() const = 0;
  virtual std::u16string Description() const = 0;
  virtual std::int32_t Major() const = 0;
  virtual std::int32_t Minor() const = 0;
  // A vbide::ReferenceKind code.
  virtual std::int32_t Type() const = 0;
  virtual bool BuiltIn() const = 0;
  virtual bool IsBroken() const = 0;
  // "{...}" for a type library; empty for a project.
  virtual std::u16string Guid() const = 0;
  // The library's path as the project file gives it, or the referenced
  // project file's absolute path.
  virtual std::u16string FullPath() const = 0;
};

}  // namespace vbide
