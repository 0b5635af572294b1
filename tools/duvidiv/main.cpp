// duvidiv: searches and replaces with a pattern of the pattern language.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/options.h"
#include "cli/usage_error.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "duvidiv/duvidiv.h"
#include "mapped_file.h"

namespace {

struct Options {
  std::u16string newline = u"\r\n";
  bool bolMatchesBeg = true;
  bool eolMatchesEnd = true;
  int codePage = common::CodePage::kDefault;
  bool matches = false;
  std::optional<std::string> replacement;
  // Bytes, as the pattern and the replacement are decoded in the code page
  // once it is known.
  std::string pattern;
  std::optional<std::string> file;  // standard input when none
};

void Declare(commandline::CommandLine& commandLine, Options& options) {
  using namespace commandline;
  auto& command = commandLine.Root();
  command.description(
      "Searches FILE (or standard input) with PATTERN and prints each line on which a match "
      "starts, with its number; --matches and --replace print otherwise.");
  command.footer(
      "Exit status: 0 when something matched (always with --replace), 1 when nothing matched, 2 "
      "on an error.");
  AddChoice(command, "--newline", options.newline,
            {{"crlf", u"\r\n"}, {"lf", u"\n"}, {"cr", u"\r"}},
            "the newline of the pattern's ., ^, $ and \\l (default crlf)");
  AddChoice(command, "--bol-beg", options.bolMatchesBeg, {{"on", true}, {"off", false}},
            "whether ^ matches at the start of the text (default on)");
  AddChoice(command, "--eol-end", options.eolMatchesEnd, {{"on", true}, {"off", false}},
            "whether $ matches at the end of the text (default on)");
  AddCodePage(command, options.codePage,
              "single-byte code page of pattern, text and output (default 1252)");
  auto* matches = AddFlag(command, "--matches", options.matches,
                          "print \"OFFSET LENGTH\" for every match (offsets from 1)");
  auto* replace =
      command
          .add_option_function<std::string>(
              "--replace", [&options](const std::string& text) { options.replacement = text; },
              "replace every match with TEXT and print the result")
          ->type_name("TEXT");
  Exclusive(matches, replace, "give --matches or --replace, not both");
  AddArguments(command, "PATTERN [FILE]",
               "the pattern (after -- when it begins with -) and the file to search (standard "
               "input when none is given, or -)",
               [&options](const std::vector<std::string>& arguments) {
                 if (arguments.empty()) throw UsageError{"no PATTERN given"};
                 if (arguments.size() > 2) throw UsageError{"too many arguments"};
                 options.pattern = arguments[0];
                 if (arguments.size() == 2 && arguments[1] != "-") options.file = arguments[1];
               });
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
  if (options.matches && options.file) {
    if (const auto literal = LiteralBytes(options))
      if (const auto status = LiteralMatches(*options.file, *literal)) return *status;
  }
  std::u16string subject = ReadSubject(options);

  if (options.matches) {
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
  if (options.replacement) {
    const auto replacement = codePage.decode(*options.replacement);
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
  commandline::CommandLine commandLine("duvidiv", "1.0.0");
  Options options;
  Declare(commandLine, options);
  if (const auto status = commandLine.Parse({argv + 1, argv + argc})) return *status;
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
