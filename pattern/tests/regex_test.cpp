// rxRegex: searching, re-finding and substituting.
#include "atom_helpers.h"
#include "common/text.h"
#include "duvidiv/duvidiv.h"

#include <thread>

namespace duvidiv {
namespace {

using namespace testing;

struct Match {
  std::int32_t offset, length;
  bool operator==(const Match&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Match& m) {
  return os << m.offset << "+" << m.length;
}

std::vector<Match> AllMatches(rxRegex& re, std::u16string_view subject) {
  std::vector<Match> found;
  for (bool ok = re.FindFirst(subject); ok; ok = re.FindNext())
    found.push_back({re.MatchOffset(), re.MatchLength()});
  return found;
}

std::shared_ptr<rxRegex> Compiled(std::u16string_view pattern) {
  auto re = NewRegex();
  re->Pattern(pattern);
  return re;
}

TEST(Regex, FindsEveryMatchLeftToRight) {
  struct Case {
    std::u16string_view pattern, subject;
    std::vector<Match> matches;
  } cases[] = {
      {u"a", u"banana", {{2, 1}, {4, 1}, {6, 1}}},
      {u"x*", u"xxay", {{1, 2}, {3, 0}, {4, 0}, {5, 0}}},
      {u"x*", u"", {}},
      {u"an", u"banana", {{2, 2}, {4, 2}}},
      {u"$", u"a\r\nb", {{2, 0}, {5, 0}}},
      {u"^[a-z]+", u"ab\r\ncd", {{1, 2}, {5, 2}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AllMatches(*Compiled(c.pattern), c.subject), c.matches) << common::toUtf8(c.pattern);
}

TEST(Regex, FindNextAtTheEndKeepsTheLastMatch) {
  auto re = Compiled(u"a");
  ASSERT_TRUE(re->FindFirst(u"banana"));
  ASSERT_TRUE(re->FindNext());
  ASSERT_TRUE(re->FindNext());
  EXPECT_FALSE(re->FindNext());
  EXPECT_EQ(re->MatchOffset(), 6);
  EXPECT_EQ(re->MatchString(), u"a");
}

TEST(Regex, FindNextThatFindsNothingClearsTheMatch) {
  auto re = Compiled(u"b");
  ASSERT_TRUE(re->FindFirst(u"abcd"));
  EXPECT_FALSE(re->FindNext());
  EXPECT_EQ(re->MatchOffset(), 0);
  EXPECT_EQ(re->MatchLength(), 0);
  EXPECT_FALSE(re->Substitute(u"X"));
  EXPECT_EQ(re->Text(), u"abcd");
}

TEST(Regex, FindImmediateAndFindString) {
  auto re = Compiled(u"ab");
  EXPECT_FALSE(re->FindImmediate(u"xab"));
  EXPECT_EQ(re->MatchOffset(), 0);
  EXPECT_TRUE(re->FindImmediate(u"abx"));
  EXPECT_FALSE(re->FindString(u"abx"));
  EXPECT_EQ(re->MatchOffset(), 1);
  EXPECT_EQ(re->MatchLength(), 2);
  EXPECT_TRUE(re->FindString(u"ab"));
  EXPECT_FALSE(Compiled(u"x*")->FindString(u""));
}

TEST(Regex, SubstituteReplacesTheCurrentMatchAndSearchGoesOnAfterIt) {
  auto re = Compiled(u"an");
  ASSERT_TRUE(re->FindFirst(u"banana"));
  EXPECT_TRUE(re->Substitute(u"X"));
  EXPECT_EQ(re->Text(), u"bXana");
  EXPECT_EQ(re->MatchString(), u"X");
  ASSERT_TRUE(re->FindNext());
  EXPECT_EQ(re->MatchOffset(), 3);

  // An empty replacement leaves an empty match: the next search skips a character.
  auto remove = Compiled(u"a");
  ASSERT_TRUE(remove->FindFirst(u"aab"));
  EXPECT_TRUE(remove->Substitute(u""));
  EXPECT_EQ(remove->Text(), u"ab");
  EXPECT_FALSE(remove->FindNext());
}

// What a replace loop sees and leaves, step by step: every match, the match
// string and the text after each substitution, and the text at the end.
// Every third step also moves the match with MatchOffset or substitutes twice.
std::u16string ReplaceLog(std::u16string_view pattern, std::u16string_view subject,
                          std::u16string_view replacement, bool twists) {
  auto re = Compiled(pattern);
  std::u16string log;
  int step = 0;
  for (bool ok = re->FindFirst(subject); ok && step < 200; ok = re->FindNext(), ++step) {
    log += u"[" + std::u16string(re->MatchString()) + u"]";
    re->Substitute(replacement);
    log += re->MatchString() + u"|" + re->Text() + u"\n";
    if (twists && step % 3 == 2) {
      if (step % 2 == 0) {
        re->Substitute(u"<>");
      } else if (re->MatchOffset() > 1) {
        re->MatchOffset(re->MatchOffset() - 1);
      }
      log += re->Text() + u"\n";
    }
  }
  return log + re->Text();
}

TEST(Regex, SubstitutionsInALoopGiveWhatTheyGaveOneAtATime) {
  // The fast path defers joining the text; the plain one joins at once.
  struct Case {
    std::u16string_view pattern, subject, replacement;
  } cases[] = {
      {u"^[ \\t]*'", u"' a\r\n  ' b\r\n'c", u""},
      {u"^[ \\t]*'", u"' a\r\n  ' b\r\n'c", u"\r\n"},
      {u"[ \\t]+$", u"a  \r\nb \r\n\r\n c  ", u""},
      {u"[\\r\\n]+", u"a\r\nb\r\n\r\nc\n", u" "},
      {u"\\r\\n^", u"a\r\n\r\nb\r\nc", u"\r"},
      {u"^", u"ab\r\ncd\r\n", u"> "},
      {u"$", u"ab\r\ncd", u";"},
      {u"x*", u"xxayxb", u"-"},
      {u"a", u"aaaa", u"aa"},
      {u"a", u"aaaa", u""},
      {u"b.", u"abcabcab", u"\r"},
      {u"[a-z]+/\\r", u"one\r\ntwo\rthree", u"X"},
  };
  for (const auto& c : cases) {
    for (const bool twists : {false, true}) {
      UseFastPaths(false);
      const auto plain = ReplaceLog(c.pattern, c.subject, c.replacement, twists);
      UseFastPaths(true);
      const auto fast = ReplaceLog(c.pattern, c.subject, c.replacement, twists);
      EXPECT_EQ(fast, plain) << common::toUtf8(c.pattern) << " twists " << twists;
    }
  }
}

std::u16string MatchLog(std::u16string_view pattern, std::u16string_view subject) {
  auto re = Compiled(pattern);
  std::u16string log;
  for (bool ok = re->FindFirst(subject); ok; ok = re->FindNext())
    log += common::toText(re->MatchOffset()) + u"+" + common::toText(re->MatchLength()) + u" ";
  return log;
}

TEST(Regex, FastPathsFindWhatThePlainAlgorithmFinds) {
  // Shapes that the start filters and repetition shortcuts handle, with
  // texts where a shortcut taken wrongly changes the matches.
  struct Case {
    std::u16string_view pattern, subject;
  } cases[] = {
      // An anchor text reached through runs of blanks and names.
      {u"[ \\t]*\"As\"[ \\t]+", u"Dim a As Long\r\n  x\tAs  y As"},
      {u"[^ \\t]+/([ \\t]+\"Lib\"[ \\t]+)", u"Sub F Lib \"k\"\r\nx  Lib Lib y Lib"},
      {u"(\"Pub\")?[ \\t]*\"Decl\"", u"Pub Decl x\tDecl PubDecl"},
      // Line starts, also behind an optional part; the end of the text.
      {u"(^[ \\t]+)|([ \\t]+$)", u"  a b  \r\n\tc\r\n  \r\nd "},
      {u"^[ \\t]*(\"P\"|\"D\")?[ \\t]*\"Sub\"", u" P Sub\r\n Sub\r\nx Sub\r\n\tD\tSub"},
      {u"(^[ \\t]*'[ \\t*]*)|([ \\t]+$)", u"'* a \r\n  ' b\r\nc ' d"},
      // A line start after a character: not where the match starts.
      {u"[^9]^[:digit:]", u"\r\n1\r\n\r\n22"},
      // A name run after an optional part that can start inside it.
      {u"(([ \\t]*\"We\"[ \\t]+)?[^ \\t\\r\\n,:]+)/([ \\t]*(,|:|$))", u"Dim a, We b: xWe c\r\nWe"},
      // Characters of an alternative's set taken one at a time.
      {u"^([^@]|\"@@\")+", u"ab@@cd@ef\r\n@@x@\r\ny"},
      // A repetition that needs one repetition of a child that can match
      // nothing: empty in a window of one character, failing in one of none.
      {u"([:newline:]|\"q\"*)+\\l", u"\r\n"},
      {u"([:newline:]|\"q\"*){1,3}\\l", u"x\r\n"},
      // A repetition asked again in a smaller window keeps only the
      // repetitions that began inside it: none in a window of no characters.
      {u"$+|[:cntrl:]$", u"\r\na"},
      {u".(1*){,}..|($0){,}[:alpha:]{,}", u"\r\nb-b\x08"},
  };
  for (const auto& c : cases) {
    UseFastPaths(false);
    const auto plain = MatchLog(c.pattern, c.subject);
    UseFastPaths(true);
    EXPECT_EQ(MatchLog(c.pattern, c.subject), plain) << common::toUtf8(c.pattern);
  }
}

TEST(Regex, WhatAtomsLearnHoldsForOneTextOnOneObjectWhateverTheThread) {
  // Texts of one length go into the same storage of the object, so only
  // their versions tell them apart; the object moves between threads, and
  // other threads search meanwhile with objects of their own.
  const std::u16string_view pattern = u"[ \\t]*\"As\"[ \\t]+|([^@]|\"@@\")+";
  const std::u16string_view texts[] = {u"Dim a As Long @@", u"Dim  As  b As @c", u"x@@y As As z  @@"};
  std::vector<std::vector<Match>> expected;
  for (const auto text : texts) expected.push_back(AllMatches(*Compiled(pattern), text));
  const auto moving = Compiled(pattern);
  for (int round = 0; round < 30; ++round) {
    const auto which = static_cast<std::size_t>(round) % std::size(texts);
    std::vector<Match> found;
    std::thread mover([&] { found = AllMatches(*moving, texts[which]); });
    std::thread other([&] {
      const auto own = Compiled(pattern);
      for (const auto text : texts) AllMatches(*own, text);
    });
    mover.join();
    other.join();
    EXPECT_EQ(found, expected[which]) << "round " << round;
  }
}

TEST(Regex, MatchOffsetPlacesAnEmptyMatch) {
  auto re = Compiled(u"a");
  ASSERT_TRUE(re->FindFirst(u"aaaa"));
  re->MatchOffset(2);
  EXPECT_EQ(re->MatchLength(), 0);
  ASSERT_TRUE(re->FindNext());
  EXPECT_EQ(re->MatchOffset(), 3);
  EXPECT_EQ(ErrorOf([&] { re->MatchOffset(5); }), u"rxRegex: index out of bounds");
  EXPECT_EQ(ErrorOf([&] { re->MatchOffset(0); }), u"rxRegex: index out of bounds");
}

TEST(Regex, TextSetPlacesAnEmptyMatchAtTheStartAndNeverRaises) {
  auto re = Compiled(u"b");
  re->Text(u"abc");
  EXPECT_EQ(re->MatchOffset(), 1);
  EXPECT_EQ(re->MatchLength(), 0);
  ASSERT_TRUE(re->FindNext());
  EXPECT_EQ(re->MatchOffset(), 2);
  re->Text(u"");
  EXPECT_EQ(re->MatchOffset(), 0);
  EXPECT_FALSE(re->Substitute(u"x"));
  auto fresh = NewRegex();
  EXPECT_NO_THROW(fresh->Text(u"xyz"));
  EXPECT_TRUE(fresh->Substitute(u">"));
  EXPECT_EQ(fresh->Text(), u">xyz");
}

TEST(Regex, SettingsApplyToPatternsCompiledAfterwards) {
  auto re = NewRegex();
  re->Pattern(u"a$");
  re->EOLmatchesEnd(false);
  EXPECT_TRUE(re->FindFirst(u"a"));
  re->Pattern(u"a$");
  EXPECT_FALSE(re->FindFirst(u"a"));
  re->BOLmatchesBeg(false);
  re->Pattern(u"^b");
  EXPECT_FALSE(re->FindFirst(u"b"));
  re->Newline(u"\n");
  re->Pattern(u"^b");
  EXPECT_TRUE(re->FindFirst(u"a\nb"));
  EXPECT_EQ(re->MatchOffset(), 3);
}

TEST(Regex, ErrorsAndStates) {
  auto re = NewRegex();
  EXPECT_EQ(ErrorOf([&] { re->FindFirst(u"a"); }), u"rxRegex: empty regex pattern");
  EXPECT_EQ(re->Text(), u"a");
  EXPECT_EQ(ErrorOf([&] { re->FindImmediate(u"b"); }), u"rxRegex: empty regex pattern");
  EXPECT_EQ(re->Text(), u"a");
  EXPECT_EQ(ErrorOf([&] { re->FindString(u"b"); }), u"rxRegex: empty regex pattern");
  EXPECT_FALSE(re->FindNext());
  EXPECT_EQ(ErrorOf([&] { re->Newline(u" "); }), u"rxRegex: Newline may only be vbCr,vbLf or VbCrLf");
  EXPECT_EQ(re->Newline(), u"\r\n");

  re->Pattern(u"a");
  EXPECT_EQ(ErrorOf([&] { re->Pattern(u"a**"); }),
            u"rxCompiler: postfix operator has invalid operand");
  EXPECT_EQ(re->Pattern(), u"");
  EXPECT_EQ(ErrorOf([&] { re->FindFirst(u"a"); }), u"rxRegex: empty regex pattern");
  re->Pattern(u"a");
  ASSERT_TRUE(re->FindFirst(u"a"));
  re->Pattern(u"a");
  EXPECT_EQ(re->MatchOffset(), 0) << "setting the pattern discards the match";
  re->Pattern(u"");
  EXPECT_EQ(ErrorOf([&] { re->FindFirst(u"a"); }), u"rxRegex: empty regex pattern");
}

TEST(Regex, LongSubjectsAndDeepBacktrackingStayWithinLimits) {
  auto re = Compiled(u"[a-z]+;");
  const std::u16string subject = std::u16string(100000, u'x') + u";";
  ASSERT_TRUE(re->FindFirst(subject));
  EXPECT_EQ(re->MatchLength(), 100001);
}

}  // namespace
}  // namespace duvidiv
