/*
 * Tests the single-byte code page tables. Every byte of 1252 must decode to one character and
 * back, and unrepresentable characters must encode as '?'. Unknown numbers must raise, and the
 * active page must decide character codes.
 */
#include "common/codepage.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace common {
namespace {

TEST(CodePage, Windows1252MapsEveryByteToOneCharacter) {
  const auto& cp = CodePage::get(1252);
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const auto text = cp.decode(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(text[0x41], u'A');
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0xE4], u'\u00E4');
  // The five bytes that 1252 leaves undefined keep their own value.
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[b], static_cast<char16_t>(b));
  // Encoding the decoded text gives back all 256 bytes, the undefined ones included.
  EXPECT_EQ(cp.encode(text), all);
}

TEST(CodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  const auto& cp = CodePage::get(1252);
  EXPECT_EQ(cp.encode(u"\u0416x\u0080"), "?x?");
  EXPECT_EQ(cp.toByte(u'\u20AC'), 0x80);
  const auto& cyrillic = CodePage::get(1251);
  EXPECT_EQ(cyrillic.encode(u"\u0416"), "\xc6");
}

TEST(CodePage, UnknownNumberIsAnError) {
  EXPECT_FALSE(CodePage::isSupported(65001));
  EXPECT_THROW(CodePage::get(65001), AutomationError);
}

TEST(CodePage, ActiveCodePageDecidesCharacterCodes) {
  EXPECT_EQ(activeCodePage().number(), 1252);
  EXPECT_EQ(charCode(u'\u20AC'), 0x80);
  setActiveCodePage(28591);
  // With 28591 active the euro sign has no byte, so its code is 63, the code of '?'.
  EXPECT_EQ(charCode(u'\u20AC'), 63);
  EXPECT_EQ(charFromCode(0x80), u'\u0080');
  // Restores the default so that the active page does not leak into other tests.
  setActiveCodePage(1252);
}

}  // namespace
}  // namespace common
