// Each source pattern by hand in PCRE2 and in std::regex ECMAScript.
//
// How the pattern language maps onto them:
// - Repetitions here are greedy and never give anything back by themselves;
//   a sequence makes one give back by matching it again in a shorter window.
//   PCRE2 gets a possessive quantifier (or an atomic group) wherever giving
//   back cannot change the result, and a plain greedy one where it can
//   (LastWordRx, the variable names before trailing context, the quoted
//   strings and the lines of a comment block). std::regex has neither
//   possessive quantifiers nor atomic groups: plain greedy everywhere, same
//   matches, possibly more backtracking on failed attempts.
// - Of two alternatives the longest match is kept. Where both can match at
//   one place ("_" CR LF against a single "_"), the longer one comes first.
// - "x/y" (trailing context) is a lookahead after x.
// - "$" is "before CR LF or at the end" and "^" is "at the start or after
//   CR LF". std::regex has no lookbehind: "^" there is the multiline caret
//   not followed by LF, which also accepts a position after a lone CR or LF.
// - "." excludes only the CR LF pair; the benchmark sources have no lone CR
//   or LF, so "[^\r\n]" means the same there.
// - A negated class holds the single-byte codes 1 to 255 less its members
//   (accented letters stay in), so every "[^...]" becomes an explicit class
//   of those codes' characters.
#include "equivalents.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "common/codepage.h"
#include "source/pattern_texts.h"

namespace bench {
namespace {

enum class Engine { Pcre2, Ecma };

// The class of the single-byte codes 1 to 255 without the characters listed
// (which may be written with the escapes \t \r \n). PCRE2 searches the
// decoded text, so it gets the character of each code; std::regex searches
// the bytes, whose char is signed: no range may cross from 7F to 80.
std::string NegatedClass(std::string_view listed, Engine engine) {
  std::array<bool, 256> out{};
  out[0] = true;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    char c = listed[i];
    if (c == '\\' && i + 1 < listed.size()) {
      const char e = listed[++i];
      c = e == 't' ? '\t' : e == 'r' ? '\r' : e == 'n' ? '\n' : e;
    }
    out[static_cast<unsigned char>(c)] = true;
  }
  std::vector<unsigned> members;
  for (unsigned code = 1; code < 256; ++code) {
    if (out[code]) continue;
    members.push_back(engine == Engine::Pcre2
                          ? unsigned(common::activeCodePage().toChar(std::uint8_t(code)))
                          : code);
  }
  std::sort(members.begin(), members.end());
  auto spell = [&](unsigned c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, engine == Engine::Pcre2 ? "\\x{%x}" : "\\x%02x", c);
    return std::string(buf);
  };
  std::string cls = "[";
  for (std::size_t i = 0; i < members.size();) {
    std::size_t j = i;
    while (j + 1 < members.size() && members[j + 1] == members[j] + 1 &&
           !(engine == Engine::Ecma && members[j + 1] == 0x80))
      ++j;
    cls += spell(members[i]);
    if (j > i) cls += "-" + spell(members[j]);
    i = j + 1;
  }
  return cls + "]";
}

// Replaces <BOL>, <EOL>, <DOT> and <N:listed> by the engine's spelling.
std::string Expand(std::string_view pattern, Engine engine) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    auto starts = [&](std::string_view s) { return pattern.substr(i, s.size()) == s; };
    if (starts("<BOL>")) {
      out += engine == Engine::Pcre2 ? R"((?:^|(?<=\r\n)))" : R"((?:^(?!\n)))";
      i += 5;
    } else if (starts("<EOL>")) {
      out += engine == Engine::Pcre2 ? R"((?=\r\n|\z))" : R"((?=\r\n|(?![\s\S])))";
      i += 5;
    } else if (starts("<DOT>")) {
      out += R"([^\r\n])";
      i += 5;
    } else if (starts("<N:")) {
      const std::size_t end = pattern.find('>', i);
      if (end == std::string_view::npos) throw std::logic_error("unclosed <N: in equivalent");
      out += NegatedClass(pattern.substr(i + 3, end - i - 3), engine);
      i = end + 1;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

struct Row {
  const char* pcre2;
  const char* ecma;
  const char* note;
};

// Pieces that several patterns share.
#define TAG_TEXT_P R"rx([ \t]+(?:<N:@>|@@)++)rx"
#define TAG_TEXT_E R"rx([ \t]+(?:<N:@>|@@)+)rx"
#define BLOCK_P R"rx(<BOL>[ \t]*+'\*\*<DOT>*+\r\n(?:[ \t]*+'<DOT>*+\r\n)*[ \t]*+'\*<DOT>*+)rx"
#define BLOCK_E R"rx(<BOL>[ \t]*'\*\*<DOT>*\r\n(?:[ \t]*'<DOT>*\r\n)*[ \t]*'\*<DOT>*)rx"
#define VAR_P \
  R"rx((?:[ \t]*+WithEvents[ \t]++)?<N: \t\r\n,:>+(?:[ \t]*+As[ \t]++(?:New[ \t]++)?<N: \t\r\n,:>+)?)rx"
#define VAR_E \
  R"rx((?:[ \t]*WithEvents[ \t]+)?<N: \t\r\n,:>+(?:[ \t]*As[ \t]+(?:New[ \t]+)?<N: \t\r\n,:>+)?)rx"
#define VAR_END_P R"rx((?=[ \t]*+(?:,|:|<EOL>|')))rx"
#define VAR_END_E R"rx((?=[ \t]*(?:,|:|<EOL>|')))rx"
#define DECLARE_P \
  R"rx((?:Public|Private)?+[ \t]*+Declare[ \t]++(?:Function|Sub)(?:(?:_\r\n|<N:\r\n:">)++|"(?:<N:">|"")*")++)rx"
#define DECLARE_E \
  R"rx((?:Public|Private)?[ \t]*Declare[ \t]+(?:Function|Sub)(?:(?:_\r\n|<N:\r\n:">)+|"(?:<N:">|"")*")+)rx"

constexpr const char* kCaretNote = "^ also after a lone CR or LF";

// In the order of the source pattern set.
const Row kRows[] = {
    // ShortDescRx
    {R"rx(<BOL>(?:<N:@>|@@)++)rx", R"rx(<BOL>(?:<N:@>|@@)+)rx", kCaretNote},
    // DescribeTagRx ... ReturnsTagRx
    {"@describe" TAG_TEXT_P, "@describe" TAG_TEXT_E, ""},
    {"@param" TAG_TEXT_P, "@param" TAG_TEXT_E, ""},
    {"@author" TAG_TEXT_P, "@author" TAG_TEXT_E, ""},
    {"@copyright" TAG_TEXT_P, "@copyright" TAG_TEXT_E, ""},
    {"@note" TAG_TEXT_P, "@note" TAG_TEXT_E, ""},
    {"@revised" TAG_TEXT_P, "@revised" TAG_TEXT_E, ""},
    {"@returns" TAG_TEXT_P, "@returns" TAG_TEXT_E, ""},
    // CommentBlockRx
    {BLOCK_P, BLOCK_E, kCaretNote},
    // CommentMarkerRx
    {R"rx(<BOL>[ \t]*+'[ \t*]*+|[ \t]++<EOL>)rx", R"rx(<BOL>[ \t]*'[ \t*]*|[ \t]+<EOL>)rx",
     kCaretNote},
    // ImplementsRx
    {R"rx((?:<BOL>|:[ \t]++)Implements[ \t]++<N: \t\r\n:'>++)rx",
     R"rx((?:<BOL>|:[ \t]+)Implements[ \t]+<N: \t\r\n:'>+)rx", kCaretNote},
    // TrailingIdentRx
    {R"rx([a-zA-Z0-9_]++<EOL>)rx", R"rx([a-zA-Z0-9_]+<EOL>)rx", ""},
    // ScopeLeadRx
    {R"rx(<BOL>[ \t]*+(?:Public|Private|Dim|Friend))rx",
     R"rx(<BOL>[ \t]*(?:Public|Private|Dim|Friend))rx", kCaretNote},
    // ScopeWordRx
    {R"rx((?:Public|Private|Dim|Friend)<EOL>)rx", R"rx((?:Public|Private|Dim|Friend)<EOL>)rx", ""},
    // SubDefRx
    {R"rx(<BOL>[ \t]*+(?:Public|Private|Dim|Friend)?+[ \t]*+Sub)rx",
     R"rx(<BOL>[ \t]*(?:Public|Private|Dim|Friend)?[ \t]*Sub)rx", kCaretNote},
    // ContinuationRx
    {R"rx([ \t]*+_[ \t]*+<EOL>)rx", R"rx([ \t]*_[ \t]*<EOL>)rx", ""},
    // ConstDeclRx
    {R"rx(<BOL>(?:(?:Global|Private|Public)[ \t]++)?+Const<N:=>++=(?:(?:_\r\n|<N:\r\n:"'>)++|"(?:<N:">|"")*")++)rx",
     R"rx(<BOL>(?:(?:Global|Private|Public)[ \t]+)?Const<N:=>+=(?:(?:_\r\n|<N:\r\n:"'>)+|"(?:<N:">|"")*")+)rx",
     kCaretNote},
    // ConstHeadRx
    {R"rx(<BOL>(?:(?:Global|Private|Public) )?+Const[ \t]++)rx",
     R"rx(<BOL>(?:(?:Global|Private|Public) )?Const[ \t]+)rx", kCaretNote},
    // AsTypeRx
    {R"rx(As[ \t]++[a-zA-Z0-9]++)rx", R"rx(As[ \t]+[a-zA-Z0-9]+)rx", ""},
    // WordRx
    {R"rx(<N: \t>++)rx", R"rx(<N: \t>+)rx", ""},
    // LastWordRx: the run also crosses line breaks and gives back to reach one.
    {R"rx(<N: \t>+<EOL>)rx", R"rx(<N: \t>+<EOL>)rx", ""},
    // ValueLeadRx
    {R"rx(<BOL>[ \t=]++)rx", R"rx(<BOL>[ \t=]+)rx", kCaretNote},
    // LineJoinRx
    {R"rx([ \t]*+_\r\n[ \t]*+)rx", R"rx([ \t]*_\r\n[ \t]*)rx", ""},
    // VarDeclRx
    {R"rx((?:Public|Private|Global|Dim)[ \t]++(?:)rx" VAR_P R"rx([ \t]*+,[ \t]*+)*)rx" VAR_P VAR_END_P,
     R"rx((?:Public|Private|Global|Dim)[ \t]+(?:)rx" VAR_E R"rx([ \t]*,[ \t]*)*)rx" VAR_E VAR_END_E, ""},
    // VarItemRx
    {VAR_P VAR_END_P, VAR_E VAR_END_E, ""},
    // VarScopeRx
    {R"rx((?:Public|Private|Global|Dim)[ \t]++)rx", R"rx((?:Public|Private|Global|Dim)[ \t]+)rx", ""},
    // VarNameRx
    {R"rx(<N: \r\n\t':>++)rx", R"rx(<N: \r\n\t':>+)rx", ""},
    // AsClauseRx
    {R"rx([ \t]*+As[ \t]++(?:New[ \t]++)?+)rx", R"rx([ \t]*As[ \t]+(?:New[ \t]+)?)rx", ""},
    // WithEventsRx
    {R"rx([ \t]*+WithEvents[ \t]++)rx", R"rx([ \t]*WithEvents[ \t]+)rx", ""},
    // DeclareBlockRx: a block that is not followed by a Declare statement
    // fails whatever lines it gives back, hence the atomic group.
    {"(?>" BLOCK_P R"rx()?[ \t\r\n]*+)rx" DECLARE_P, "(?:" BLOCK_E R"rx()?[ \t\r\n]*)rx" DECLARE_E,
     kCaretNote},
    // DeclareRx
    {DECLARE_P, DECLARE_E, ""},
    // DeclareNameRx
    {R"rx(<N: \t>++(?=[ \t]++Lib[ \t]++))rx", R"rx(<N: \t>+(?=[ \t]+Lib[ \t]+))rx", ""},
    // QuotedRx
    {R"rx("<N:">++")rx", R"rx("<N:">+")rx", ""},
    // TagWordRx
    {R"rx(@<N: \t>++)rx", R"rx(@<N: \t>+)rx", ""},
    // TrimRx
    {R"rx(<BOL>[ \t]++|[ \t]++<EOL>)rx", R"rx(<BOL>[ \t]+|[ \t]+<EOL>)rx", kCaretNote},
    // FirstWordRx
    {R"rx(<BOL><N: \t>++)rx", R"rx(<BOL><N: \t>+)rx", kCaretNote},
    // LineBreakRx
    {R"rx([ \t]*+[\r\n]++[ \t]*+)rx", R"rx([ \t]*[\r\n]+[ \t]*)rx", ""},
    // EscapedAtRx
    {"@@", "@@", ""},
};

static_assert(std::size(kRows) == duzadediv6::kPatternCount);

}  // namespace

std::vector<Equivalent> SourcePatternEquivalents() {
  std::vector<Equivalent> all;
  for (std::size_t i = 0; i < duzadediv6::kPatternCount; ++i) {
    const auto& source = duzadediv6::kSourcePatterns[i];
    all.push_back({source.name, source.text, Expand(kRows[i].pcre2, Engine::Pcre2),
                   Expand(kRows[i].ecma, Engine::Ecma), kRows[i].note});
  }
  return all;
}

}  // namespace bench
