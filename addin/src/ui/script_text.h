// Texts of the script protocol: quoted strings with backslash escapes, and
// the one-line description of a control.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "addin/ui/control.h"

namespace addin::ui {

// The text after its leading spaces and tabs.
std::string_view SkipBlanks(std::string_view text);

// The text in double quotes, UTF-8, with \" \\ \n \r \t and \xHH for other
// control characters.
std::string Quote(std::u16string_view text);

// Reads a quoted text at the start of input (after blanks); nothing when
// input does not start with a well-formed one. On success input is left
// after the closing quote.
std::optional<std::u16string> Unquote(std::string_view& input);

// The argument of a command: a quoted text, or else the rest of the line as it is.
std::optional<std::u16string> TextArgument(std::string_view input);

// "label lblMajor \"Scanning CBook\"", "option optStyle(1) \"User...\" on disabled".
std::string Describe(const Control& control, bool focused);

}  // namespace addin::ui
