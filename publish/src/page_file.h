// The output file of one page. Its bytes are gathered in memory and, on
// Close, written to a temporary file beside the page, which then replaces
// the page in one step: a page is either the old one or the whole new one.
// A page whose writing fails, or that is never closed, leaves the old page
// as it was and its temporary file removed. Failures are raised as the file
// system's runtime errors with the page's path in the description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "unfinished_pages.h"

namespace duzadediv6 {

class PageFile {
 public:
  // Checks the page's place and creates the temporary file; raises 76, 70,
  // 52 or 75. A link standing in the page's place is refused, not followed.
  explicit PageFile(std::u16string path);
  // A page whose bytes are gathered first and whose place is checked and
  // temporary file created later, by Open: a page made on one thread and
  // written on another.
  struct Later {};
  PageFile(std::u16string path, Later);
  ~PageFile();
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;

  // Appends bytes to the page.
  void Write(std::string_view bytes) { bytes_ += bytes; }
  // How many bytes were appended since the last Flush.
  std::size_t Gathered() const noexcept { return bytes_.size(); }
  // Writes the bytes gathered so far to the temporary file; raises as Close
  // does, and the page then stays as it was.
  void Flush();
  // Writes the page and puts it in place; raises when that fails (61 for a
  // full disk, 57 for a device error).
  void Close();
  // What the first constructor does, for a page made Later; raises as it.
  void Open();

 private:
  void CheckPagePlace() const;
  void CreateTemporary();
  // errno of a failing write, or 0.
  int WriteAll() noexcept;
  // Closes and removes the temporary file.
  void Discard() noexcept;
  [[noreturn]] void RaiseFor(int error) const;

  std::u16string path_;
  std::string native_;
  std::string temporary_;
  std::optional<UnfinishedPage> unfinished_;
  int descriptor_ = -1;
  std::string bytes_;
};

}  // namespace duzadediv6
