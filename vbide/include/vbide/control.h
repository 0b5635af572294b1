// A control placed on a designer: a form, user control, property page or
// user document. Containers (frames, picture boxes, menus) hold further controls.
#pragma once

#include <memory>
#include <string>

#include "vbide/collection.h"
#include "vbide/property.h"

namespace vbide {

class VBControl : public common::Object {
 public:
  // The control's class as the designer names it, e.g. "VB.CommandButton".
  virtual std::u16string ClassName() const = 0;
  // Its properties; the item "Name" holds the control's name.
  virtual std::shared_ptr<Collection<Property>> Properties() const = 0;
  // The controls directly inside this one, in file order.
  virtual std::shared_ptr<Collection<VBControl>> ContainedVBControls() const = 0;
};

}  // namespace vbide
