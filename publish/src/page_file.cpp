#include "page_file.h"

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
  errno = 0;
  file_.reset(std::fopen(native.string().c_str(), "wb"));
  if (!file_) RaiseFor(errno);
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
    case ENOTDIR: number = common::vb::kPathNotFound; break;
    case EACCES:
    case EPERM:
    case EROFS: number = common::vb::kPermissionDenied; break;
    case ENAMETOOLONG:
    case EINVAL: number = common::vb::kBadFileName; break;
    case ENOSPC: number = kErrDiskFull; text = u"Disk full"; break;
    case EIO: number = kErrDeviceIo; text = u"Device I/O error"; break;
    default: break;
  }
  if (text.empty()) text = std::u16string(common::vbErrorText(number));
  common::raise(number, kErrorSource, text + u": " + path_);
}

}  // namespace duzadediv6
