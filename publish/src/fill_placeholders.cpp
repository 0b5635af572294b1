#include "publish/fill_placeholders.h"

#include <optional>

#include "common/error.h"
#include "duvidiv/duvidiv.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

namespace {

// The argument's index of a placeholder "%n", if the number fits the arguments.
std::optional<std::size_t> ArgumentIndex(std::u16string_view placeholder, std::size_t count) {
  std::size_t number = 0;
  for (char16_t digit : placeholder.substr(1)) {
    number = number * 10 + static_cast<std::size_t>(digit - u'0');
    if (number > count) return std::nullopt;
  }
  return number - 1;
}

// The pattern of a placeholder, compiled once per thread: every page name
// is filled through it, and an object serves one search at a time.
duvidiv::rxRegex& PlaceholderRegex() {
  thread_local const std::shared_ptr<duvidiv::rxRegex> regex = [] {
    auto compiled = duvidiv::NewRegex();
    compiled->Pattern(u"%[1-9][0-9]*");
    return compiled;
  }();
  return *regex;
}

}  // namespace

std::u16string FillPlaceholders(std::u16string_view templateText,
                                std::span<const common::Variant> args) {
  auto* const regex = &PlaceholderRegex();
  for (bool found = regex->FindFirst(templateText); found; found = regex->FindNext()) {
    const auto index = ArgumentIndex(regex->MatchString(), args.size());
    if (!index) continue;
    try {
      regex->Substitute(args[*index].toText(kErrorSource));
    } catch (const common::AutomationError&) {
      // An argument without a text leaves its placeholder as it is.
    }
  }
  return regex->Text();
}

}  // namespace duzadediv6
