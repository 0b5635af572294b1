// The designer of a form, MDI form, user control, property page, user
// document or ActiveX designer.
#pragma once

#include <memory>
#include <string_view>

#include "common/variant.h"
#include "vbide/collection.h"
#include "vbide/control.h"

namespace vbide {

class Designer : public common::Object {
 public:
  // The controls placed directly on the designer, in file order.
  virtual std::shared_ptr<Collection<VBControl>> VBControls() const = 0;

  // Late-bound access by member name, as automation clients reach the
  // designer: "VBControls" (any case) gives the control collection; any other
  // name raises 438 (object doesn't support this property or method).
  common::Variant CallByName(std::u16string_view member) const;
};

}  // namespace vbide
