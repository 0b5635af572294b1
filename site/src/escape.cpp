#include "escape.h"

#include <algorithm>
#include <array>

#include "common/text.h"

namespace duzadediv6::site {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";        // percent-encoding
constexpr char kLowerHex[] = "0123456789abcdef";  // \u escapes
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Control characters other than tab and line ends have no business in a
// page or a graph.
constexpr bool IsStrayControl(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F;
}

// Which ASCII characters a kind of text escapes, as a table that the
// writers look up for each character.
template <class Special>
constexpr std::array<bool, 128> AsciiTable(Special special) {
  std::array<bool, 128> table{};
  for (char16_t c = 0; c < 128; ++c) table[c] = special(c);
  return table;
}

constexpr auto kHtmlSpecial = AsciiTable([](char16_t c) {
  return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'' || IsStrayControl(c);
});
constexpr auto kJsonSpecial = AsciiTable([](char16_t c) {
  return c < 0x20 || c == 0x7F || c == u'"' || c == u'\\' || c == u'<' || c == u'>' || c == u'&';
});
constexpr auto kDotSpecial = AsciiTable(
    [](char16_t c) { return c == u'"' || c == u'\\' || c == u'&' || c < 0x20 || c == 0x7F; });

// Appends text to out in UTF-8, each character for which special(c) holds
// written by replace(out, c) instead. Runs of plain ASCII, by far the most
// of it, are copied at once; other runs go through the converter of common/.
template <class Special, class Replace>
void AppendEscaped(std::string& out, std::u16string_view text, Special special, Replace replace) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (special(c)) {
      replace(out, c);
      ++i;
    } else if (c < 0x80) {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] < 0x80 && !special(text[end])) ++end;
      const auto at = out.size();
      out.resize(at + (end - i));
      std::copy(text.begin() + i, text.begin() + end, out.begin() + at);
      i = end;
    } else {
      // Special characters are ASCII or single units, so a run of others
      // keeps its surrogate pairs whole.
      std::size_t end = i + 1;
      while (end < text.size() && text[end] >= 0x80 && !special(text[end])) ++end;
      common::appendUtf8(out, text.substr(i, end - i));
      i = end;
    }
  }
}

void AppendUnicodeEscape(std::string& out, char16_t c) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kLowerHex[(c >> shift) & 0xF];
}

}  // namespace

void AppendHtml(std::string& out, std::u16string_view text) {
  AppendEscaped(
      out, text,
      [](char16_t c) { return c < 128 && kHtmlSpecial[c]; },
      [](std::string& to, char16_t c) {
        switch (c) {
          case u'&': to += "&amp;"; break;
          case u'<': to += "&lt;"; break;
          case u'>': to += "&gt;"; break;
          case u'"': to += "&quot;"; break;
          case u'\'': to += "&#39;"; break;
          default: to += kReplacement;
        }
      });
}

void AppendJsonString(std::string& out, std::u16string_view text) {
  AppendJsonString(out, text, {});
}

void AppendJsonString(std::string& out, std::u16string_view first, std::u16string_view second) {
  const auto special = [](char16_t c) {
    return c < 128 ? kJsonSpecial[c] : c == 0x2028 || c == 0x2029;
  };
  const auto replace = [](std::string& to, char16_t c) {
    switch (c) {
      case u'"': to += "\\\""; break;
      case u'\\': to += "\\\\"; break;
      case u'\n': to += "\\n"; break;
      case u'\r': to += "\\r"; break;
      case u'\t': to += "\\t"; break;
      default: AppendUnicodeEscape(to, c);
    }
  };
  out += '"';
  AppendEscaped(out, first, special, replace);
  AppendEscaped(out, second, special, replace);
  out += '"';
}

void AppendDotString(std::string& out, std::u16string_view text) {
  out += '"';
  AppendEscaped(
      out, text,
      [](char16_t c) { return c < 128 && kDotSpecial[c]; },
      [](std::string& to, char16_t c) {
        switch (c) {
          case u'"': to += "\\\""; break;
          // A backslash starts an escape sequence (\N, \l, ...) unless doubled.
          case u'\\': to += "\\\\"; break;
          // Graphviz reads entities in strings; the text's own "&" stays one.
          case u'&': to += "&amp;"; break;
          case u'\n': case u'\r': case u'\t': to += ' '; break;
          default: to += kReplacement;
        }
      });
  out += '"';
}

void AppendUrlPart(std::string& out, std::u16string_view text) {
  const auto append = [&out](unsigned char b) {
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                       b == '-' || b == '.' || b == '_' || b == '~';
    if (plain) {
      out += static_cast<char>(b);
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  };
  // Names and anchors are mostly ASCII, whose units are their bytes.
  if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
    for (const char16_t c : text) append(static_cast<unsigned char>(c));
  } else {
    for (const unsigned char b : common::toUtf8(text)) append(b);
  }
}

std::u16string_view Trimmed(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace duzadediv6::site
