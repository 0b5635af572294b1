#include "command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "usage_error.h"

namespace commandline {

namespace {

void AddHelpAndVersion(CLI::App& command) {
  // CLI11's own help flag takes effect only once every value has been
  // checked; these stop the parse where they stand.
  command.set_help_flag();
  command
      .add_flag_callback(
          "-h,--help", [] { throw CLI::CallForHelp(); }, "print this help and exit")
      ->trigger_on_parse();
  command
      .add_flag_callback(
          "--version", [] { throw CLI::CallForVersion(); }, "print the version and exit")
      ->trigger_on_parse();
}

bool TakesValue(const CLI::App& command, const std::string& name) {
  if (const auto* option = command.get_option_no_throw(name);
      option && option->get_expected_min() > 0)
    return true;
  const auto subcommands = command.get_subcommands([](const CLI::App*) { return true; });
  return std::any_of(subcommands.begin(), subcommands.end(),
                     [&](const CLI::App* subcommand) { return TakesValue(*subcommand, name); });
}

// CLI11 reads "--name=" as "--name" followed by the next argument as its
// value; it is the empty value, as in --footer="$FOOTER".
std::vector<std::string> WithEmptyValues(const CLI::App& root,
                                         const std::vector<std::string>& args) {
  std::vector<std::string> read;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (*arg == "--") {
      read.insert(read.end(), arg, args.end());
      break;
    }
    const auto name = arg->substr(0, arg->size() - 1);
    if (arg->starts_with("--") && arg->find('=') == name.size() && TakesValue(root, name)) {
      read.push_back(name);
      read.emplace_back();
    } else {
      read.push_back(*arg);
    }
  }
  return read;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string version)
    : root_("", std::move(program)),
      version_(std::move(version)),
      formatter_(std::make_shared<HelpFormatter>()) {
  root_.formatter(formatter_);
  // Inherited by the commands added later.
  root_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  AddHelpAndVersion(root_);
}

CLI::App& CommandLine::AddCommand(const std::string& name, const std::string& summary,
                                  bool isDefault) {
  auto& command = *root_.add_subcommand(name, summary);
  AddHelpAndVersion(command);
  // Exactly one: a command's name later on the line is one of its arguments.
  root_.require_subcommand(1);
  formatter_->AddCommand(name, summary, isDefault);
  if (isDefault) defaultCommand_ = name;
  return command;
}

std::optional<int> CommandLine::Parse(std::vector<std::string> args) {
  const auto names = [&](const CLI::App* command) { return command->check_name(args.front()); };
  if (!defaultCommand_.empty() && (args.empty() || root_.get_subcommands(names).empty()))
    args.insert(args.begin(), defaultCommand_);
  args = WithEmptyValues(root_, args);
  try {
    // CLI11 takes the arguments last first.
    root_.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    std::fputs(formatter_->make_help(&Chosen(), "", CLI::AppFormatMode::Normal).c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::printf("%s %s\n", root_.get_name().c_str(), version_.c_str());
    return 0;
  } catch (const UsageError& error) {
    PrintUsageError(error.message);
  } catch (const CLI::ParseError& error) {
    PrintUsageError(Message(error, args));
  }
  return kExitUsage;
}

const CLI::App& CommandLine::Chosen() const {
  const auto chosen = root_.get_subcommands();
  return chosen.empty() ? root_ : *chosen.front();
}

std::string CommandLine::Message(const CLI::ParseError& error,
                                 const std::vector<std::string>& args) const {
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
    // Positional arguments all go to the commands' own lists, so what is
    // left over is an option, or an argument for a command that takes none.
    for (const auto& arg : root_.remaining(true)) {
      if (arg == "--") continue;
      return (arg.size() > 1 && arg[0] == '-' ? "unknown option " : "unexpected argument ") +
             Quoted(arg);
    }
  }
  // Every option takes one value or none, so arguments run short only when
  // the last one is an option that needs a value.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && !args.empty())
    return args.back() + " needs a value";
  return error.what();
}

void CommandLine::PrintUsageError(const std::string& message) const {
  const auto line = root_.get_name() + ": " + message + "; " + formatter_->ShortUsage(Chosen()) +
                    " (--help for more)\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace commandline
