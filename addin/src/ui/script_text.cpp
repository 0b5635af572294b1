/*
 * Encodes texts for the script protocol and decodes them back. Quote writes a UTF-16 text as
 * quoted UTF-8 with escapes, Unquote and TextArgument read such a text from a command line, and
 * Describe builds the line that stands for one control.
 */
#include "script_text.h"

#include <cstdio>

#include "common/text.h"

namespace addin::ui {

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

std::string Quote(std::u16string_view text) {
  std::string out = "\"";
  // Works on UTF-8 bytes: bytes of 0x80 and above pass through unchanged, so characters beyond
  // ASCII stay readable.
  for (const char c : common::toUtf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Other control bytes become \x with two upper-case hex digits: 0x07 gives \x07.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::optional<std::u16string> Unquote(std::string_view& input) {
  // rest is a working copy, so input is left unchanged when reading fails.
  auto rest = SkipBlanks(input);
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  rest.remove_prefix(1);
  std::string bytes;
  while (!rest.empty() && rest.front() != '"') {
    char c = rest.front();
    rest.remove_prefix(1);
    if (c == '\\') {
      if (rest.empty()) return std::nullopt;
      c = rest.front();
      rest.remove_prefix(1);
      switch (c) {
        case 'n': c = '\n'; break;
        case 'r': c = '\r'; break;
        case 't': c = '\t'; break;
        case '"': case '\\': break;
        // Exactly two hex digits follow, in either case: \x41 gives 'A'. Decoded bytes go into the
        // byte string, and the whole string is converted from UTF-8 once at the end.
        case 'x': {
          if (rest.size() < 2) return std::nullopt;
          unsigned value = 0;
          for (int i = 0; i < 2; ++i) {
            const char h = rest[static_cast<std::size_t>(i)];
            const int digit = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
          }
          rest.remove_prefix(2);
          c = static_cast<char>(value);
          break;
        }
        // Any other escaped character makes the whole text fail.
        default: return std::nullopt;
      }
    }
    bytes += c;
  }
  // Running out of input before the closing quote fails.
  if (rest.empty()) return std::nullopt;
  rest.remove_prefix(1);
  input = rest;
  return common::fromUtf8(bytes);
}

std::optional<std::u16string> TextArgument(std::string_view input) {
  auto rest = SkipBlanks(input);
  // A bare argument is kept as it is, trailing blanks included; an empty one gives an empty text
  // rather than nothing.
  if (!rest.starts_with('"')) return common::fromUtf8(rest);
  auto text = Unquote(rest);
  rest = SkipBlanks(rest);
  // After a quoted text only blanks may follow: "a b" followed by blanks gives a b, while "a" b
  // gives nothing.
  if (!text || !rest.empty()) return std::nullopt;
  return text;
}

std::string Describe(const Control& control, bool focused) {
  const auto name = common::toUtf8(control.Name());
  std::string line;
  switch (control.Kind()) {
    case ControlKind::Label: line = "label " + name + " " + Quote(control.Caption()); break;
    case ControlKind::Frame: line = "frame " + name + " " + Quote(control.Caption()); break;
    case ControlKind::TextBox:
      line = "text " + name + " " + Quote(static_cast<const TextBox&>(control).Text());
      break;
    case ControlKind::OptionButton:
      line = "option " + name + " " + Quote(control.Caption()) +
             (static_cast<const OptionButton&>(control).Value() ? " on" : " off");
      break;
    case ControlKind::CommandButton: line = "button " + name + " " + Quote(control.Caption()); break;
    case ControlKind::Image: line = "image " + name; break;
    case ControlKind::DriveList:
      line = "drives " + name + " " + Quote(static_cast<const DriveListBox&>(control).Drive());
      break;
    case ControlKind::DirList:
      line = "dirs " + name + " " + Quote(static_cast<const DirListBox&>(control).Path());
      break;
  }
  // "disabled" always comes before "focus" when both apply.
  if (!control.Enabled()) line += " disabled";
  if (focused) line += " focus";
  return line;
}

}  // namespace addin::ui
