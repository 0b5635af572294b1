/*
 * Defines AutomationError, an exception carrying a number, a source and a description. raise
 * throws it with a given text, and raiseVb with the runtime's text for the number. errorLine
 * formats a caught error as one line.
 */
#include "common/error.h"

#include <cstdio>

#include "common/text.h"

namespace common {

AutomationError::AutomationError(std::int32_t number, std::u16string source,
                                 std::u16string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {
  // The UTF-8 text "source: description" is built once here; the tests read it back through
  // what().
  what_ = toUtf8(source_) + ": " + toUtf8(description_);
}

AutomationError::~AutomationError() = default;

void raise(std::int32_t number, std::u16string_view source, std::u16string_view description) {
  throw AutomationError(number, std::u16string(source), std::u16string(description));
}

std::u16string_view vbErrorText(std::int32_t number) {
  switch (number) {
    case vb::kInvalidProcedureCall: return u"Invalid procedure call or argument";
    case vb::kOverflow: return u"Overflow";
    case vb::kSubscriptOutOfRange: return u"Subscript out of range";
    case vb::kTypeMismatch: return u"Type mismatch";
    case vb::kBadFileName: return u"Bad file name or number";
    case vb::kFileNotFound: return u"File not found";
    case vb::kPermissionDenied: return u"Permission denied";
    case vb::kPathFileAccess: return u"Path/File access error";
    case vb::kPathNotFound: return u"Path not found";
    case vb::kObjectNotSet: return u"Object variable or With block variable not set";
    case vb::kKeyExists: return u"This key is already associated with an element of this collection";
    // Any number without its own text, such as kErrObject, gets this generic text.
    default: return u"Application-defined or object-defined error";
  }
}

void raiseVb(std::int32_t number, std::u16string_view source) {
  raise(number, source, vbErrorText(number));
}

std::u16string errorLine(const AutomationError& error) {
  char number[16];
  // The cast to unsigned prints a negative number as its 32-bit pattern, so 0x80040000 prints as
  // it is rather than with a minus sign.
  std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(error.number()));
  return u"error " + fromAscii(number) + u" " + error.source() + u": " + error.description();
}

}  // namespace common
