/*
 * A line of spaces and a tab counts as blank.
 */
#include "vb_syntax.h"

#include <gtest/gtest.h>

namespace vbide {
namespace {

TEST(VbSyntax, Placeholder) { EXPECT_TRUE(IsBlankLine(u"  \t")); }

}  // namespace
}  // namespace vbide
