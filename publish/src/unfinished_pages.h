// A fixed table of the temporary files that pages are being written to,
// read by RemoveUnfinishedPages (publish/unfinished_pages.h).
#pragma once

#include <string_view>

namespace duzadediv6 {

class UnfinishedPage {
 public:
  // Records path until the object goes; a path too long for the table, or a
  // table already full, is not recorded (the file is then only removed by
  // its writer).
  explicit UnfinishedPage(std::string_view path) noexcept;
  ~UnfinishedPage();
  UnfinishedPage(const UnfinishedPage&) = delete;
  UnfinishedPage& operator=(const UnfinishedPage&) = delete;

 private:
  int slot_ = -1;
};

}  // namespace duzadediv6
