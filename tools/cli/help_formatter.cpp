/*
 * Lays out help text for a CLI11 command tree. AddCommand records each command's name and summary
 * in order, and which command is the default. Path names a command from the root down. make_help
 * joins the synopsis, the description, the argument and option tables, the command table for the
 * default command, and the footer. ShortUsage gives the one-line form used in error messages. Wrap
 * and Table fit the text to kWidth columns.
 */
#include "help_formatter.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace commandline {

namespace {

constexpr std::size_t kWidth = 80;
// The widest first column of the tables; a longer entry puts its
// description on the next line.
constexpr std::size_t kMaxColumn = 28;

// The lines of `text` wrapped at spaces to `width` columns; every line end
// of `text` ends a paragraph. A word longer than a line gets one of its own.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (true) {
    const auto end = text.find('\n');
    const auto paragraph = text.substr(0, end);
    std::string line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
      // When no space is left, find returns npos and min clamps it to the paragraph's end, so the
      // last word runs to the end; runs of spaces yield empty words, which the continue skips.
      const auto stop = std::min(paragraph.find(' ', start), paragraph.size());
      const auto word = paragraph.substr(start, stop - start);
      start = stop + 1;
      if (word.empty()) continue;
      // A word breaks the line only when the line already holds text, so a word longer than width
      // sits alone. With width 10, "alpha" plus " bravo" needs 5+1+5=11, so "alpha" is pushed
      // first.
      if (!line.empty() && line.size() + 1 + word.size() > width)
        lines.push_back(std::exchange(line, ""));
      line += (line.empty() ? "" : " ") + std::string(word);
    }
    // Pushed even when empty, so empty text or an empty paragraph still yields one empty line and
    // keeps blank lines between paragraphs.
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::string Paragraphs(std::string_view text) {
  std::string out;
  for (const auto& line : Wrap(text, kWidth)) out += line + '\n';
  return out;
}

struct Row {
  std::string entry;  // "-q, --quiet", "--jobs N", "PROJECT.vbp|GROUP.vbg"
  std::string description;
};

// The column is the widest entry plus 4 (two spaces of indent, two of gap), capped at kMaxColumn;
// entries "--jobs N" (8) and "-q, --quiet" (11) give a column of 15.
std::string Table(const std::string& heading, const std::vector<Row>& rows) {
  if (rows.empty()) return "";
  std::size_t column = 0;
  for (const auto& row : rows) column = std::max(column, row.entry.size() + 4);
  column = std::min(column, kMaxColumn);
  std::string out = heading + ":\n";
  for (const auto& row : rows) {
    std::string line = "  " + row.entry;
    const auto description = Wrap(row.description, kWidth - column);
    // An entry that would leave fewer than two blanks before the column goes on a line of its own,
    // and its description starts below at the column. An empty description wraps to one empty
    // line, so every entry still prints.
    if (line.size() + 2 > column) {
      out += line + '\n';
      line.clear();
    }
    for (const auto& text : description) {
      // Pads the entry to the column; after the clear, later description lines are padded with
      // blanks alone.
      line.resize(column, ' ');
      out += line + text + '\n';
      line.clear();
    }
  }
  return out;
}

bool IsHelpOrVersion(const CLI::Option& option) {
  return option.check_lname("help") || option.check_lname("version");
}

// An option with a nonzero maximum of expected values shows its type name after its names.
bool TakesValue(const CLI::Option& option) { return option.get_expected_max() > 0; }

// "--style developer|user", "--quiet".
std::string Usage(const CLI::Option& option) {
  return option.get_name() + (TakesValue(option) ? " " + option.get_type_name() : "");
}

// "-q, --quiet", "-j, --jobs N".
std::string Entry(const CLI::Option& option) {
  std::string names;
  for (const auto& name : option.get_snames()) names += (names.empty() ? "-" : ", -") + name;
  for (const auto& name : option.get_lnames()) names += (names.empty() ? "--" : ", --") + name;
  return names + (TakesValue(option) ? " " + option.get_type_name() : "");
}

std::vector<const CLI::Option*> Options(const CLI::App& command) {
  return command.get_options([](const CLI::Option* option) { return option->nonpositional(); });
}

std::vector<const CLI::Option*> Arguments(const CLI::App& command) {
  return command.get_options([](const CLI::Option* option) { return option->get_positional(); });
}

}  // namespace

void HelpFormatter::AddCommand(std::string name, std::string summary, bool isDefault) {
  if (isDefault) defaultCommand_ = name;
  commands_.push_back({std::move(name), std::move(summary)});
}

// Recurses up to the root. The default command is shown in brackets because it may be left off the
// command line: "duzadediv6 [document]".
std::string HelpFormatter::Path(const CLI::App& command) const {
  const auto* parent = command.get_parent();
  if (!parent) return command.get_name();
  const auto& name = command.get_name();
  return Path(*parent) + (name == defaultCommand_ ? " [" + name + "]" : " " + name);
}

std::string HelpFormatter::Synopsis(const CLI::App& command) const {
  // Options that exclude each other share a pair of brackets.
  std::vector<std::vector<const CLI::Option*>> groups;
  // Help and version are left out of the synopsis. Any other option joins the first group holding
  // an option that its own excludes list names; otherwise it opens a new group.
  for (const auto* option : Options(command)) {
    if (IsHelpOrVersion(*option)) continue;
    const auto partner = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
      return std::any_of(group.begin(), group.end(), [&](const CLI::Option* other) {
        const auto& excluded = option->get_excludes();
        return std::find(excluded.begin(), excluded.end(), other) != excluded.end();
      });
    });
    if (partner != groups.end())
      partner->push_back(option);
    else
      groups.push_back({option});
  }
  std::vector<std::string> items;
  for (const auto& group : groups) {
    std::string item;
    for (const auto* option : group) item += (item.empty() ? "[" : " | ") + Usage(*option);
    items.push_back(item + "]");
  }
  for (const auto* argument : Arguments(command)) items.push_back(argument->get_type_name());

  // Continuation lines start below the first word after the program's name.
  std::string line = "usage: " + Path(command);
  const auto* root = &command;
  while (root->get_parent()) root = root->get_parent();
  // The indent is "usage: ", the root's name and one blank: 7+10+1=18 columns for "duzadediv6".
  const std::string indent(std::string("usage: ").size() + root->get_name().size() + 1, ' ');
  std::string out;
  for (const auto& item : items) {
    // The second test keeps the first item on the root's line, which is shorter than the indent,
    // so no line holds only the indent; an item wider than kWidth then overruns.
    if (line.size() + 1 + item.size() > kWidth && line.size() > indent.size()) {
      out += line + '\n';
      line = indent + item;
    } else {
      line += ' ' + item;
    }
  }
  return out + line + '\n';
}

std::string HelpFormatter::Commands() const {
  std::vector<Row> rows;
  for (const auto& command : commands_)
    rows.push_back({command.name,
                    command.summary + (command.name == defaultCommand_ ? " (the default)" : "")});
  return Table("Commands (each takes --help)", rows);
}

std::string HelpFormatter::make_help(const CLI::App* command, std::string,
                                     CLI::AppFormatMode) const {
  std::vector<Row> arguments;
  for (const auto* argument : Arguments(*command))
    arguments.push_back({argument->get_type_name(), argument->get_description()});
  // Help and version, declared first, are listed last.
  auto declared = Options(*command);
  // stable_partition moves help and version to the end while keeping declaration order within both
  // groups.
  std::stable_partition(declared.begin(), declared.end(),
                        [](const CLI::Option* option) { return !IsHelpOrVersion(*option); });
  std::vector<Row> options;
  for (const auto* option : declared)
    options.push_back({Entry(*option), option->get_description()});

  std::string out = Synopsis(*command) + '\n';
  if (!command->get_description().empty()) out += Paragraphs(command->get_description()) + '\n';
  out += Table("Arguments", arguments) + Table("Options", options);
  // The root has no parent, so only the default command's own help lists the commands.
  if (command->get_parent() && command->get_name() == defaultCommand_) out += Commands();
  if (!command->get_footer().empty()) out += '\n' + Paragraphs(command->get_footer());
  return out;
}

// Adds "[OPTIONS]" whenever the command has any non-positional option, then each positional
// argument's type name.
std::string HelpFormatter::ShortUsage(const CLI::App& command) const {
  std::string usage = "usage: " + Path(command);
  if (!Options(command).empty()) usage += " [OPTIONS]";
  for (const auto* argument : Arguments(command)) usage += ' ' + argument->get_type_name();
  return usage;
}

}  // namespace commandline
