/*
 * Keeps the display that forms and message boxes use in a single pointer set by DisplayScope, and
 * turns automation errors raised by handlers into run-time error messages.
 */
#include "addin/ui/display.h"

#include <cstdint>

#include "common/error.h"
#include "common/text.h"

namespace addin::ui {

namespace {

Display* current = nullptr;

// "5", or "-2147221504 (80040000)" for the numbers of automation errors.
std::u16string ErrorNumber(std::int32_t number) {
  auto text = common::toText(number);
  if (number >= 0) return text;
  static const char kDigits[] = "0123456789ABCDEF";
  std::u16string hex;
  // A negative number is read as unsigned and printed as eight hex digits, most significant first.
  for (int shift = 28; shift >= 0; shift -= 4)
    hex += static_cast<char16_t>(kDigits[(static_cast<std::uint32_t>(number) >> shift) & 15u]);
  return text + u" (" + hex + u")";
}

}  // namespace

Display::~Display() = default;

void Display::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const common::AutomationError& error) {
    // The error's source titles the message, or kDefaultTitle when empty; the error does not leave
    // the handler.
    ShowMessage(u"Run-time error '" + ErrorNumber(error.number()) + u"':\n\n" +
                    error.description(),
                error.source().empty() ? kDefaultTitle : std::u16string_view(error.source()),
                MessageIcon::Critical);
  }
}

Display& CurrentDisplay() {
  if (!current)
    common::raise(common::vb::kObjectNotSet, kDefaultTitle, u"no display to show forms on");
  return *current;
}

// Scopes nest: each restores, when destroyed, the display that was current before it.
DisplayScope::DisplayScope(Display& display) : previous_(current) { current = &display; }

DisplayScope::~DisplayScope() { current = previous_; }

void MessageBox(std::u16string_view text, MessageIcon icon, std::u16string_view title) {
  CurrentDisplay().ShowMessage(text, title, icon);
}

void DoEvents() { CurrentDisplay().DoEvents(); }

}  // namespace addin::ui
