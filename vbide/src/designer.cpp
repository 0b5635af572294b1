/*
 * Late-bound access to a designer: only VBControls, matched without regard to case, resolves; any
 * other name raises error 438.
 */
#include "vbide/designer.h"

#include "common/error.h"
#include "common/text.h"

namespace vbide {

common::Variant Designer::CallByName(std::u16string_view member) const {
  if (common::equalsIgnoreCase(member, u"VBControls")) return common::Variant(VBControls());
  common::raise(438, u"Designer", u"Object doesn't support this property or method");
}

}  // namespace vbide
