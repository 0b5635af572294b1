// Texts of the model written into the site's files, each escaped for the
// place it goes to, so that whatever a name or a description holds shows as
// text and never as markup or code. Each function appends UTF-8 to out.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6::site {

// Element text or a double-quoted attribute value of an HTML page.
void AppendHtml(std::string& out, std::u16string_view text);

// A JSON string literal, quotes included, that also stays one string inside
// a script element or a script file: "<", ">" and "&" are written as \u
// escapes, and so are the line separators that end a line in older scripts.
void AppendJsonString(std::string& out, std::u16string_view text);
// The same of two texts one after the other.
void AppendJsonString(std::string& out, std::u16string_view first, std::u16string_view second);

// A double-quoted Graphviz string, quotes included, that Graphviz shows as
// written: no escape sequence, entity or line break of the text takes effect.
void AppendDotString(std::string& out, std::u16string_view text);

// Percent-encoded UTF-8: every byte but letters, digits and "-._~".
void AppendUrlPart(std::string& out, std::u16string_view text);

// The text without blanks, tabs and line breaks around it.
std::u16string_view Trimmed(std::u16string_view text);

}  // namespace duzadediv6::site
