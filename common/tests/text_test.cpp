/*
 * Checks the UTF-8 conversions between std::u16string and std::string, including the replacement
 * character for broken input, and the case-insensitive comparison and hashing of keys.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Text, Utf8RoundTripsEveryPlane) {
  // The four characters need one, two, three and four UTF-8 bytes, and the last one is a surrogate
  // pair in UTF-16, so every encoded length is covered.
  const std::u16string text = u"a\u00e9\u20ac\U0001F600z";
  EXPECT_EQ(toUtf8(text), "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z");
  EXPECT_EQ(fromUtf8(toUtf8(text)), text);
}

TEST(Text, BrokenUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(fromUtf8("a\xff" "b"), u"a\uFFFDb");
  // The two bytes of a cut-short sequence give two replacement characters, not one.
  EXPECT_EQ(fromUtf8("\xe2\x82"), u"\uFFFD\uFFFD");
  EXPECT_EQ(fromUtf8("\xc0\xaf"), u"\uFFFD\uFFFD");  // overlong form
  // A surrogate without its partner is written as the UTF-8 form of U+FFFD.
  EXPECT_EQ(toUtf8(u"\xD800"), "\xef\xbf\xbd");
  EXPECT_EQ(toUtf8(u"a\xDC00\xD800"), "a\xef\xbf\xbd\xef\xbf\xbd");  // swapped pair
  EXPECT_EQ(toUtf8(u"\xD83D"), "\xef\xbf\xbd");                    // pair cut at the end
}

TEST(Text, Utf8ReplacesWhatATextHeld) {
  std::string text = "a much longer text than the one that follows";
  // assignUtf8 replaces everything, so nothing of the longer earlier text may remain.
  assignUtf8(text, u"\u00e9t\u00e9");
  EXPECT_EQ(text, "\xc3\xa9t\xc3\xa9");
  assignUtf8(text, u"");
  EXPECT_EQ(text, "");
}

TEST(Text, Utf8AppendsToWhatATextHolds) {
  std::string text = "caf";
  appendUtf8(text, u"\u00e9 ");
  appendUtf8(text, u"\U0001F600\u00d8!");
  EXPECT_EQ(text, "caf\xc3\xa9 \xf0\x9f\x98\x80\xc3\x98!");
}

TEST(Text, KeysCompareWithoutCase) {
  EXPECT_TRUE(equalsIgnoreCase(u"Default", u"dEFAULT"));
  EXPECT_TRUE(equalsIgnoreCase(u"\u00c4rger", u"\u00e4RGER"));
  EXPECT_TRUE(equalsIgnoreCase(u"\u0141\u00f3d\u017a", u"\u0142\u00d3D\u0179"));
  EXPECT_FALSE(equalsIgnoreCase(u"ab", u"abc"));
  EXPECT_FALSE(equalsIgnoreCase(u"\u00d7", u"\u00f7"));  // multiplication and division signs
  // Keys that are equal without case must hash alike, or a hashed container keyed this way would
  // miss them.
  EXPECT_EQ(CaseInsensitiveHash{}(u"ABC"), CaseInsensitiveHash{}(u"abc"));
}

}  // namespace
}  // namespace common
