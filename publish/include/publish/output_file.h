// Writing a file of the output folder beside the pages, such as a JSON
// document, the way pages are written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace duzadediv6 {

class PageFile;

// A file written in pieces: the pieces go to a temporary file beside it as
// they come, a few at a time, and Close replaces the file with it in one
// step, so the file is either the old one or the whole new one, also when
// the run fails or is interrupted. Failures are raised as for pages (76, 70,
// 52, 75, 61, 57), with the path in the description.
class OutputFile {
 public:
  explicit OutputFile(std::u16string path);
  // Without Close, the file stays as it was.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);
  void Close();

 private:
  std::unique_ptr<PageFile> file_;
};

// Writes bytes to path as one piece.
void WriteOutputFile(const std::u16string& path, std::string_view bytes);

}  // namespace duzadediv6
