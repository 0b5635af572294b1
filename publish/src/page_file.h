// The output file of one page: created or truncated when opened, written one
// encoded line at a time. Failures are raised as the file system's runtime
// errors with the file's path in the description.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace duzadediv6 {

class PageFile {
 public:
  // Creates or truncates the file at path; raises 76, 70, 52 or 75.
  explicit PageFile(std::u16string path);

  // Appends bytes; raises on a failing write.
  void Write(std::string_view bytes);
  // Flushes and closes the file; raises when buffered lines cannot be written.
  void Close();

 private:
  struct Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
  };

  [[noreturn]] void RaiseFor(int error) const;

  std::u16string path_;
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace duzadediv6
