// Helpers of the page tests: a temporary output folder, a writer on a page in
// it, and the page's bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "common/text.h"
#include "temp_folder.h"
#include "publish/qm_html.h"

namespace duzadediv6::testing {

using common::testing::TempFolder;

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A writer whose page "page.htm" is open in its own folder; Finish closes the
// file (without any closing lines) and returns what was written.
class OpenPage {
 public:
  OpenPage() {
    html.base(folder.text());
    html.Name(u"page.htm");
    html.DocOpen();
  }
  // The bytes after the "<html>" line that DocOpen wrote.
  std::string Finish() {
    while (html.Level() > 0) html.IndentPop();
    html.DocClose();
    auto bytes = ReadBytes(folder.path() / "page.htm");
    const std::string open = "<html>\r\n", close = "</html>\r\n";
    return bytes.substr(open.size(), bytes.size() - open.size() - close.size());
  }

  TempFolder folder;
  QmHTML html;
};

}  // namespace duzadediv6::testing
