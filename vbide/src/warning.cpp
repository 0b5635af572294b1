/*
 * Formats a warning as its file, then its line when positive, then its message.
 */
#include "common/text.h"
#include "vbide/loader.h"

namespace vbide {

std::u16string Warning::text() const {
  if (line <= 0) return file + u": " + message;
  return file + u":" + common::toText(line) + u": " + message;
}

}  // namespace vbide
