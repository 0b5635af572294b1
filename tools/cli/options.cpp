#include "options.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

#include "common/charset.h"
#include "common/codepage.h"
#include "usage_error.h"

namespace commandline {

namespace {

// "a", "a or b", "a, b or c".
std::string Alternatives(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i)
    text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return text;
}

std::vector<int> SupportedCodePages(CodePages kinds) {
  return kinds == CodePages::WithDoubleByte ? common::Charset::supportedNumbers()
                                            : common::CodePage::supportedNumbers();
}

std::string Listed(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text;
}

}  // namespace

CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words) {
  return option->check([name = option->get_name(), words](const std::string& value) {
    for (const auto& word : words)
      if (word == value) return std::string();
    throw UsageError{name + " takes " + Alternatives(words) + ", not " + Quoted(value)};
  });
}

CLI::Option* Number(CLI::Option* option, std::function<bool(long long)> accept,
                    std::function<std::string(const std::string& value)> refusal) {
  return option->transform(
      [accept = std::move(accept), refusal = std::move(refusal)](std::string value) {
        long long number = 0;
        const char* const end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, number);
        if (value.empty() || error != std::errc() || stop != end || !accept(number))
          throw UsageError{refusal(value)};
        return std::to_string(number);
      });
}

CLI::Option* NumberFrom(CLI::Option* option, long long low, long long high) {
  return Number(
      option, [low, high](long long number) { return number >= low && number <= high; },
      [name = option->get_name(), low, high](const std::string& value) {
        return name + " takes a number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not " + Quoted(value);
      });
}

CLI::Option* NotEmpty(CLI::Option* option, std::string message) {
  return option->check([message = std::move(message)](const std::string& value) {
    if (value.empty()) throw UsageError{message};
    return std::string();
  });
}

void Exclusive(CLI::Option* first, CLI::Option* second, std::string message) {
  // The help shows the pair as alternatives; the check runs before CLI11's
  // own, whose message would not be ours.
  first->excludes(second);
  first->check([second, message = std::move(message)](const std::string&) {
    if (second->count() > 0) throw UsageError{message};
    return std::string();
  });
}

CLI::Option* AddFlag(CLI::App& command, const std::string& names, bool& target,
                     const std::string& description) {
  auto* flag = command.add_flag(names, target, description);
  // A flag given alone holds "true"; "--flag=VALUE" holds VALUE.
  return flag->check([name = flag->get_name()](const std::string& value) {
    if (value != "true") throw UsageError{name + " takes no value"};
    return std::string();
  });
}

CLI::Option* AddCodePage(CLI::App& command, int& codePage, const std::string& description,
                         CodePages kinds) {
  return Number(
      command.add_option("--codepage", codePage, description)->type_name("N"),
      [kinds](long long number) {
        // A number beyond int is refused rather than cut down to a supported one.
        const auto supported = SupportedCodePages(kinds);
        return number >= INT_MIN && number <= INT_MAX &&
               std::find(supported.begin(), supported.end(), number) != supported.end();
      },
      [kinds](const std::string& value) {
        return "unsupported code page " + Quoted(value) +
               " (supported: " + Listed(SupportedCodePages(kinds)) + ")";
      });
}

void AddArguments(CLI::App& command, const std::string& shown, const std::string& description,
                  std::function<void(std::vector<std::string>)> take) {
  // Shared between the option that fills it and the callback that reads it;
  // both live as long as the command.
  auto arguments = std::make_shared<std::vector<std::string>>();
  command.add_option("arguments", *arguments, description)
      ->type_name(shown)
      // Never complete: a command whose arguments are complete hands "--"
      // and what follows it back to the program, which reads them as
      // options again. The count is for `take` to judge.
      ->expected(CLI::detail::expected_max_vector_size, CLI::detail::expected_max_vector_size)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      // Not a list "[a,b]" to split: a pattern "[ab]" is one argument.
      ->allow_extra_args(false);
  command.final_callback([arguments, take = std::move(take)] { take(*arguments); });
}

}  // namespace commandline
