// A file's bytes, mapped into memory where the system allows it and read
// otherwise (pipes, special files): a large file is then neither copied nor
// held twice.
#pragma once

#include <string>
#include <string_view>

namespace duvidiv_tool {

class MappedFile {
 public:
  // Raises the library's file-not-found error when the file cannot be opened.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return bytes_; }

 private:
  void* mapping_ = nullptr;
  std::size_t mappedSize_ = 0;
  std::string read_;  // the bytes when the file could not be mapped
  std::string_view bytes_;
};

}  // namespace duvidiv_tool
