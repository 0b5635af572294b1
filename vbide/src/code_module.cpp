/*
 * Default FileLine: a line from 1 to CountOfLines maps to itself, and any other raises invalid
 * procedure call.
 */
#include "vbide/code_module.h"

#include "common/error.h"

namespace vbide {

std::int32_t CodeModule::FileLine(std::int32_t Line) const {
  if (Line < 1 || Line > CountOfLines())
    common::raiseVb(common::vb::kInvalidProcedureCall, u"CodeModule");
  return Line;
}

}  // namespace vbide
