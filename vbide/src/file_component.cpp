/*
 * FileNames has only index 1, the component's one file; any other index raises subscript out of
 * range.
 */
#include "file_component.h"

#include "common/error.h"

namespace vbide {

std::u16string FileComponent::FileNames(std::int16_t index) const {
  if (index != 1) common::raiseVb(common::vb::kSubscriptOutOfRange, u"VBComponent");
  return data_.fileName;
}

}  // namespace vbide
