/*
 * Checks the escapers used for the site: HTML text, JSON strings for index-data.js, Graphviz DOT
 * strings and URL parts, plus Trimmed. kHostile holds markup, both kinds of quote, backslashes,
 * line ends, U+2028 and U+2029, a character outside the BMP and control characters. The JSON test
 * parses each escaped text back with nlohmann::json and compares it to the UTF-8 of the original.
 */
#include "escape.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/text.h"

namespace duzadediv6::site {
namespace {

// Texts that try to leave the place they are written to.
const std::u16string kHostile[] = {
    u"</script><script>alert(1)</script>",
    u"say \"hi\" & 'bye'",
    u"<b>bold</b>\nnext line\r\nand a tab\t",
    u"\\N \\G \\n &lt; &#60;",
    u"caf\u00e9 \u041f\u0440\u043e\u0435\u043a\u0442 \u2028\u2029 \U0001F600",
    u"\x01\x1f\x7f",
};

std::string Html(std::u16string_view text) {
  std::string out;
  AppendHtml(out, text);
  return out;
}

std::string Json(std::u16string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

std::string Dot(std::u16string_view text) {
  std::string out;
  AppendDotString(out, text);
  return out;
}

TEST(Escape, HtmlWritesMarkupAsText) {
  // Control characters and a lone surrogate (\xD800) each become U+FFFD, written in UTF-8 as EF BF
  // BD.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"</script><script>", "&lt;/script&gt;&lt;script&gt;"},
      {u"a \"b\" & 'c'", "a &quot;b&quot; &amp; &#39;c&#39;"},
      {u"<b>x</b>\nline", "&lt;b&gt;x&lt;/b&gt;\nline"},
      {u"caf\u00e9 \U0001F600", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {u"\x01 \xD800", "\xEF\xBF\xBD \xEF\xBF\xBD"},
  };
  for (const auto& [text, html] : cases) EXPECT_EQ(Html(text), html);
}

TEST(Escape, JsonStringsReadBackAsTheTextAndHoldNoMarkup) {
  for (const auto& text : kHostile) {
    const auto json = Json(text);
    // No <, > or & may appear, so the string cannot end a script element. U+2028 and raw newlines
    // must not appear either, as they would break a line inside a script.
    EXPECT_EQ(json.find_first_of("<>&"), std::string::npos) << json;
    EXPECT_EQ(json.find("\xE2\x80\xA8"), std::string::npos) << json;
    EXPECT_EQ(json.find('\n'), std::string::npos) << json;
    std::string back = nlohmann::json::parse(json).get<std::string>();
    // A stray control character is kept as an escape, which reads back as itself.
    EXPECT_EQ(back, common::toUtf8(text)) << json;
  }
  EXPECT_EQ(Json(u"</b>"), "\"\\u003c/b\\u003e\"");
}

TEST(Escape, DotStringsStayOneStringWithoutEscapesOrEntities) {
  // A newline becomes a space, so "\r\n" becomes two spaces. & becomes &amp; even in front of an
  // existing "&lt;", backslashes are doubled and < is kept as is.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"say \"hi\"", "\"say \\\"hi\\\"\""},
      {u"a\\N", "\"a\\\\N\""},
      {u"&lt; & x", "\"&amp;lt; &amp; x\""},
      {u"two\nlines\r\n", "\"two lines  \""},
      {u"<b>\x02", "\"<b>\xEF\xBF\xBD\""},
  };
  for (const auto& [text, dot] : cases) EXPECT_EQ(Dot(text), dot);
}

TEST(Escape, UrlPartsArePercentEncodedUtf8) {
  std::string out;
  // Only letters, digits and - . _ ~ stay as they are. é becomes its two UTF-8 bytes, %C3%A9.
  AppendUrlPart(out, u"A&B c\u00e9#%_x-y.z~");
  EXPECT_EQ(out, "A%26B%20c%C3%A9%23%25_x-y.z~");
}

TEST(Escape, TrimmedDropsBlanksAndLineEndsAround) {
  EXPECT_EQ(Trimmed(u" \t Keeps books. \r\n"), u"Keeps books.");
  EXPECT_EQ(Trimmed(u" \n "), u"");
}

}  // namespace
}  // namespace duzadediv6::site
