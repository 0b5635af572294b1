/*
 * Tests that AutomationError keeps its number, source and description, and that errorLine and
 * what() format them.
 */
#include "common/error.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(AutomationError, CarriesNumberSourceAndDescription) {
  try {
    raise(kErrObject, u"rxCompiler", u"empty subexpression");
    FAIL();
  } catch (const AutomationError& e) {
    // kErrObject is a negative 32-bit number; errorLine prints its bit pattern.
    EXPECT_EQ(e.number(), static_cast<std::int32_t>(0x80040000u));
    EXPECT_EQ(e.source(), u"rxCompiler");
    EXPECT_EQ(e.description(), u"empty subexpression");
    EXPECT_STREQ(e.what(), "rxCompiler: empty subexpression");
    EXPECT_EQ(errorLine(e), u"error 0x80040000 rxCompiler: empty subexpression");
  }
}

TEST(AutomationError, RuntimeErrorsUseTheRuntimeTexts) {
  try {
    raiseVb(vb::kOverflow, u"Duvidiv");
    FAIL();
  } catch (const AutomationError& e) {
    // raiseVb supplies the runtime's text for the number.
    EXPECT_EQ(errorLine(e), u"error 0x00000006 Duvidiv: Overflow");
  }
  EXPECT_EQ(vbErrorText(vb::kKeyExists),
            u"This key is already associated with an element of this collection");
  EXPECT_EQ(vbErrorText(vb::kPathFileAccess), u"Path/File access error");
}

}  // namespace
}  // namespace common
