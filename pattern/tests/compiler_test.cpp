// The pattern compiler: the trees it builds and every error it raises.
#include "atom_helpers.h"
#include "common/codepage.h"
#include "compiler.h"
#include "tree_describe.h"

namespace duvidiv {
namespace {

using namespace testing;

// Uses a fresh compiler for each pattern, so no state carries over between patterns.
std::string Tree(std::u16string_view pattern) {
  rxCompiler compiler;
  return Describe(compiler.Compile(pattern).get());
}

// Returns "" when compiling succeeds; otherwise the source and description of the raised error.
std::u16string CompileError(std::u16string_view pattern) {
  return ErrorOf([&] { rxCompiler().Compile(pattern); });
}

// Juxtaposition builds sequences, the star applies to the whole parenthesised group, and inside it
// the alternation splits "bc" from "d".
TEST(Compiler, WorkedExampleBuildsTheTreeItDescribes) {
  EXPECT_EQ(Tree(u"a(bc|d)*e"), "and('a',star(and('b',or('c','d'))),'e')");
}

// A postfix operator takes only the last character unless a quoted string or group comes before
// it. The left operand of "|" is only the last character and the right one is the rest of the run,
// so alternations nest to the right. A range may list its bounds in either order, a leading "]" is
// a member, a stray ")" is dropped, an unterminated string is accepted, and "ab cd" compiles only
// "ab".
TEST(Compiler, PrecedenceAndOperands) {
  struct Case {
    std::u16string_view pattern;
    std::string tree;
  } cases[] = {
      {u"ab cd", "'ab'"},
      {u"ab*", "and('a',star('b'))"},
      {u"\"ab\"*", "star('ab'#0)"},
      {u"(ab)*", "star('ab')"},
      {u"ab{2}", "count2_2('ab')"},
      {u"ab|cd", "and('a',or('b','cd'))"},
      {u"(\"ab\"|\"cd\")", "or('ab'#0,'cd'#0)"},
      {u"a|b|c", "or('a',or('b','c'))"},
      {u"a|", "and('a',or())"},
      {u"|b", "and(or(),'b')"},
      {u"a/b", "ctx('a','b')"},
      {u"x(a/b)c", "and('x',ctx('a','b'),'c')"},
      {u"[z-a]", "[97-122]"},
      {u"[a-z]", "[97-122]"},
      {u"[\\x41-\\x5A]", "[65-90]"},
      {u"[a\\-z]", "[45 97 122]"},
      {u"[]a]", "[93 97]"},
      {u"[\\l]", "[13]"},
      {u"[^a\\l]", "[1-9 11-12 14-96 98-255]"},
      {u"a{,3}", "count1_3('a')"},
      {u"a{2,}", "count2_0('a')"},
      {u"a{2,5}", "count2_5('a')"},
      {u"a{,}", "count1_0('a')"},
      {u"\\l", "'\r\n'"},
      {u"[:newline:]$", "and('\r\n',eol)"},
      {u"^.$", "and(bol,dot,eol)"},
      {u"a)b", "and('a','b')"},
      {u"\"abc", "'abc'#0"},
      {u"(a)$0", "and('a',ref0)"},
      {u"$0(a)", "and(ref0,'a')"},
      {u"[:digit:]+", "plus([48-57])"},
      {u"[:graph:]", "[33-126]"},
  };
  // The pattern is converted to UTF-8 only for the failure message.
  for (const auto& c : cases) EXPECT_EQ(Tree(c.pattern), c.tree) << common::toUtf8(c.pattern);
}

// The negated class covers codes 1 to 255 except "@": code 0 stays out and codes above 127 stay
// in.
TEST(Compiler, NegatedClassesCoverTheWholeSingleByteRange) {
  rxCompiler compiler;
  auto root = compiler.Compile(u"[^@]+");
  auto* plus = dynamic_cast<rxMultPlus*>(root.get());
  ASSERT_NE(plus, nullptr);
  auto* set = dynamic_cast<rxCharSet*>(plus->Child().get());
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(set->Bits()->Bit(0));
  EXPECT_FALSE(set->Bits()->Bit('@'));
  EXPECT_TRUE(set->Bits()->Bit('a'));
  EXPECT_TRUE(set->Bits()->Bit(0xF6)) << "accented letters stay members";
  EXPECT_TRUE(set->Bits()->Bit(255));
}

// Each listed character is looked up by its single-byte code and must be a member of its named
// class.
TEST(Compiler, NamedClasses) {
  struct Case {
    std::u16string_view name;
    std::u16string_view members;
  } cases[] = {
      {u"[:alpha:]", u"aZ"},   {u"[:alnum:]", u"a5Z"}, {u"[:blank:]", u" \t"},
      {u"[:space:]", u" \t\r\n"}, {u"[:upper:]", u"QZ"}, {u"[:lower:]", u"qz"},
      {u"[:xdigit:]", u"0aF"}, {u"[:punct:]", u"`~|@#$%^&*()-_=+[]{}\\;:'\"/?,.<>"},
      {u"[:cntrl:]", u"\x01\x1f\x7f\u0081"}, {u"[:print:]", u"a0Z.~"}, {u"[:graph:]", u"!~"},
  };
  for (const auto& c : cases) {
    rxCompiler compiler;
    auto set = std::dynamic_pointer_cast<rxCharSet>(compiler.Compile(c.name));
    ASSERT_TRUE(set) << common::toUtf8(c.name);
    for (char16_t m : c.members)
      EXPECT_TRUE(set->Bits()->Bit(common::charCode(m))) << common::toUtf8(c.name) << " " << int(m);
  }
  // Some characters stay out of [:punct:] even though [:graph:] holds them: "!" is one of them,
  // and so is the space.
  rxCompiler compiler;
  auto punct = std::dynamic_pointer_cast<rxCharSet>(compiler.Compile(u"[:punct:]"));
  EXPECT_FALSE(punct->Bits()->Bit('!'));
  EXPECT_FALSE(punct->Bits()->Bit(' '));
}

// Most errors are the compiler's own. The empty quoted string fails in the literal. The errors
// prefixed "Duvidiv:" come from linking and bit sets: $1 after a single group has no item 2 to
// bind, $0 with no group has nothing at all, and a{99999} overflows.
TEST(Compiler, EveryErrorDescription) {
  struct Case {
    std::u16string_view pattern;
    std::u16string_view error;
  } cases[] = {
      {u"(a", u"rxCompiler: invalid expression"},
      {u"a/b/c", u"rxCompiler: multiple '/' found in expression"},
      {u"()", u"rxCompiler: empty subexpression"},
      {u"", u"rxCompiler: empty subexpression"},
      {u"/a", u"rxCompiler: empty subexpression"},
      {u"a/", u"rxCompiler: empty subexpression"},
      {u"*a", u"rxCompiler: postfix operator missing operand"},
      {u"(+a)", u"rxCompiler: postfix operator missing operand"},
      {u"{2}", u"rxCompiler: postfix operator missing operand"},
      {u"a**", u"rxCompiler: postfix operator has invalid operand"},
      {u"a/*", u"rxCompiler: postfix operator has invalid operand"},
      {u"a{2}?", u"rxCompiler: postfix operator has invalid operand"},
      {u"(|b)", u"rxCompiler: missing left operand for '|' operator"},
      {u"xa|", u"rxCompiler: missing right operand for '|' operator"},
      {u"(a|)", u"rxCompiler: missing right operand for '|' operator"},
      {u"[", u"rxCompiler: syntax error: character class has no data and no closing brace"},
      {u"[-a]x[b--]", u"rxCompiler: syntax error in character class, found \"- when character to complete range was expected."},
      {u"[a-]", u"rxCompiler: syntax error in character class, found \"] when character to complete range was expected."},
      {u"[a-b-c]", u"rxCompiler: syntax error in character class at or near \"-\""},
      {u"[a-", u"rxCompiler: syntax error: character class terminated prematurely"},
      {u"[ab", u"rxCompiler: missing \"]\" in expression"},
      {u"[^]", u"rxCompiler: character class is empty"},
      {u"a{2", u"rxCompiler: unexpected end of file in expression"},
      {u"a{ 2}", u"rxCompiler: unexpected end of file in expression"},
      {u"a{}", u"rxCompiler: found -->}<-- in expression: expected comma or integer."},
      {u"a{2x", u"rxCompiler: unexpected end of file in expression"},
      {u"a{2{", u"rxCompiler: unexpected end of file in expression"},
      {u"a{2,3,", u"rxCompiler: found -->,<-- in expression: expected '}'."},
      {u"a{2,,", u"rxCompiler: found -->,<-- in expression: expected integer."},
      {u"a{3 3}", u"rxCompiler: unexpected end of file in expression"},
      {u"$1(a)", u"rxCompiler: reference $1 refers to a nonexistent entity"},
      {u"[$name$]", u"rxCompiler: user defined pattern not found: 'name'"},
      {u"a\u0416", u"rxCompiler: unknown operator: \u0416"},
      {u"\"\"", u"rxLiteral: rxLiteral cannot accept empty strings"},
      {u"(a)$1", u"Duvidiv: Invalid procedure call or argument"},
      {u"$0", u"Duvidiv: Object variable or With block variable not set"},
      {u"a/|b", u"Duvidiv: Object variable or With block variable not set"},
      {u"a{99999}", u"Duvidiv: Overflow"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompileError(c.pattern), c.error) << common::toUtf8(c.pattern);
}

TEST(Compiler, CountedRepetitionWrongTokenAtSecondPlace) {
  // ":" is not a token inside braces, so the rule reaches the end-of-file error.
  EXPECT_EQ(CompileError(u"a{2:}"), u"rxCompiler: unexpected end of file in expression");
  // In braces only integers, commas and "}" are tokens, so the second place can
  // only go wrong with another integer, which the integer rule never leaves behind.
  EXPECT_EQ(CompileError(u"a{,2,}"), u"rxCompiler: found -->,<-- in expression: expected '}'.");
}

TEST(Compiler, GroupsAreNumberedInTheOrderTheyClose) {
  // $0 names the inner group, the first to close.
  rxCompiler compiler;
  // $0 matches the pattern "a" again, so "aba" is matched in full, length 3.
  auto root = compiler.Compile(u"((a)b)$0");
  EXPECT_EQ(Describe(root.get()), "and(and('a','b'),ref0)");
  rxFrame f;
  f.RxOffset = 1;
  f.RxMaxLen = 3;
  f.RxTotal = 3;
  EXPECT_TRUE(root->Match(f, u"aba"));
  EXPECT_EQ(f.RxLength, 3);
}

TEST(Compiler, ReferencesIntoTheirOwnGroupNeverMatchAndNeverRecurse) {
  // Each pattern holds a reference into its own group. CheckLinkedTree marks it self-reaching, so
  // it fails at once instead of re-entering the group.
  for (std::u16string_view pattern : {u"(a$0)", u"((a)$1)", u"(a$0|b)c"}) {
    rxCompiler compiler;
    auto root = compiler.Compile(pattern);
    FramePtr frame;
    EXPECT_NO_THROW(root->MatchDirect(frame, u"aaaabc")) << common::toUtf8(pattern);
  }
  rxCompiler compiler;
  // The "|" takes only the "a$0" before it as its left operand, so the group is "a" followed by $0
  // or "b". "bc" lacks the leading "a"; "abc" matches "a", "b" and "c", length 3.
  auto root = compiler.Compile(u"(a$0|b)c");
  FramePtr frame;
  EXPECT_FALSE(root->MatchDirect(frame, u"bc"));
  EXPECT_TRUE(root->MatchDirect(frame, u"abc"));
  EXPECT_EQ(frame->RxLength, 3);
}

TEST(Compiler, DeepNestingIsAnErrorNotAStackOverflow) {
  std::u16string nested;
  // Alternations nest to the right, so both 5000 nested groups and the 20001-alternative chain
  // exceed the depth limit and raise an error; 100 nested groups stay within it.
  for (int i = 0; i < 5000; ++i) nested += u"(a";
  nested += std::u16string(5000, u')');
  EXPECT_EQ(CompileError(nested), u"rxCompiler: expression nested too deeply");
  std::u16string chain = u"a";
  for (int i = 0; i < 20000; ++i) chain += u"|a";
  EXPECT_EQ(CompileError(chain), u"rxCompiler: expression nested too deeply");
  std::u16string fine;
  for (int i = 0; i < 100; ++i) fine += u"(a";
  fine += std::u16string(100, u')');
  EXPECT_EQ(CompileError(fine), u"");
}

TEST(Compiler, ReferencesCountTowardsTheDepth) {
  // Four groups, each a chain of 300 alternatives whose innermost one refers
  // to the group before: no group is deep, but matching would recurse through all.
  auto chain = [](std::u16string_view innermost) {
    std::u16string group = u"(";
    for (int i = 0; i < 299; ++i) group += u"a|";
    return group + std::u16string(innermost) + u")";
  };
  // Groups are numbered in closing order, so $0, $1 and $2 each call the group just before. Three
  // chained groups stay within the limit; the fourth, reached through $2, pushes the call chain
  // past it.
  EXPECT_EQ(CompileError(chain(u"a") + chain(u"$0") + chain(u"$1")), u"");
  EXPECT_EQ(CompileError(chain(u"a") + chain(u"$0") + chain(u"$1") + chain(u"$2")),
            u"rxCompiler: expression nested too deeply");
}

}  // namespace
}  // namespace duvidiv
