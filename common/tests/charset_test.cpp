/*
 * Checks Charset against fixed pairs of bytes and characters. The double-byte pages are tested
 * through iconv and the single-byte ones through their tables. It also checks refusals for bytes
 * and characters a page lacks, and that choosing a double-byte active page leaves the default
 * table in force.
 */
#include "common/charset.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace common {
namespace {

TEST(Charset, DoubleByteCodePagesDecodeAndEncodeTheirCharacters) {
  const struct {
    int number;
    std::string bytes;
    std::u16string text;
    std::string_view html;
  } cases[] = {
      {932, "\x90\x77\x82\x51.frm", u"\u9663\uFF12.frm", "shift_jis"},
      {936, "\xd5\xf3\xc8\xa1", u"\u9635\u53D6", "gbk"},
      {949, "\xc7\xd1\xb1\xdb", u"\uD55C\uAE00", "euc-kr"},
      {950, "\xb0\x7d\xa8\xfa", u"\u9663\u53D6", "big5"},
  };
  for (const auto& c : cases) {
    const auto& charset = Charset::get(c.number);
    EXPECT_TRUE(charset.isDoubleByte());
    EXPECT_EQ(charset.htmlName(), c.html);
    EXPECT_EQ(charset.content().number(), 1252);
    EXPECT_EQ(charset.decode(c.bytes), c.text) << c.number;
    // Encoding the first character alone must give the first two bytes, since it is one
    // double-byte character.
    EXPECT_EQ(charset.encode(c.text[0]), c.bytes.substr(0, 2)) << c.number;
    // Source text is read one byte a character; its real characters come
    // from the double-byte code page.
    EXPECT_EQ(charset.unicodeOf(charset.content().decode(c.bytes)), c.text) << c.number;
  }
}

TEST(Charset, BytesThatAreNoTextOfTheCodePage) {
  const auto& japanese = Charset::get(932);
  EXPECT_EQ(japanese.decode("\x90"), std::nullopt);  // a lead byte without its trail byte
  EXPECT_EQ(japanese.encode(U'\u00E9'), std::nullopt);
  EXPECT_EQ(japanese.encode(U'\U0001F600'), std::nullopt);
  const auto lone = CodePage::get(1252).decode("caf\xE9 \x90");
  // Text whose bytes are no valid double-byte sequence comes back from unicodeOf unchanged.
  EXPECT_EQ(japanese.unicodeOf(lone), lone);
}

TEST(Charset, SingleByteCodePagesAreTheirTable) {
  const auto& cyrillic = Charset::get(1251);
  EXPECT_FALSE(cyrillic.isDoubleByte());
  EXPECT_EQ(cyrillic.htmlName(), "");
  EXPECT_EQ(cyrillic.decode("\xc6"), u"\u0416");
  EXPECT_EQ(cyrillic.encode(U'\u0416'), "\xc6");
  EXPECT_EQ(cyrillic.encode(U'\u9663'), std::nullopt);
  EXPECT_EQ(cyrillic.unicodeOf(u"\u0416"), u"\u0416");
  // 65001 has neither a table nor a double-byte entry, so get raises.
  EXPECT_FALSE(Charset::isSupported(65001));
  EXPECT_THROW(Charset::get(65001), AutomationError);
}

TEST(Charset, ADoubleByteFrontEndChoiceReadsTextWithTheDefaultTable) {
  setActiveCodePage(949);
  EXPECT_EQ(activeCodePage().number(), 1252);
  EXPECT_EQ(activeCharset().number(), 949);
  EXPECT_EQ(charCode(u'\u20AC'), 0x80);
  // Restores the default so that later tests see the usual active page.
  setActiveCodePage(1252);
  EXPECT_EQ(activeCharset().number(), 1252);
}

}  // namespace
}  // namespace common
