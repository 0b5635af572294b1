// One named property of a component or a control.
#pragma once

#include <string>

#include "common/variant.h"

namespace vbide {

class Property : public common::Object {
 public:
  virtual std::u16string Name() const = 0;
  // Text for quoted values, a Long or Double for numbers, otherwise the text as written.
  virtual common::Variant Value() const = 0;
};

}  // namespace vbide
