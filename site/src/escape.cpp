#include "escape.h"

#include "common/text.h"

namespace duzadediv6::site {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";        // percent-encoding
constexpr char kLowerHex[] = "0123456789abcdef";  // \u escapes

// Control characters other than tab and line ends have no business in a
// page or a graph.
bool IsStrayControl(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F;
}

// Appends text to out in UTF-8, each character for which replace gives a
// replacement as that replacement instead.
template <class Replace>
void AppendEscaped(std::string& out, std::u16string_view text, Replace replace) {
  std::size_t plain = 0;  // start of the run not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string replacement = replace(text[i]);
    if (replacement.empty()) continue;
    out += common::toUtf8(text.substr(plain, i - plain));
    out += replacement;
    plain = i + 1;
  }
  out += common::toUtf8(text.substr(plain));
}

std::string UnicodeEscape(char16_t c) {
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) escape += kLowerHex[(c >> shift) & 0xF];
  return escape;
}

}  // namespace

void AppendHtml(std::string& out, std::u16string_view text) {
  AppendEscaped(out, text, [](char16_t c) -> std::string {
    switch (c) {
      case u'&': return "&amp;";
      case u'<': return "&lt;";
      case u'>': return "&gt;";
      case u'"': return "&quot;";
      case u'\'': return "&#39;";
      default: return IsStrayControl(c) ? "\xEF\xBF\xBD" : "";
    }
  });
}

void AppendJsonString(std::string& out, std::u16string_view text) {
  out += '"';
  AppendEscaped(out, text, [](char16_t c) -> std::string {
    switch (c) {
      case u'"': return "\\\"";
      case u'\\': return "\\\\";
      case u'\n': return "\\n";
      case u'\r': return "\\r";
      case u'\t': return "\\t";
      case u'<': case u'>': case u'&': case 0x2028: case 0x2029: return UnicodeEscape(c);
      default: return c < 0x20 || c == 0x7F ? UnicodeEscape(c) : "";
    }
  });
  out += '"';
}

void AppendDotString(std::string& out, std::u16string_view text) {
  out += '"';
  AppendEscaped(out, text, [](char16_t c) -> std::string {
    switch (c) {
      case u'"': return "\\\"";
      // A backslash starts an escape sequence (\N, \l, ...) unless doubled.
      case u'\\': return "\\\\";
      // Graphviz reads entities in strings; the text's own "&" stays one.
      case u'&': return "&amp;";
      case u'\n': case u'\r': case u'\t': return " ";
      default: return IsStrayControl(c) ? "\xEF\xBF\xBD" : "";
    }
  });
  out += '"';
}

void AppendUrlPart(std::string& out, std::u16string_view text) {
  for (const unsigned char b : common::toUtf8(text)) {
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~';
    if (plain) {
      out += static_cast<char>(b);
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
}

std::u16string_view Trimmed(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace duzadediv6::site
