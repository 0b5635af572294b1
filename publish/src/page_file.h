// The output file of one page: created or truncated when opened, its bytes
// gathered in memory and written in one piece when it is closed. Failures
// are raised as the file system's runtime errors with the file's path in the
// description.
#pragma once

#include <string>
#include <string_view>

namespace duzadediv6 {

class PageFile {
 public:
  // Creates or truncates the file at path; raises 76, 70, 52 or 75.
  explicit PageFile(std::u16string path);
  // A page left unclosed (its writing failed) keeps what was written of it.
  ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  // Appends bytes to the page.
  void Write(std::string_view bytes) { bytes_ += bytes; }
  // Writes the page and closes the file; raises when that fails.
  void Close();

 private:
  // errno of a failing write, or 0.
  int WriteAll() noexcept;
  [[noreturn]] void RaiseFor(int error) const;

  std::u16string path_;
  int descriptor_ = -1;
  std::string bytes_;
};

}  // namespace duzadediv6
