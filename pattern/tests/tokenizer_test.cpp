// The state-stack tokenizer and the tokenizer of the pattern language.
#include "atom_helpers.h"
#include "regex_scanner.h"
#include "token_rules.h"

namespace duvidiv {
namespace {

using namespace testing;

struct Token {
  std::int16_t type;
  std::u16string value;
  bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Token& t) {
  return os << t.type << ":" << common::toUtf8(t.value);
}

class PatternTokens : public ::testing::Test {
 protected:
  PatternTokens() { AddPatternLanguageRules(scanner); }

  std::vector<Token> Read(std::u16string_view pattern) {
    scanner.ScanInput(pattern);
    std::vector<Token> tokens;
    // A GetToken call that returns false leaves type 0 and an empty value, and these checks expect
    // exactly that after the last token.
    Token t;
    while (scanner.GetToken(t.type, t.value)) tokens.push_back(t);
    EXPECT_EQ(t.type, 0);
    EXPECT_EQ(t.value, u"");
    return tokens;
  }

  rxRegexScanner scanner;
};

// Escape values are read as code-page codes, so \x80 yields U+20AC rather than U+0080. An octal
// escape takes at most three digits: \1234 is \123 (83, 'S') followed by a plain '4'. A bare \x
// without digits is an escaped 'x'.
TEST_F(PatternTokens, EscapesBecomeTheCharactersTheyStandFor) {
  struct Case {
    std::u16string_view pattern;
    std::vector<Token> tokens;
  } cases[] = {
      {u"\\x41", {{261, u"A"}}},
      {u"\\101", {{262, u"A"}}},
      {u"\\i65", {{260, u"A"}}},
      {u"\\1234", {{262, u"S"}, {u'4', u"4"}}},
      {u"\\n\\t\\r\\a\\v\\e",
       {{263, u"\n"}, {263, u"\t"}, {263, u"\r"}, {263, u"\x08"}, {263, u"\x0b"}, {263, u"\x16"}}},
      {u"\\\\\\.\\ ", {{263, u"\\"}, {263, u"."}, {263, u" "}}},
      {u"\\l", {{275, u"\r\n"}}},
      {u"\\x", {{263, u"x"}}},
      {u"\\x80", {{261, u"\u20AC"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.pattern), c.tokens) << common::toUtf8(c.pattern);
}

TEST_F(PatternTokens, QuotesBracketsAndBracesChangeState) {
  struct Case {
    std::u16string_view pattern;
    std::vector<Token> tokens;
  } cases[] = {
      {u"\"a\\\"b\"", {{34, u"\""}, {u'a', u"a"}, {263, u"\""}, {u'b', u"b"}, {34, u"\""}}},
      {u"[]]", {{91, u"["}, {93, u"]"}, {93, u"]"}}},
      {u"[^]", {{91, u"["}, {94, u"^"}, {93, u"]"}}},
      {u"{12,}", {{123, u"{"}, {257, u"12"}, {44, u","}, {125, u"}"}}},
      {u"\"\\l\"", {{34, u"\""}, {263, u"\r\n"}, {34, u"\""}}},
      {u"[\\l]", {{91, u"["}, {263, u"\r\n"}, {93, u"]"}}},
  };
  // Each quote, bracket or brace state pushed while reading must be popped by its closing
  // character, which leaves the scanner back in state 0.
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.pattern), c.tokens) << common::toUtf8(c.pattern);
    EXPECT_EQ(scanner.CurrentState()->ID(), 0) << common::toUtf8(c.pattern);
  }
  // A NUL inside quotes is a member character reporting code 0: a separator.
  const std::u16string withNul(u"\"a\0b\"", 5);
  EXPECT_EQ(Read(withNul), (std::vector<Token>{{34, u"\""}, {u'a', u"a"}, {u'b', u"b"}, {34, u"\""}}));
}

TEST_F(PatternTokens, OperatorsClassesAndReferences) {
  // A $ followed by digits is one reference token, while a $ before anything else is an operator
  // on its own.
  EXPECT_EQ(Read(u"$1$x"), (std::vector<Token>{{276, u"$1"}, {271, u"$"}, {u'x', u"x"}}));
  EXPECT_EQ(Read(u"[:digit:][$name$]"),
            (std::vector<Token>{{273, u"[:digit:]"}, {274, u"[$name$]"}}));
  // An unknown class name gives no class token: the text is read character by character in bracket
  // state instead.
  EXPECT_EQ(Read(u"[:nope:]"), (std::vector<Token>{{91, u"["}, {58, u":"}, {u'n', u"n"},
                                                    {u'o', u"o"}, {u'p', u"p"}, {u'e', u"e"},
                                                    {58, u":"}, {93, u"]"}}));
  EXPECT_EQ(Read(u"^.*"), (std::vector<Token>{{271, u"^"}, {271, u"."}, {271, u"*"}}));
}

TEST_F(PatternTokens, UnreadableCharactersEndTheInput) {
  for (std::u16string_view stop : {u" b", u"\tb", u"]b", u"}b", u"~b", u"`b", u"\u00e4b", u"\\\u00e4",
                                   u"\\\r", u"\\"}) {
    // Reading stops at the first character that no rule of the current state accepts. The scanner
    // keeps that character and everything after it as unread input, which ScanInput() without
    // arguments returns.
    EXPECT_EQ(Read(std::u16string(u"a") + std::u16string(stop)).size(), 1u) << common::toUtf8(stop);
    EXPECT_EQ(scanner.ScanInput(), stop);
  }
  EXPECT_TRUE(Read(u"").empty());
}

TEST_F(PatternTokens, EscapeCodesAboveTheCodePageAreErrors) {
  // \777 is 511 and \x100 is 256: both fit in 16 bits but lie above 255, so they are rejected as
  // invalid. \x8000 and \i32768 are 32768, one past the std::int16_t range, so they overflow.
  EXPECT_EQ(ErrorOf([&] { Read(u"\\777"); }), u"Duvidiv: Invalid procedure call or argument");
  EXPECT_EQ(ErrorOf([&] { Read(u"\\x100"); }), u"Duvidiv: Invalid procedure call or argument");
  EXPECT_EQ(ErrorOf([&] { Read(u"\\x8000"); }), u"Duvidiv: Overflow");
  EXPECT_EQ(ErrorOf([&] { Read(u"\\i32768"); }), u"Duvidiv: Overflow");
}

TEST(ScannerBase, StatesAndErrors) {
  rxScannerBase scanner;
  EXPECT_EQ(scanner.CurrentStateName(), u"default");
  EXPECT_EQ(ErrorOf([&] { scanner.PushState(u"nowhere"); }),
            u"rxScanner: invalid scanner state: nowhere");
  EXPECT_EQ(scanner.CurrentStateName(), u"default");
  EXPECT_EQ(ErrorOf([&] { scanner.PopState(); }), u"rxScanner: cannot pop the initial scanner state");
  EXPECT_EQ(ErrorOf([&] { scanner.GetState(u"nowhere"); }),
            u"Duvidiv: Invalid procedure call or argument");

  // State names are found regardless of case: the state added as "Other" is pushed as "OTHER".
  auto other = scanner.AddState(u"Other", 4);
  scanner.PushState(u"OTHER");
  EXPECT_EQ(scanner.CurrentState(), other);
  EXPECT_EQ(scanner.CurrentStateName(), u"OTHER");
  scanner.PopState();

  // A pattern that can match nothing, such as zero or more blanks, raises as soon as it matches
  // zero characters of the input, and the error calls it the state's whitespace definition.
  auto blanks = Of<rxMultStar>({Lit(u" ")});
  scanner.GetState(u"default")->Add(blanks);
  scanner.ScanInput(u"x");
  std::int16_t type;
  std::u16string value;
  EXPECT_EQ(ErrorOf([&] { scanner.GetToken(type, value); }),
            u"rxScanner: whitespace definition resulted in zero length match: default");
}

TEST(ScannerBase, UnGetTokenPutsTextBack) {
  rxScannerBase scanner;
  scanner.GetState(u"default")->Add(Lit(u"ab", 1));
  scanner.ScanInput(u"abab");
  std::int16_t type;
  std::u16string value;
  ASSERT_TRUE(scanner.GetToken(type, value));
  // UnGetToken puts text back in front of the unread input, even text that was never read.
  scanner.UnGetToken(value);
  EXPECT_EQ(scanner.ScanInput(), u"abab");
  scanner.UnGetToken(u"xy");
  EXPECT_EQ(scanner.ScanInput(), u"xyabab");
}

}  // namespace
}  // namespace duvidiv
