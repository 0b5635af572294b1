#include "page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/error.h"
#include "common/text.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

namespace {

constexpr std::int32_t kErrDiskFull = 61;
constexpr std::int32_t kErrDeviceIo = 57;

}  // namespace

PageFile::PageFile(std::u16string path) : path_(std::move(path)) {
  const std::filesystem::path native(common::toUtf8(path_));
  // A link in the output folder is not followed: the page would land
  // wherever it points.
  const int descriptor =
      ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) RaiseFor(errno);
  file_.reset(::fdopen(descriptor, "wb"));
  if (!file_) {
    const int error = errno;
    ::close(descriptor);
    RaiseFor(error);
  }
}

void PageFile::Write(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) RaiseFor(errno);
}

void PageFile::Close() {
  errno = 0;
  const bool flushed = std::fflush(file_.get()) == 0;
  const int error = errno;
  const bool closed = std::fclose(file_.release()) == 0;
  if (!flushed || !closed) RaiseFor(flushed ? errno : error);
}

void PageFile::RaiseFor(int error) const {
  std::int32_t number = common::vb::kPathFileAccess;
  std::u16string text;
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      number = common::vb::kPathNotFound;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      number = common::vb::kPermissionDenied;
      break;
    case ENAMETOOLONG:
    case EINVAL:
      number = common::vb::kBadFileName;
      break;
    case ELOOP:
      text = u"Path/File access error (a link stands in the page's place)";
      break;
    case ENOSPC:
      number = kErrDiskFull;
      text = u"Disk full";
      break;
    case EIO:
      number = kErrDeviceIo;
      text = u"Device I/O error";
      break;
    default:
      break;
  }
  if (text.empty()) text = std::u16string(common::vbErrorText(number));
  common::raise(number, kErrorSource, text + u": " + path_);
}

}  // namespace duzadediv6
