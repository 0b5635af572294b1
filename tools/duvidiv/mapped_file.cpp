/*
 * Maps a non-empty regular file read-only, or, when fstat, the file type or mmap rules mapping
 * out, reads the whole file into an owned string. bytes_ views the data either way, and the
 * destructor unmaps only a mapping.
 */
#include "mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "common/error.h"
#include "common/text.h"

namespace duvidiv_tool {

namespace {

[[noreturn]] void RaiseNotFound(const std::string& path) {
  common::raise(common::vb::kFileNotFound, u"duvidiv", u"File not found: " + common::fromUtf8(path));
}

// Closes the descriptor however the constructor ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  // The guard closes the descriptor when the constructor returns or raises; a mapping made from it
  // stays valid after the close.
  const Descriptor file{::open(path.c_str(), O_RDONLY)};
  if (file.fd < 0) RaiseNotFound(path);
  struct stat info {};
  // An empty file is read rather than mapped, since mmap refuses a length of zero.
  if (::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (mapping != MAP_FAILED) {
      ::madvise(mapping, size, MADV_SEQUENTIAL);
      mapping_ = mapping;
      mappedSize_ = size;
      bytes_ = std::string_view(static_cast<const char*>(mapping), size);
      return;
    }
  }
  // The file is opened again by path, so a failure here also raises not found.
  std::ifstream in(path, std::ios::binary);
  if (!in) RaiseNotFound(path);
  read_.assign(std::istreambuf_iterator<char>(in), {});
  bytes_ = read_;
}

MappedFile::~MappedFile() {
  if (mapping_) ::munmap(mapping_, mappedSize_);
}

}  // namespace duvidiv_tool
