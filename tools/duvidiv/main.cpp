// duvidiv: searches and replaces with a pattern of the pattern language.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "duvidiv/duvidiv.h"
#include "mapped_file.h"

namespace {

constexpr const char* kUsage =
    "usage: duvidiv [--newline crlf|lf|cr] [--bol-beg on|off] [--eol-end on|off]\n"
    "               [--codepage N] [--matches | --replace TEXT] PATTERN [FILE]\n"
    "\n"
    "Searches FILE (or standard input) with PATTERN.\n"
    "  --matches       print \"OFFSET LENGTH\" for every match (offsets from 1)\n"
    "  --replace TEXT  replace every match with TEXT and print the result\n"
    "  (neither)       print each line on which a match starts, with its number\n"
    "  --newline       the newline of the pattern's ., ^, $ and \\l (default crlf)\n"
    "  --bol-beg       whether ^ matches at the start of the text (default on)\n"
    "  --eol-end       whether $ matches at the end of the text (default on)\n"
    "  --codepage N    single-byte code page of pattern, text and output (default 1252)\n"
    "Exit status: 0 when something matched (always with --replace), 1 when nothing\n"
    "matched, 2 on an error.\n";

struct UsageError {
  std::string message;
};

struct Options {
  std::u16string newline = u"\r\n";
  bool bolMatchesBeg = true;
  bool eolMatchesEnd = true;
  int codePage = common::CodePage::kDefault;
  enum class Mode { Grep, Matches, Replace } mode = Mode::Grep;
  std::string replacement;
  std::string pattern;
  std::optional<std::string> file;
};

bool OnOff(const std::string& option, const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  throw UsageError{option + " takes on or off, not '" + value + "'"};
}

Options ParseArguments(int argc, char** argv) {
  Options options;
  std::vector<std::string> positional;
  bool modeGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
      return argv[++i];
    };
    if (arg == "--") {
      for (++i; i < argc; ++i) positional.emplace_back(argv[i]);
    } else if (arg == "--newline") {
      const auto v = value();
      if (v == "crlf") options.newline = u"\r\n";
      else if (v == "lf") options.newline = u"\n";
      else if (v == "cr") options.newline = u"\r";
      else throw UsageError{"--newline takes crlf, lf or cr, not '" + v + "'"};
    } else if (arg == "--bol-beg") {
      options.bolMatchesBeg = OnOff(arg, value());
    } else if (arg == "--eol-end") {
      options.eolMatchesEnd = OnOff(arg, value());
    } else if (arg == "--codepage") {
      const auto v = value();
      char* end = nullptr;
      const long number = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || !common::CodePage::isSupported(static_cast<int>(number)))
        throw UsageError{"unsupported code page '" + v + "'"};
      options.codePage = static_cast<int>(number);
    } else if (arg == "--matches" || arg == "--replace") {
      if (modeGiven) throw UsageError{"give --matches or --replace, not both"};
      modeGiven = true;
      if (arg == "--matches") {
        options.mode = Options::Mode::Matches;
      } else {
        options.mode = Options::Mode::Replace;
        options.replacement = value();
      }
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      throw UsageError{"unknown option '" + arg + "'"};
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) throw UsageError{"no PATTERN given"};
  if (positional.size() > 2) throw UsageError{"too many arguments"};
  options.pattern = positional[0];
  if (positional.size() == 2 && positional[1] != "-") options.file = positional[1];
  return options;
}

// The subject as text: standard input, or the file decoded straight from its
// mapping.
std::u16string ReadSubject(const Options& options) {
  const auto& codePage = common::activeCodePage();
  if (!options.file) {
    std::ostringstream content;
    content << std::cin.rdbuf();
    return codePage.decode(content.str());
  }
  const duvidiv_tool::MappedFile file(*options.file);
  return codePage.decode(file.Bytes());
}

// A pattern of letters and digits alone is that text. When the code page
// gives every byte its own character, the text matches where its own bytes
// stand in the file: searched there, the file needs no decoding.
std::optional<std::string> LiteralBytes(const Options& options) {
  if (options.pattern.empty()) return std::nullopt;
  for (const char c : options.pattern)
    if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
  const auto& codePage = common::activeCodePage();
  const std::uint8_t* codes = codePage.byteTable();
  for (int byte = 0; byte < 256; ++byte)
    if (codes[codePage.toChar(static_cast<std::uint8_t>(byte))] != byte) return std::nullopt;
  return options.pattern;
}

// Output gathered in pieces of this size before each write.
constexpr std::size_t kOutputChunk = 1 << 20;

void Write(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

void WriteWhenFull(std::string& out) {
  if (out.size() < kOutputChunk) return;
  Write(out);
  out.clear();
}

// --matches of a literal, searched in the file's bytes; the matches are those
// that FindFirst and FindNext find one after another. Nothing when the file
// is too long for the library, which then says so itself.
std::optional<int> LiteralMatches(const std::string& path, std::string_view literal) {
  const duvidiv_tool::MappedFile file(path);
  const std::string_view bytes = file.Bytes();
  if (bytes.size() >= static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  std::string out;
  bool any = false;
  for (std::size_t at = bytes.find(literal); at != std::string_view::npos;
       at = bytes.find(literal, at + literal.size())) {
    any = true;
    out += std::to_string(at + 1);
    out += ' ';
    out += std::to_string(literal.size());
    out += '\n';
    WriteWhenFull(out);
  }
  Write(out);
  return any ? 0 : 1;
}

int Run(const Options& options) {
  common::setActiveCodePage(options.codePage);
  const auto& codePage = common::activeCodePage();
  const auto regex = duvidiv::NewRegex();
  regex->Newline(options.newline);
  regex->BOLmatchesBeg(options.bolMatchesBeg);
  regex->EOLmatchesEnd(options.eolMatchesEnd);
  regex->Pattern(codePage.decode(options.pattern));
  if (options.mode == Options::Mode::Matches && options.file) {
    if (const auto literal = LiteralBytes(options))
      if (const auto status = LiteralMatches(*options.file, *literal)) return *status;
  }
  std::u16string subject = ReadSubject(options);

  switch (options.mode) {
    case Options::Mode::Matches: {
      std::string out;
      // The object takes the text over: a large file is not held twice.
      bool found = duvidiv::FindFirstIn(*regex, std::move(subject));
      const bool any = found;
      while (found) {
        out += std::to_string(regex->MatchOffset());
        out += ' ';
        out += std::to_string(regex->MatchLength());
        out += '\n';
        WriteWhenFull(out);
        found = regex->FindNext();
      }
      Write(out);
      return any ? 0 : 1;
    }
    case Options::Mode::Replace: {
      const auto replacement = codePage.decode(options.replacement);
      bool found = regex->FindFirst(subject);
      while (found) {
        const bool empty = regex->MatchLength() == 0;
        regex->Substitute(replacement);
        if (empty) {
          // Go on past the character that followed the empty match; otherwise
          // the same empty match is found right after every insertion.
          const auto following = regex->MatchOffset() + regex->MatchLength();
          if (following > static_cast<std::int32_t>(regex->Text().size())) break;
          regex->MatchOffset(following);
        }
        found = regex->FindNext();
      }
      Write(codePage.encode(regex->Text()));
      return 0;
    }
    case Options::Mode::Grep:
      break;
  }

  // Lines end at CR LF, LF or CR; each line on which a match starts is printed
  // once. Matches come in order, so the line is found by going on from the last.
  const std::u16string_view text(subject);
  std::size_t line = 0;
  std::size_t lineStart = 0;
  auto nextLineStart = [&](std::size_t from) {
    const std::size_t end = text.find_first_of(u"\r\n", from);
    if (end == std::u16string_view::npos) return text.size() + 1;
    return end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
  };
  std::size_t following = nextLineStart(0);
  std::string out;
  std::optional<std::size_t> printed;
  for (bool found = regex->FindFirst(subject); found; found = regex->FindNext()) {
    const auto at = static_cast<std::size_t>(regex->MatchOffset() - 1);
    while (following <= at && following <= text.size()) {
      ++line;
      lineStart = following;
      following = nextLineStart(lineStart);
    }
    if (printed == line) continue;
    printed = line;
    std::size_t end = std::min(following, text.size());
    while (end > lineStart && (text[end - 1] == u'\n' || text[end - 1] == u'\r')) --end;
    out += std::to_string(line + 1) + ':' + codePage.encode(text.substr(lineStart, end - lineStart)) + '\n';
    WriteWhenFull(out);
  }
  Write(out);
  return printed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("duvidiv 1.0.0");
      return 0;
    }
  }
  Options options;
  try {
    options = ParseArguments(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "duvidiv: %s\n%s", e.message.c_str(), kUsage);
    return 2;
  }
  try {
    return Run(options);
  } catch (const common::AutomationError& e) {
    const auto line = common::activeCodePage().encode(common::errorLine(e)) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 2;
  } catch (const std::bad_alloc&) {
    std::fputs("duvidiv: out of memory\n", stderr);
    return 2;
  }
}
