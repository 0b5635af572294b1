// The source patterns give the same matches and replacements with the
// engine's fast paths as with its plain algorithm, over varied source text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/text.h"
#include "duvidiv/duvidiv.h"
#include "source/pattern_texts.h"

namespace duzadediv6 {
namespace {

// The plain algorithm is slow under the sanitizers; the fuzzers cover more there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 40;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// When GCC defines __SANITIZE_ADDRESS__, or Clang reports address_sanitizer through __has_feature,
// only 40 rounds run.
constexpr int kRounds = 40;
#else
constexpr int kRounds = 300;
#endif
#else
// A compiler with neither macro nor __has_feature runs the full 300 rounds.
constexpr int kRounds = 300;
#endif

// Pieces of Visual Basic source, some odd on purpose.
const std::vector<std::u16string> kPieces = {
    u"'** Adds two numbers.", u"'* @param a the first @@ one", u"'* @returns the sum", u"'*",
    u"' plain comment", u"'***   Title  ", u"  '** indented block", u"'* @author Tools group",
    u"'* @describe Long text", u"'* @revised 2000-11-02 first", u"'* @note not thread safe",
    u"Option Explicit", u"Implements IThing", u"x: Implements Lib.IOther 'c",
    u"Private Const A = 1 ' one", u"Public  Const B = 2", u"Const C As My_Type = \"x:y\" & \"z\"",
    u"Const D = 1 + _", u"    2", u"Global Const E=5",
    u"Dim a As Long, b As String", u"Private mX As Long, mY As Long ' note",
    u"Public WithEvents Btn As Widget", u"Dim c As New Collection: Dim d",
    u"Private Declare Function Beep Lib \"kernel32\" (ByVal a As Long) As Long",
    u"Public Declare Sub Sleep Lib \"kernel32\" Alias \"SleepA\" (ByVal ms As Long) ' wait",
    u"Declare Function F Lib \"x\" _", u"    (ByVal a As Long) As Long",
    u"Public Sub Run(ByVal a As Long, _", u"    ByRef b As String)", u"End Sub",
    u"Private Function Calc() As Long", u"End Function", u"Public Static Sub Tick()",
    u"Friend Property Get Name() As String", u"Sub Main()", u"    x = x + 1 ' add",
    u"Gr\u00f6\u00dfe der Datei @@ und \u20ac", u"", u"   ", u"\t_  ", u"a \t b",
    u"@@@", u"\"quoted \"\" text\"",
};

// Builds one subject of 1 to 40 lines (rng() % 40 gives 0 to 39, plus 1) drawn from kPieces. About
// one line in 25 gets a run of 40 to 119 copies of one of the six characters "xy _'@". Line
// endings are a lone LF or a lone CR one time in 20 each, and CRLF otherwise.
std::u16string RandomSource(std::mt19937& rng) {
  std::u16string text;
  const int lines = 1 + static_cast<int>(rng() % 40);
  for (int i = 0; i < lines; ++i) {
    text += kPieces[rng() % kPieces.size()];
    if (rng() % 25 == 0) text += std::u16string(40 + rng() % 80, u"xy _'@"[rng() % 6]);
    switch (rng() % 20) {
      case 0: text += u"\n"; break;
      case 1: text += u"\r"; break;
      default: text += u"\r\n"; break;
    }
  }
  // One subject in three is cut to a length from 0 to size − 1. The cut is always shorter and may
  // split a CRLF or leave the text empty.
  if (rng() % 3 == 0 && !text.empty()) text.resize(rng() % text.size());
  return text;
}

// Every match, then the text after replacing every match, for one pattern.
std::vector<std::int32_t> Results(duvidiv::rxRegex& re, std::u16string_view subject,
                                  std::u16string_view replacement, std::u16string& replaced) {
  // Match offsets and lengths go into one flat vector as pairs. Both regexes must agree on
  // position as well as on count.
  std::vector<std::int32_t> found;
  for (bool ok = re.FindFirst(subject); ok; ok = re.FindNext()) {
    found.push_back(re.MatchOffset());
    found.push_back(re.MatchLength());
  }
  // A second search from the start applies each replacement.
  for (bool ok = re.FindFirst(subject); ok; ok = re.FindNext()) {
    if (re.MatchLength() == 0) break;  // the utilities' patterns never match empty text
    re.Substitute(replacement);
  }
  replaced = re.Text();
  return found;
}

// Every source pattern is compiled twice: once with the global fast-path switch on and once with
// it off. The test relies on each regex keeping the mode it was compiled under, since all matching
// happens after the switch is turned back on.
TEST(FastPaths, SourcePatternsAgreeWithThePlainAlgorithm) {
  std::vector<std::shared_ptr<duvidiv::rxRegex>> fast, plain;
  for (bool enabled : {true, false}) {
    duvidiv::UseFastPaths(enabled);
    for (const auto& p : kSourcePatterns) {
      auto re = duvidiv::NewRegex();
      re->Pattern(p.text);
      (enabled ? fast : plain).push_back(re);
    }
  }
  // Leaves the global switch on for later tests in the same process.
  duvidiv::UseFastPaths(true);

  // A fixed seed draws the same subjects on every run, so a failure repeats.
  std::mt19937 rng(20261212);
  for (int round = 0; round < kRounds; ++round) {
    const std::u16string subject = RandomSource(rng);
    for (std::size_t i = 0; i < kSourcePatterns.size(); ++i) {
      std::u16string fastText, plainText;
      // Even rounds replace with "<>", which changes the length, while odd rounds delete every
      // match. Both ways the replaced texts must agree.
      const auto replacement = round % 2 ? u"" : u"<>";
      const auto fastFound = Results(*fast[i], subject, replacement, fastText);
      const auto plainFound = Results(*plain[i], subject, replacement, plainText);
      // ASSERT stops at the first disagreement and names the pattern and subject, so one bad
      // pattern does not flood the output.
      ASSERT_EQ(fastFound, plainFound) << common::toUtf8(kSourcePatterns[i].name) << " on "
                                       << common::toUtf8(subject);
      ASSERT_EQ(fastText, plainText) << common::toUtf8(kSourcePatterns[i].name);
    }
  }
}

}  // namespace
}  // namespace duzadediv6
