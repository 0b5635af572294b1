// Times the source-analysis records on large and odd texts: a long
// declarations section, a long comment block, one very long line, bytes above
// 127 and lone line ends. Each case runs at growing sizes up to its target
// size; a case whose run takes longer than the budget stops there, and its
// time at the target size is estimated from the growth between its last two
// sizes.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "source/qm_const_def.h"
#include "source/qm_extern_def.h"
#include "source/qm_globals.h"
#include "source/qm_header_def.h"
#include "source/qm_proc_def.h"
#include "source/qm_var_def.h"

namespace duzadediv6 {
namespace {

using Text = std::u16string;

Text Repeat(std::u16string_view piece, int times) {
  Text text;
  // Reserves the whole length up front, so appending never reallocates; a 5-unit piece repeated
  // 20000 times reserves 100000 units.
  text.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

Text Number(int n) { return common::toText(n); }

// A declarations section of `lines` lines in the shapes a real module has.
Text Declarations(int lines, std::u16string_view newline) {
  // Starts with six fixed lines, then appends 13-line blocks until the list holds at least `lines`
  // lines; for 50000 that is 3846 blocks, 50004 lines, trimmed to 50000.
  std::vector<Text> all = {u"Option Explicit",
                           u"'** Keeps the open documents.",
                           u"'*  @author Tools group",
                           u"'*  @revised 2000-11-02 first release",
                           u"'*",
                           u"Implements IDocuments"};
  for (int i = 0; static_cast<int>(all.size()) < lines; ++i) {
    const Text n = Number(i);
    for (Text& line : std::vector<Text>{
             u"Private Const MAX_" + n + u" As Long = " + n + u" ' upper bound",
             u"Public Const NAME_" + n + u" = \"Doc " + n + u"\"",
             u"Dim a" + n + u" As Long, b" + n + u" As String, c" + n,
             u"Private WithEvents w" + n + u" As Widget",
             u"' plain comment line " + n + u" with some words in it",
             u"'** Sleeps " + n + u".",
             u"'* @param ms how long",
             u"Private Declare Sub Sleep" + n +
                 u" Lib \"kernel32\" Alias \"Sleep\" (ByVal ms As Long)",
             u"Private Type Rec" + n,
             u"    x As Long",
             u"End Type",
             u"",
         })
      all.push_back(std::move(line));
  }
  // The cut can fall inside a block, for example after "Private Type" without its "End Type";
  // below six lines it trims the fixed opening lines instead.
  all.resize(static_cast<std::size_t>(lines));
  Text text;
  // Every line, the last one included, ends with the given newline.
  for (const Text& line : all) {
    text += line;
    text += newline;
  }
  return text;
}

// A documentation block of `lines` lines; open when no line after the first
// begins with "'*".
Text CommentBlock(int lines, bool closed) {
  // Every line, the last one too, ends with CRLF, so text a caller appends (such as "Dim a")
  // starts on a line of its own.
  Text text = u"'** Short description of the procedure.\r\n";
  for (int i = 1; i < lines; ++i)
    text += closed ? u"'*  @param p" + Number(i) + u" the value of parameter " + Number(i) + u"\r\n"
                   : u"'   plain comment line " + Number(i) + u" with some words\r\n";
  return text;
}

// The length is chars rounded down to a multiple of five: 100000 gives 20000 copies of "word ",
// ending in a blank.
Text Words(int chars) { return Repeat(u"word ", chars / 5); }

struct Case {
  const char* name;
  const char* unit;
  // The largest size Measure runs; run receives the current size.
  int target;
  std::function<void(int)> run;
};

std::vector<Case> Cases() {
  // Each call builds a fresh record, so every timed run parses into an empty object, and building
  // the input text falls inside the timing too.
  auto header = [](Text text) {
    QmHeaderDef h;
    h.Definition(text);
  };
  auto procComments = [](Text text) {
    QmProcDef p;
    p.Comments(text);
  };
  return {
      {"empty texts", "runs", 1,
       [](int) {
         // With target 1 and the size ignored, Measure times a single call of each parse entry
         // point on an empty text.
         QmHeaderDef h;
         h.Definition(u"");
         QmProcDef p;
         p.Comments(u"");
         p.ProcDefinition(u"");
         QmConstDef c;
         c.Definition(u"");
         QmVarDef v;
         v.Definition(u"");
         QmExternDef e;
         e.CommentsAndProcDef(u"");
         QmParmDef m;
         m.Definition(u"");
       }},
      {"declarations section", "lines", 50000, [=](int n) { header(Declarations(n, u"\r\n")); }},
      {"declarations, lone CR", "lines", 50000, [=](int n) { header(Declarations(n, u"\r")); }},
      {"declarations, lone LF", "lines", 50000, [=](int n) { header(Declarations(n, u"\n")); }},
      {"declarations, bytes above 127", "lines", 50000,
       [=](int n) {
         // Swaps 'o' for U+00F6 and 'e' for U+00E9 in place, keeping the length, so only the code
         // units above 127 differ from the CRLF case.
         Text text = Declarations(n, u"\r\n");
         for (auto& c : text)
           if (c == u'o')
             c = u'\u00f6';
           else if (c == u'e')
             c = u'\u00e9';
         header(text);
       }},
      {"comment block, procedure", "lines", 5000,
       [=](int n) { procComments(CommentBlock(n, true)); }},
      {"open comment block, procedure", "lines", 5000,
       [=](int n) { procComments(CommentBlock(n, false)); }},
      {"comment block, header", "lines", 5000,
       [=](int n) { header(CommentBlock(n, true) + u"Dim a"); }},
      {"open comment block, header", "lines", 5000,
       [=](int n) { header(CommentBlock(n, false) + u"Dim a"); }},
      {"long line, plain words", "chars", 100000, [=](int n) { header(Words(n)); }},
      {"long line, no blanks", "chars", 100000, [=](int n) { header(Text(n, u'x')); }},
      {"long line, comment", "chars", 100000, [=](int n) { header(u"' " + Words(n)); }},
      {"long line, header block", "chars", 100000,
       [=](int n) { header(u"'** " + Words(n) + u"\r\n'*"); }},
      {"long line, procedure block", "chars", 100000,
       [=](int n) { procComments(u"'** " + Words(n) + u"\r\n'*"); }},
      {"long line, Const value", "chars", 100000,
       [=](int n) { header(u"Const C = \"" + Words(n) + u"\""); }},
      {"long line, Dim of many variables", "chars", 100000,
       [=](int n) { header(u"Dim " + Repeat(u"a As Long, ", n / 11) + u"b"); }},
      {"long line, Dim of one long name", "chars", 100000,
       [=](int n) { header(u"Dim " + Text(n, u'x') + u" As Long"); }},
      {"long line, declaration words in a comment", "chars", 100000,
       [=](int n) { header(u"'" + Repeat(u" Public a, Dim b: Private c", n / 28)); }},
      {"long line, Declare", "chars", 100000,
       [=](int n) {
         // "ByVal a As Long, " is 17 units, so n/17 copies keep the line near n characters; the
         // many-variables and comment cases divide by their 11- and 28-unit pieces the same way.
         header(u"Declare Sub S Lib \"k\" (" + Repeat(u"ByVal a As Long, ", n / 17) + u"b)");
       }},
      {"long line, Declare without Lib", "chars", 100000,
       [=](int n) { header(u"Declare Sub " + Text(n, u'x')); }},
      {"long line, procedure definition", "chars", 100000,
       [](int n) {
         // Timed on its own record because the header helper only calls Definition.
         QmProcDef p;
         p.ProcDefinition(u"Public Sub S(" + Words(n) + u")");
       }},
  };
}

// Uses the steady clock, so clock adjustments during a run do not skew the time.
double Seconds(const std::function<void(int)>& run, int size) {
  const auto start = std::chrono::steady_clock::now();
  run(size);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure(const Case& c, double budget) {
  // Sizes double from 1/64 of the target up to the target.
  int lastSize = 0;
  double lastTime = 0, exponent = 0;
  // Shifting from 6 down to 0 runs target>>6 up to the target, each size about twice the last;
  // 50000 gives 781, 1562, 3125, 6250, 12500, 25000, 50000. Targets below 64 run once, at full
  // size.
  for (int shift = c.target >= 64 ? 6 : 0; shift >= 0; --shift) {
    const int size = c.target >> shift;
    const double time = Seconds(c.run, size);
    // The growth is measured only when the previous run took over 1 ms; otherwise the exponent
    // keeps the value from an earlier pair, or 0. Runs of 0.4 s and then 1.6 s at twice the size
    // give log 4 / log 2 = 2.
    if (lastSize > 0 && lastTime > 0.001)
      exponent = std::log(time / lastTime) / std::log(double(size) / lastSize);
    lastSize = size;
    lastTime = time;
    // The check follows the update, so the size reported is the run that went over budget.
    if (time > budget) break;
  }
  std::printf("%-34s %7d %-5s %9.3f s", c.name, lastSize, c.unit, lastTime);
  if (lastSize < c.target) {
    // Extrapolates as a power law: stopping at 12500 lines after 12 s with exponent 2 estimates 12
    // × 4² = 192 s at 50000.
    const double estimate = lastTime * std::pow(double(c.target) / lastSize, exponent);
    std::printf("   growth n^%.1f, about %.0f s at %d %s", exponent, estimate, c.target, c.unit);
  } else if (lastTime > 0.01) {
    std::printf("   growth n^%.1f", exponent);
  }
  std::printf("\n");
  std::fflush(stdout);
}

int Main(int argc, char** argv) {
  // Seconds per run. atof returns 0 for text that is not a number, which stops every case at its
  // first size that takes any measurable time.
  double budget = 10;
  const char* only = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::printf(
          "usage: source_bench [--budget SECONDS] [--case TEXT]\n"
          "Times the source-analysis records on large and odd texts.\n"
          "  --budget SECONDS  stop growing a case once one run takes longer (default 10)\n"
          "  --case TEXT       run only the cases whose name contains TEXT\n");
      return 0;
    }
    // A flag given as the last argument has no value and falls through to the unknown-argument
    // error.
    if (!std::strcmp(argv[i], "--budget") && i + 1 < argc) {
      budget = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--case") && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "source_bench: unknown argument %s (try --help)\n", argv[i]);
      return 2;
    }
  }
  CompilePatterns();
  std::printf("%-34s %13s %11s\n", "case", "largest run", "time");
  for (const Case& c : Cases())
    if (!only || std::strstr(c.name, only)) Measure(c, budget);
  return 0;
}

}  // namespace
}  // namespace duzadediv6

int main(int argc, char** argv) { return duzadediv6::Main(argc, argv); }
