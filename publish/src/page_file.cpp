#include "page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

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
  descriptor_ = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor_ < 0) RaiseFor(errno);
}

PageFile::~PageFile() {
  if (descriptor_ < 0) return;
  WriteAll();
  ::close(descriptor_);
}

int PageFile::WriteAll() noexcept {
  std::string_view rest = bytes_;
  while (!rest.empty()) {
    const auto written = ::write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  bytes_.clear();
  return 0;
}

void PageFile::Close() {
  const int writeError = WriteAll();
  const int closed = ::close(std::exchange(descriptor_, -1));
  const int closeError = errno;
  if (writeError != 0) RaiseFor(writeError);
  if (closed != 0) RaiseFor(closeError);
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
