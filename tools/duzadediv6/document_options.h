// The options of the documenting command and how they are read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/codepage.h"

namespace duzadediv6::cli {

struct DocumentOptions {
  bool developer = true;
  // What the run writes: the pages, NAME_prj.json documents, or both.
  bool html = true;
  bool json = false;
  std::optional<std::filesystem::path> out;  // the current folder when not given
  std::optional<std::string> footer;         // UTF-8, from --footer
  std::optional<std::filesystem::path> footerFile;
  int codePage = common::CodePage::kDefault;
  bool quiet = false;
  bool verbose = false;  // progress lines for the steps inside a component too
  std::optional<unsigned> jobs;  // threads; the engine's default when not given
  std::filesystem::path project;  // a .vbp, or a .vbg for every project of a group
};

extern const char* const kDocumentUsage;

// Reads the arguments that follow the program name; raises UsageError.
DocumentOptions ParseDocumentOptions(const std::vector<std::string>& args);

// The number of a supported code page given as --codepage's value; raises
// UsageError for anything else.
int CodePageNumber(const std::string& text);

}  // namespace duzadediv6::cli
