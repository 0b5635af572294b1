// duvidiv: searches and replaces with a pattern of the pattern language.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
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

std::string ReadSubject(const Options& options) {
  if (!options.file) {
    std::ostringstream content;
    content << std::cin.rdbuf();
    return content.str();
  }
  std::ifstream in(*options.file, std::ios::binary);
  if (!in) {
    const auto path = common::fromUtf8(*options.file);
    common::raise(common::vb::kFileNotFound, u"duvidiv", u"File not found: " + path);
  }
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

int Run(const Options& options) {
  common::setActiveCodePage(options.codePage);
  const auto& codePage = common::activeCodePage();
  const auto regex = duvidiv::NewRegex();
  regex->Newline(options.newline);
  regex->BOLmatchesBeg(options.bolMatchesBeg);
  regex->EOLmatchesEnd(options.eolMatchesEnd);
  regex->Pattern(codePage.decode(options.pattern));
  const auto subject = codePage.decode(ReadSubject(options));

  if (options.matches) {
    std::string out;
    bool found = regex->FindFirst(subject);
    const bool any = found;
    while (found) {
      out += std::to_string(regex->MatchOffset()) + ' ' + std::to_string(regex->MatchLength()) +
             '\n';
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

  // Lines end at CR LF, LF or CR; each line on which a match starts is printed once.
  std::vector<std::size_t> lineStarts{0};
  for (std::size_t i = 0; i < subject.size(); ++i) {
    if (subject[i] == u'\r' && i + 1 < subject.size() && subject[i + 1] == u'\n') ++i;
    if (subject[i] == u'\r' || subject[i] == u'\n') lineStarts.push_back(i + 1);
  }
  auto lineEnd = [&](std::size_t line) {
    std::size_t end = line + 1 < lineStarts.size() ? lineStarts[line + 1] : subject.size();
    while (end > lineStarts[line] && (subject[end - 1] == u'\n' || subject[end - 1] == u'\r'))
      --end;
    return end;
  };
  std::string out;
  std::size_t line = 0;
  std::optional<std::size_t> printed;
  for (bool found = regex->FindFirst(subject); found; found = regex->FindNext()) {
    const auto at = static_cast<std::size_t>(regex->MatchOffset() - 1);
    while (line + 1 < lineStarts.size() && lineStarts[line + 1] <= at) ++line;
    if (printed == line) continue;
    printed = line;
    const auto text = std::u16string_view(subject).substr(lineStarts[line],
                                                          lineEnd(line) - lineStarts[line]);
    out += std::to_string(line + 1) + ':' + codePage.encode(text) + '\n';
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
