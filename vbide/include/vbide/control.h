// A control placed on a designer: a form, user control, property page or
// user document. Containers (frames, picture boxes, menus) hold further controls.
#pragma once

#include <cstdint>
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
  // The 1-based line of the component's file on which the control's
  // description begins ("Begin VB.CommandButton cmdOK"); 0 for a control that
  // was not read from a file.
  virtual std::int32_t FileLine() const { return 0; }
};

}  // namespace vbide
