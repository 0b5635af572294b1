// The frame that the site's pages share: the document head with the style
// sheet inline, the title band with its links, and the closing lines.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6::site {

// A link of the title band: its text and its (escaped) href.
struct BandLink {
  std::u16string_view text;
  std::string href;
};

// Writes everything up to and including the opening of <main>: the head,
// and a title band with heading, a line below it (when not empty) and links.
void OpenPage(std::string& out, std::u16string_view title, std::u16string_view heading,
              std::u16string_view lead, std::initializer_list<BandLink> links);

// A link: href (escaped already) and the text, escaped here; with a class
// when className is not empty.
void AppendLink(std::string& out, std::string_view href, std::u16string_view text,
                std::string_view className = {});

// Closes <main>, writes the footer, the scripts (file names, in order) and
// a script of the page's own (a whole script element, or nothing), and
// ends the page.
void ClosePage(std::string& out, std::initializer_list<std::string_view> scripts,
               std::string_view ownScript = {});

}  // namespace duzadediv6::site
