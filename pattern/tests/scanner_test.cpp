// rxScanner: user rules in states, separators, token choice and errors.
#include "atom_helpers.h"
#include "duvidiv/duvidiv.h"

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

std::vector<Token> ReadAll(rxScanner& scanner, std::u16string_view input) {
  scanner.ScanInput(input);
  std::vector<Token> tokens;
  Token t;
  while (scanner.GetToken(t.type, t.value)) tokens.push_back(t);
  EXPECT_EQ(t, (Token{0, u""}));
  return tokens;
}

TEST(Scanner, SeparatorsAreSkipped) {
  auto scanner = NewScanner();
  // Rules with identifier 0 are separators: they are consumed but never returned as tokens.
  scanner->AddPattern(u"[ \\t]+", 0);
  scanner->AddPattern(u"[a-z]+", 1);
  EXPECT_EQ(ReadAll(*scanner, u"ab  cd"), (std::vector<Token>{{1, u"ab"}, {1, u"cd"}}));
}

TEST(Scanner, TheFirstRuleThatMatchesDecides) {
  auto shortFirst = NewScanner();
  shortFirst->AddPattern(u"\"=\"", 2);
  shortFirst->AddPattern(u"\"==\"", 3);
  // Rules are tried in the order they were added and the first match wins, even when it is
  // shorter: "=" added first splits "==" into two tokens.
  EXPECT_EQ(ReadAll(*shortFirst, u"=="), (std::vector<Token>{{2, u"="}, {2, u"="}}));
  auto longFirst = NewScanner();
  longFirst->AddPattern(u"\"==\"", 3);
  longFirst->AddPattern(u"\"=\"", 2);
  EXPECT_EQ(ReadAll(*longFirst, u"=="), (std::vector<Token>{{3, u"=="}}));
}

TEST(Scanner, EveryRuleReportsTheIdentifierItWasGiven) {
  auto scanner = NewScanner();
  scanner->AddPattern(u"[0-9]", 5);               // a class reports the character's code
  scanner->AddPattern(u"(\"if\"|\"then\")", 6);  // an alternation reports its winner's
  scanner->AddPattern(u"x/y", 7);                // context reports the main part's
  scanner->AddPattern(u".", 8);
  EXPECT_EQ(ReadAll(*scanner, u"7thenxyz"),
            (std::vector<Token>{{5, u"7"}, {6, u"then"}, {7, u"x"}, {8, u"y"}, {8, u"z"}}));
}

TEST(Scanner, StatesAndTheirStack) {
  auto scanner = NewScanner();
  scanner->AddState(u"comment", 1);
  scanner->AddPattern(u"\"/*\"", 10);
  scanner->AddPattern(u"[a-z]+", 11);
  // Rules given a state name apply only while that state is current.
  scanner->AddPattern(u"\"*/\"", 12, u"comment");
  scanner->AddPattern(u"[^*]+", 13, u"comment");
  scanner->ScanInput(u"ab/*x y*/cd");
  std::vector<Token> tokens;
  Token t;
  while (scanner->GetToken(t.type, t.value)) {
    tokens.push_back(t);
    // The client switches states itself; "COMMENT" finds "comment", so state names ignore case.
    if (t.type == 10) scanner->PushState(u"COMMENT");
    if (t.type == 12) scanner->PopState();
  }
  EXPECT_EQ(tokens, (std::vector<Token>{{11, u"ab"}, {10, u"/*"}, {13, u"x y"}, {12, u"*/"},
                                        {11, u"cd"}}));
  // Popping returns to the initial state.
  EXPECT_EQ(scanner->CurrentState(), u"default");
}

TEST(Scanner, UnmatchedInputStaysAndTokensCanBePutBack) {
  auto scanner = NewScanner();
  scanner->AddPattern(u"[a-z]+", 1);
  // "!" matches no rule, so GetToken returns false and leaves "!cd" unread, as ScanInput() shows
  // next.
  EXPECT_EQ(ReadAll(*scanner, u"ab!cd"), (std::vector<Token>{{1, u"ab"}}));
  EXPECT_EQ(scanner->ScanInput(), u"!cd");
  scanner->ScanInput(u"xy z");
  Token t;
  ASSERT_TRUE(scanner->GetToken(t.type, t.value));
  // Putting the value back puts it at the front of the input, so the next read returns the same
  // token.
  scanner->UnGetToken(t.value);
  Token again;
  ASSERT_TRUE(scanner->GetToken(again.type, again.value));
  EXPECT_EQ(again, t);
}

TEST(Scanner, SettingsAreTakenWhenAPatternIsAdded) {
  auto scanner = NewScanner();
  scanner->AddPattern(u"a$", 1);
  scanner->EOLmatchesEnd(false);
  // EOLmatchesEnd is read when a pattern is added: "a$" keeps the end-of-text match it had, while
  // "b$" never matches "b".
  scanner->AddPattern(u"b$", 2);
  EXPECT_EQ(ReadAll(*scanner, u"a"), (std::vector<Token>{{1, u"a"}}));
  EXPECT_EQ(ReadAll(*scanner, u"b"), (std::vector<Token>{}));
  // An unsupported newline raises nothing here; the previous "\r\n" stays.
  scanner->Newline(u"x");
  EXPECT_EQ(scanner->Newline(), u"\r\n");
  scanner->Newline(u"\n");
  EXPECT_EQ(scanner->Newline(), u"\n");
}

TEST(Scanner, Errors) {
  auto scanner = NewScanner();
  EXPECT_EQ(ErrorOf([&] { scanner->PushState(u"none"); }), u"rxScanner: invalid scanner state: none");
  EXPECT_EQ(ErrorOf([&] { scanner->PopState(); }), u"rxScanner: cannot pop the initial scanner state");
  EXPECT_EQ(ErrorOf([&] { scanner->AddPattern(u"a**", 1); }),
            u"rxCompiler: postfix operator has invalid operand");
  // A pattern for a state that was never added gives the general invalid-argument error.
  EXPECT_EQ(ErrorOf([&] { scanner->AddPattern(u"a", 1, u"none"); }),
            u"Duvidiv: Invalid procedure call or argument");
  scanner->AddState(u"s", 1);
  // "S" clashes with "s", because state names ignore case.
  EXPECT_EQ(ErrorOf([&] { scanner->AddState(u"S", 2); }),
            u"Duvidiv: This key is already associated with an element of this collection");

  auto blanks = NewScanner();
  blanks->AddPattern(u"[ \\t]*", 0);
  // A separator rule that matches nothing at "x" raises instead of looping.
  blanks->ScanInput(u"x");
  Token t;
  EXPECT_EQ(ErrorOf([&] { blanks->GetToken(t.type, t.value); }),
            u"rxScanner: whitespace definition resulted in zero length match: default");

  auto empty = NewScanner();
  empty->AddPattern(u"[a-z]*", 4);
  empty->ScanInput(u"ab1");
  ASSERT_TRUE(empty->GetToken(t.type, t.value));
  // "[a-z]*" reads "ab" and then matches nothing at "1", which raises.
  EXPECT_EQ(ErrorOf([&] { empty->GetToken(t.type, t.value); }),
            u"rxScanner: token definition resulted in zero length match: default");
}

TEST(Scanner, TheEndOfTheInputEndsReadingWhateverTheRules) {
  auto words = NewScanner();
  words->AddPattern(u"[ \t]+", 0);
  words->AddPattern(u"[a-z]*", 4);
  // Reading ends at the end of the input before any rule is tried, so rules that could match empty
  // there raise nothing.
  EXPECT_EQ(ReadAll(*words, u"ab  cd"), (std::vector<Token>{{4, u"ab"}, {4, u"cd"}}));
  auto blanks = NewScanner();
  blanks->AddPattern(u"[ \t]*", 0);
  EXPECT_EQ(ReadAll(*blanks, u"  \t"), (std::vector<Token>{}));
}

TEST(Scanner, ZeroLengthMatchesRaiseTheScannerNumberAndKeepTheInput) {
  // Identifier 0 (separator) and 4 (token) raise the same error: kErrScanner, with the current
  // state's name at the end, and the "1" left unread.
  for (std::int16_t id : {0, 4}) {
    auto scanner = NewScanner();
    scanner->AddState(u"inner", 1);
    scanner->AddPattern(u"[a-z]*", id, u"inner");
    scanner->PushState(u"inner");
    scanner->ScanInput(u"1");
    Token t{7, u"stale"};
    try {
      scanner->GetToken(t.type, t.value);
      ADD_FAILURE() << "no error for identifier " << id;
    } catch (const common::AutomationError& e) {
      EXPECT_EQ(e.number(), common::kErrScanner);
      EXPECT_TRUE(e.description().ends_with(u"zero length match: inner"));
    }
    EXPECT_EQ(scanner->ScanInput(), u"1");
  }
}

TEST(Scanner, AnyTextCanBePutBackAndNewInputKeepsTheState) {
  auto scanner = NewScanner();
  scanner->AddState(u"digits", 1);
  scanner->AddPattern(u"[0-9]+", 2, u"digits");
  scanner->PushState(u"digits");
  // The pushed state lasts after the input runs out and after new input is loaded.
  EXPECT_EQ(ReadAll(*scanner, u"12"), (std::vector<Token>{{2, u"12"}}));
  EXPECT_EQ(scanner->CurrentState(), u"digits");
  scanner->ScanInput(u"34x");
  Token t;
  ASSERT_TRUE(scanner->GetToken(t.type, t.value));
  scanner->UnGetToken(u"5");  // not the text just read
  EXPECT_EQ(scanner->ScanInput(), u"5x");
  // Put-back text goes in front of what is left: after "34" was read, "5" gives "5x", then "67"
  // gives "675x", and reading that yields "675" and stops at "x".
  scanner->UnGetToken(u"67");
  EXPECT_EQ(ReadAll(*scanner, scanner->ScanInput()), (std::vector<Token>{{2, u"675"}}));
}

}  // namespace
}  // namespace duvidiv
