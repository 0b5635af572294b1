// The pattern set's lifecycle and the text utilities.
#include <algorithm>
#include <array>
#include <memory>
#include <random>

#include "duvidiv/objects.h"
#include "pattern_search.h"
#include "source/qm_header_def.h"
#include "source/qm_proc_def.h"
#include "source_test_support.h"

namespace duzadediv6 {
namespace {

using testing::Lines;
using testing::PatternSetTest;
using testing::Utf8;

using QmGlobalsTest = PatternSetTest;

using Utility = std::u16string (*)(std::u16string_view);

// Each case carries its utility's name so that a failure reports which utility failed and on what
// input. Worked examples from the table: "@@@" gives "@@", because the first pair becomes one "@"
// and the lone third "@" is kept. "' a * b" gives "a * b", because only the leading marker goes
// and an inner "*" stays.
TEST_F(QmGlobalsTest, TextUtilities) {
  // One row of the table: the utility's name for the failure message, the function itself, its
  // input and the result it must give.
  struct Case {
    const char* utility;
    Utility apply;
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {"CleanComment", CleanComment,
       Lines({u"'** Adds two numbers.", u"'* @param a first number", u"'*"}),
       u"Adds two numbers. @param a first number"},
      {"CleanComment", CleanComment, u"'***   Title", u"Title"},
      {"CleanComment", CleanComment, Lines({u"'** one", u"'", u"'* two"}), u"one two"},
      {"CleanComment", CleanComment, Lines({u"  '** a * b  ", u"\t'*\ttwo\t"}), u"a * b two"},
      {"CleanComment", CleanComment, u"' a * b", u"a * b"},
      {"CleanComment", CleanComment, u"", u""},
      {"TrimBlanks", TrimBlanks, u"  a b  ", u"a b"},
      {"TrimBlanks", TrimBlanks, u" \t \t", u""},
      {"TrimBlanks", TrimBlanks, u"a", u"a"},
      {"TrimBlanks", TrimBlanks, u"\ta\t", u"a"},
      {"TrimBlanks", TrimBlanks, u"", u""},
      {"StripTag", StripTag, u"@note  first draft ", u"first draft"},
      {"StripTag", StripTag, u"@param x see @@home", u"x see @@home"},
      {"StripTag", StripTag, u" no tag ", u"no tag"},
      {"JoinLines", JoinLines, Lines({u"a", u"", u"b"}), u"a b"},
      {"JoinLines", JoinLines, u"a \r\n\t b\nc\rd", u"a b c d"},
      {"JoinLines", JoinLines, u"one line", u"one line"},
      {"JoinContinuations", JoinContinuations, u"1 + _\r\n    2", u"1 + 2"},
      {"JoinContinuations", JoinContinuations, u"My_Type _x", u"My_Type _x"},
      {"UnescapeAt", UnescapeAt, u"price @@ 5", u"price @ 5"},
      {"UnescapeAt", UnescapeAt, u"@@@@", u"@@"},
      {"UnescapeAt", UnescapeAt, u"@@@", u"@@"},
      {"UnescapeAt", UnescapeAt, u"a@b", u"a@b"},
      {"StripQuotes", StripQuotes, u"\"kernel32\"", u"kernel32"},
      {"StripQuotes", StripQuotes, u"\"", u""},
      {"StripQuotes", StripQuotes, u"plain", u"plain"},
      {"StripQuotes", StripQuotes, u"\"open", u"open"},
      {"StripQuotes", StripQuotes, u"", u""},
  };
  // The input is converted with Utf8 only for the message, so non-ASCII input still prints
  // readably.
  for (const auto& c : cases)
    EXPECT_EQ(c.apply(c.text), c.expected) << c.utility << " of " << Utf8(c.text);
}

// The utilities as their patterns define them, through the pattern objects.
std::u16string TrimmedByPattern(std::u16string_view text) {
  // Removes at most the first two matches of the trim pattern and returns the edited text. For "
  // a b  " that leaves "a b", the same as TrimBlanks gives in the table above.
  const auto regex = Regex(Rx::TrimRx);
  // With no match at all, the input comes back as it is and the object's text is never read.
  if (!regex->FindFirst(text)) return std::u16string(text);
  regex->Substitute(u"");
  // A second match is looked for only after the first one has been replaced.
  if (regex->FindNext()) regex->Substitute(u"");
  return regex->Text();
}
std::u16string CleanedByPattern(std::u16string_view text) {
  // The comment markers go first, then each line break becomes a blank, and the ends are trimmed
  // last.
  return TrimmedByPattern(
      ReplaceAll(Rx::LineBreakRx, ReplaceAll(Rx::CommentMarkerRx, text, u""), u" "));
}
std::u16string TagStrippedByPattern(std::u16string_view text) {
  // RemoveFirst drops only the first tag word, and the rest is then trimmed. "@note  first draft "
  // gives "first draft", while text with no tag word is only trimmed.
  return TrimmedByPattern(RemoveFirst(Rx::TagWordRx, text).rest);
}
std::u16string ScopeByPattern(std::u16string_view definition) {
  // Two steps: the scope word is looked for only inside the leading part that the first pattern
  // found. If either step finds nothing, the result is empty.
  const auto lead = FirstMatch(Rx::ScopeLeadRx, definition);
  return lead ? FirstMatch(Rx::ScopeWordRx, *lead).value_or(u"") : u"";
}

// Texts of the characters that the utilities' patterns tell apart, line
// breaks of every kind and characters beyond ASCII among them.
std::u16string RandomText(std::mt19937& rng) {
  // The NUL piece is given an explicit length of one, since a string_view built from the bare
  // pointer would stop at the NUL and be empty.
  static const std::u16string_view kPieces[] = {
      u" ", u"\t", u"  ", u"\r\n", u"\r", u"\n", u"'", u"'**", u"'*", u"*", u"@", u"@@",
      u"@param", u"_", u"_\r\n", u"a", u"word", u"\u00e9", u"\u20ac", u"\U0001F600", u"\"",
      u"@describe", u"@DESCRIBE", u"@returns", u"@author", u"@note", u"@notes", u"@revised",
      u"@copyright", u"@paramx", u"Public", u"Private", u"Dim", u"Friend", u"Sub", u"public",
      u"WithEvents", u"withevents", u"As", u"New", u"As New ", u":", u"x As Long",
      u"Const", u"Global ", u"Public ", u"Private Const ", u"=", u" = ", u"As9", u"Bas",
      std::u16string_view(u"\0", 1), u"\x01",
  };
  std::u16string text;
  // From 0 to 23 pieces, so the empty text is among the inputs too.
  const auto pieces = rng() % 24;
  for (std::uint32_t i = 0; i < pieces; ++i) text += kPieces[rng() % std::size(kPieces)];
  return text;
}

// Each utility must give exactly what its pattern-based definition gives on 20000 random texts.
// ASSERT stops at the first text where they differ, so only that text is reported.
TEST_F(QmGlobalsTest, TextUtilitiesGiveWhatTheirPatternsGive) {
  struct {
    const char* name;
    Utility apply;
    Utility byPattern;
  } utilities[] = {
      {"CleanComment", CleanComment, CleanedByPattern},
      {"TrimBlanks", TrimBlanks, TrimmedByPattern},
      {"StripTag", StripTag, TagStrippedByPattern},
      {"JoinLines", JoinLines,
       [](std::u16string_view t) { return ReplaceAll(Rx::LineBreakRx, t, u" "); }},
      {"JoinContinuations", JoinContinuations,
       [](std::u16string_view t) { return ReplaceAll(Rx::LineJoinRx, t, u" "); }},
      {"UnescapeAt", UnescapeAt,
       [](std::u16string_view t) { return ReplaceAll(Rx::EscapedAtRx, t, u"@"); }},
      {"LeadingScope", LeadingScope, ScopeByPattern},
  };
  // A fixed seed makes every run draw the same texts, so a reported failure can be replayed.
  std::mt19937 rng(20261213);
  for (int round = 0; round < 20000; ++round) {
    const auto text = RandomText(rng);
    for (const auto& u : utilities)
      ASSERT_EQ(u.apply(text), u.byPattern(text)) << u.name << " of " << Utf8(text);
  }
}

// Lines that may open, continue or close a comment block, or interrupt one,
// ended by CR LF mostly.
std::u16string RandomLines(std::mt19937& rng) {
  // An "x " lead puts text before the marker, so that line does not start with a comment.
  static const std::u16string_view kLeads[] = {u"", u" ", u"\t ", u"x "};
  static const std::u16string_view kMarkers[] = {u"'**", u"'*", u"'", u"'***", u"", u"Sub"};
  // Three of the six ends are CR LF, which makes it the most common end. An empty end runs the
  // line into the next one.
  static const std::u16string_view kEnds[] = {u"\r\n", u"\r\n", u"\r\n", u"\r", u"\n", u""};
  std::u16string text;
  // From 0 to 7 lines per text.
  const auto lines = rng() % 8;
  for (std::uint32_t i = 0; i < lines; ++i) {
    text += kLeads[rng() % std::size(kLeads)];
    text += kMarkers[rng() % std::size(kMarkers)];
    if (rng() % 2) text += u" text ' * ";
    text += kEnds[rng() % std::size(kEnds)];
  }
  return text;
}

// Lines of declarations: keywords, blanks and items with and without
// WithEvents and As clauses between commas, and here and there what ends a
// word or a statement.
std::u16string RandomDeclarations(std::mt19937& rng) {
  // Besides keywords, the pieces include a line continuation, unclosed and empty quotes, and
  // "DimX", which only starts like a keyword.
  static const std::u16string_view kPieces[] = {
      u"Dim ", u"Public ", u"Private\t", u"Global ", u"Dim", u"Private", u" ", u"\t", u",",
      u" , ", u":", u"'", u"x", u"ab", u"x'y", u"WithEvents ", u"WithEvents", u"As", u" As ",
      u"As ", u"New ", u"New", u"Long", u"Const", u"DimX", u"\r\n", u"\r", u"\n", u"=",
      u" = ", u"\"a\"", u"\"", u"\"\"", u" _\r\n", u"Const X As Long = 1",
      std::u16string_view(u"\0", 1)};
  std::u16string text;
  const auto pieces = rng() % 24;
  for (std::uint32_t i = 0; i < pieces; ++i) text += kPieces[rng() % std::size(kPieces)];
  return text;
}

// Declare statements with and without documentation blocks, continued
// lines, quoted texts with and without their closing quote, and the words
// around them: lines of a few pieces each, mostly ended by CR LF.
std::u16string RandomDeclareLines(std::mt19937& rng) {
  static const std::u16string_view kLeads[] = {
      u"", u"", u" ", u"\t", u"'** doc ", u"'**", u"'* @param a ", u"'*", u" '* ", u"' plain ",
      u"'", u"Public ", u"Private", u"x ", u"Declare Sub ", u"Private Declare Function ",
      u"  Public Declare Sub f Lib "};
  static const std::u16string_view kPieces[] = {
      u"Declare ", u"Declare", u"Public ", u"Private ", u"Function", u"Sub ", u" Sub", u"x",
      u" Lib ", u"Lib", u" Alias ", u"\"k32\"", u"\"", u"\"\"", u"(ByVal a As Long)", u"_",
      u":", u" ", u"\t", u"'", u"*", u"PD", std::u16string_view(u"\0", 1)};
  // Three of the seven ends are CR LF. The " _\r\n" end continues a statement on the next line.
  static const std::u16string_view kEnds[] = {u"\r\n", u"\r\n", u"\r\n", u" _\r\n", u"\r", u"\n", u""};
  std::u16string text;
  const auto lines = rng() % 7;
  for (std::uint32_t i = 0; i < lines; ++i) {
    // Half the time the first line opens a documentation block, so a Declare that follows often
    // has one.
    text += i == 0 && rng() % 2 ? u"'** doc" : kLeads[rng() % std::size(kLeads)];
    const auto pieces = rng() % 6;
    for (std::uint32_t j = 0; j < pieces; ++j) text += kPieces[rng() % std::size(kPieces)];
    text += kEnds[rng() % std::size(kEnds)];
  }
  return text;
}

// Every match, where each is, and the text without the first, by the
// object alone.
struct ObjectMatches {
  // The match texts in the order the object finds them.
  std::vector<std::u16string> matches;
  // Zero-based start of the first match; empty when there is no match.
  std::optional<std::size_t> firstStart;
  // The text after the object replaced its first match with nothing, or the unchanged input when
  // nothing matched.
  std::u16string withoutFirst;
};
ObjectMatches ByObject(Rx rx, std::u16string_view text) {
  ObjectMatches found;
  const auto regex = Regex(rx);
  for (bool ok = regex->FindFirst(text); ok; ok = regex->FindNext()) {
    // MatchOffset counts from one, so one is subtracted to compare it with FirstSpan's zero-based
    // start.
    if (!found.firstStart) found.firstStart = static_cast<std::size_t>(regex->MatchOffset() - 1);
    found.matches.push_back(regex->MatchString());
  }
  // The search is run again from the start because the loop left the object past the last match.
  // Only the first match is then replaced.
  if (regex->FindFirst(text)) regex->Substitute(u"");
  found.withoutFirst = regex->Text();
  return found;
}

// The patterns worked out without their objects find what the objects find,
// in texts of all kinds: random pieces with and without line breaks, and
// lines that open, continue, close or interrupt comment blocks.
TEST_F(QmGlobalsTest, PatternsWorkedOutDirectlyFindWhatTheirObjectsFind) {
  // The 25 patterns whose direct working-out is compared with the objects.
  const Rx patterns[] = {Rx::ShortDescRx,    Rx::DescribeTagRx, Rx::ParamTagRx,
                         Rx::AuthorTagRx,    Rx::CopyrightTagRx, Rx::NoteTagRx,
                         Rx::RevisedTagRx,   Rx::ReturnsTagRx,  Rx::FirstWordRx,
                         Rx::WithEventsRx,   Rx::VarNameRx,     Rx::AsClauseRx,
                         Rx::CommentBlockRx, Rx::WordRx,        Rx::AsTypeRx,
                         Rx::ConstHeadRx,    Rx::LastWordRx,    Rx::ValueLeadRx,
                         Rx::VarDeclRx,      Rx::VarItemRx,     Rx::DeclareRx,
                         Rx::DeclareBlockRx, Rx::DeclareNameRx, Rx::ConstDeclRx,
                         Rx::VarScopeRx};
  std::mt19937 rng(1213);
  int blocks = 0;
  int declarations = 0;
  int declares = 0;
  for (int round = 0; round < 50000; ++round) {
    // The round number picks the generator. For example, round 7 gives 7 % 5 = 2 and so
    // RandomLines; remainders 0 and 1 use RandomText.
    auto text = round % 5 == 4   ? RandomDeclareLines(rng)
                : round % 5 == 3 ? RandomDeclarations(rng)
                : round % 5 == 2 ? RandomLines(rng)
                                 : RandomText(rng);
    // In one round in five, all CR and LF characters are removed, so single-line texts are covered
    // too.
    if (round % 5 == 0) std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    for (const Rx rx : patterns) {
      // The pattern's name comes from the pattern table, indexed by the enum value, for the
      // failure messages.
      const auto name = Utf8(kSourcePatterns[static_cast<std::size_t>(rx)].name);
      const auto object = ByObject(rx, text);
      std::vector<std::u16string> found;
      // The direct matches must agree in number, order and text with those of the object.
      ForEachMatch(rx, text, [&](const std::u16string& match) { found.push_back(match); });
      ASSERT_EQ(found, object.matches) << name << " in " << Utf8(text);
      const auto span = FirstSpan(rx, text);
      ASSERT_EQ(span ? std::optional(span->start) : std::nullopt, object.firstStart) << name;
      ASSERT_EQ(RemoveFirst(rx, text).rest, object.withoutFirst) << name << " in " << Utf8(text);
      // These counters show that the generators really produce the cases the patterns are meant
      // for; the thresholds are checked after the loop.
      blocks += rx == Rx::CommentBlockRx && span;
      declarations += rx == Rx::VarDeclRx ? static_cast<int>(found.size()) : 0;
      // Only Declare matches that begin with a "'**" block count, that is, documented Declares.
      if (rx == Rx::DeclareBlockRx)
        declares += std::count_if(found.begin(), found.end(),
                                  [](const auto& m) { return m.starts_with(u"'**"); });
    }
  }
  // The texts do hold comment blocks, declarations and documented Declare
  // statements.
  EXPECT_GT(blocks, 500);
  // Summed over every VarDeclRx match in all rounds.
  EXPECT_GT(declarations, 5000);
  EXPECT_GT(declares, 150);
}

// After the release, exactly the fifteen listed patterns stay compiled. A utility that needs only
// kept patterns still works, one that needs a released pattern fails with kObjectNotSet, and
// compiling restores all of them.
TEST_F(QmGlobalsTest, ReleaseKeepsTheFifteenThatPageWritingUses) {
  const std::array kept = {Rx::RevisedTagRx,  Rx::ReturnsTagRx, Rx::ScopeLeadRx,    Rx::ScopeWordRx,
                           Rx::VarDeclRx,     Rx::VarItemRx,    Rx::VarScopeRx,     Rx::VarNameRx,
                           Rx::AsClauseRx,    Rx::WithEventsRx, Rx::DeclareBlockRx, Rx::DeclareRx,
                           Rx::DeclareNameRx, Rx::QuotedRx,     Rx::EscapedAtRx};
  // The check below runs over the whole pattern table, so a pattern wrongly kept shows up as well
  // as one wrongly dropped.
  ReleasePatterns();
  int compiled = 0;
  for (std::size_t i = 0; i < kPatternCount; ++i) {
    const auto rx = static_cast<Rx>(i);
    const bool shouldStay = std::find(kept.begin(), kept.end(), rx) != kept.end();
    EXPECT_EQ(IsCompiled(rx), shouldStay) << Utf8(kSourcePatterns[i].name);
    compiled += IsCompiled(rx);
  }
  EXPECT_EQ(compiled, 15);
  // UnescapeAt needs only EscapedAtRx, which is among those kept, so it still works after the
  // release.
  EXPECT_EQ(UnescapeAt(u"a@@b"), u"a@b");

  std::u16string source;
  // TrimBlanks needs the trim pattern, which was released, so it raises the object-not-set error
  // with kErrorSource as its source.
  EXPECT_EQ(testing::ErrorNumber([] { TrimBlanks(u" a "); }, &source), common::vb::kObjectNotSet);
  EXPECT_EQ(source, kErrorSource);

  // Compiling after the release brings back every pattern, and TrimBlanks works again.
  CompilePatterns();
  for (std::size_t i = 0; i < kPatternCount; ++i) EXPECT_TRUE(IsCompiled(static_cast<Rx>(i)));
  EXPECT_EQ(TrimBlanks(u" a "), u"a");
}

// Compiling a second time hands out a new object for the pattern, with the same pattern text and
// the same results.
TEST_F(QmGlobalsTest, CompilingAgainReplacesTheObjectsAndChangesNoResult) {
  // Holding the old object keeps it alive, so the new one cannot take over its address and the
  // inequality check below stays meaningful.
  const auto before = Regex(Rx::ShortDescRx);
  CompilePatterns();
  EXPECT_NE(Regex(Rx::ShortDescRx), before);
  EXPECT_EQ(Regex(Rx::ShortDescRx)->Pattern(), PatternText(Rx::ShortDescRx));
  EXPECT_EQ(CleanComment(Lines({u"'** a", u"'*"})), u"a");
}

// Each pattern object must answer the rxRegex interface query with success (0) and with its own
// pointer.
TEST_F(QmGlobalsTest, ThePatternObjectsComeFromTheLibrarysEntryPoint) {
  // Only objects handed out by DuvidivCreateObject are known to its reference count.
  for (std::size_t i = 0; i < kPatternCount; ++i) {
    void* object = Regex(static_cast<Rx>(i)).get();
    void* again = nullptr;
    ASSERT_EQ(DuvidivQueryInterface(object, &duvidiv::IID_rxRegex, &again), 0);
    EXPECT_EQ(again, object);
    // This release pairs with the successful query above.
    DuvidivRelease(again);
  }
}

// Reading a header and a procedure must reuse the compiled pattern objects rather than replace
// them.
TEST_F(QmGlobalsTest, RecordsReuseTheCompiledObjects) {
  // Shared pointers to every object, taken before any record is read.
  std::array<std::shared_ptr<duvidiv::rxRegex>, kPatternCount> objects;
  for (std::size_t i = 0; i < kPatternCount; ++i) objects[i] = Regex(static_cast<Rx>(i));

  QmHeaderDef header;
  header.Definition(Lines({u"'** Header.", u"'* @author me", u"Implements IThing",
                           u"Public Const Max As Long = 10", u"Dim WithEvents w As Widget",
                           u"'** Beeps.", u"'* @param ms how long",
                           u"Private Declare Sub Beep Lib \"k32\" (ByVal ms As Long)"}));
  QmProcDef proc;
  proc.ProcDefinition(u"Public Function Max(a, b)");
  proc.Comments(Lines({u"'** Larger.", u"'* @param a first", u"'* @returns the larger"}));
  // These checks make sure the parsing really ran, through both the Declare pattern and the
  // parameter pattern, before the objects are compared.
  ASSERT_EQ(header.HDeclares().count(), 1);
  ASSERT_EQ(proc.ParamCount(), 1);

  for (std::size_t i = 0; i < kPatternCount; ++i) {
    const auto rx = static_cast<Rx>(i);
    EXPECT_EQ(Regex(rx), objects[i]) << Utf8(kSourcePatterns[i].name);
    EXPECT_EQ(Regex(rx)->Pattern(), PatternText(rx)) << Utf8(kSourcePatterns[i].name);
  }
}

}  // namespace
}  // namespace duzadediv6
