/*
 * Writes one page file so that the page either stays as it was or is wholly replaced. Open checks
 * the page's place and exclusively creates a temporary file beside it. Write gathers bytes in
 * memory and Flush moves them to the temporary file. Close writes the rest, closes the file and
 * renames it over the page. A failure in Flush or Close, or destruction before Close, goes through
 * Discard, which closes and deletes the temporary file. RaiseFor turns errno values into runtime
 * error numbers, with the page's path in the text.
 */
#include "page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "common/error.h"
#include "common/text.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

namespace {

// These two numbers are raised below for ENOSPC or EDQUOT and for EIO.
constexpr std::int32_t kErrDiskFull = 61;
constexpr std::int32_t kErrDeviceIo = 57;

// This counter is shared by all threads, so within one process each attempt gets a temporary name
// of its own.
std::atomic<unsigned> temporaryCount{0};

// The folder part of a page path, with its final separator.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // A path without a slash has an empty folder part; "out/a.htm" gives "out/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Delegates to the deferred constructor, then does at once what Open does.
PageFile::PageFile(std::u16string path) : PageFile(std::move(path), Later{}) { Open(); }

PageFile::PageFile(std::u16string path, Later)
    : path_(std::move(path)), native_(common::toUtf8(path_)) {}

void PageFile::Open() {
  CheckPagePlace();
  CreateTemporary();
}

// A page destroyed before a successful Close loses its temporary file; after Close, Discard finds
// nothing to remove.
PageFile::~PageFile() { Discard(); }

void PageFile::CheckPagePlace() const {
  struct stat status {};
  // A page that does not exist yet is accepted; any other lstat failure is raised.
  if (::lstat(native_.c_str(), &status) != 0) {
    if (errno != ENOENT) RaiseFor(errno);
    return;
  }
  // A link would be replaced rather than followed; it is refused so that
  // whatever it points to is left alone and the user learns of it.
  if (S_ISLNK(status.st_mode)) RaiseFor(ELOOP);
  if (S_ISDIR(status.st_mode)) RaiseFor(EISDIR);
  // A page made read-only stays so: it is not replaced behind its owner's back.
  if (::faccessat(AT_FDCWD, native_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    RaiseFor(EACCES);
}

void PageFile::CreateTemporary() {
  const auto folder = FolderOf(native_);
  // The name starts with a dot and carries the process id and a counter, e.g.
  // "out/.duzadediv6-1234-7.tmp". It lies in the page's folder, so the final rename stays within
  // one file system.
  const auto prefix = folder + ".duzadediv6-" + std::to_string(::getpid()) + "-";
  for (;;) {
    temporary_ = prefix + std::to_string(temporaryCount.fetch_add(1)) + ".tmp";
    // Recorded before it exists, so that no moment leaves it unrecorded.
    unfinished_.emplace(temporary_);
    // O_EXCL with O_NOFOLLOW never opens an existing file or a link. A taken name (EEXIST) moves
    // on to the next number; any other error is raised.
    descriptor_ = ::open(temporary_.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ >= 0) return;
    const int error = errno;
    unfinished_.reset();
    temporary_.clear();
    if (error != EEXIST) RaiseFor(error);
  }
}

int PageFile::WriteAll() noexcept {
  std::string_view rest = bytes_;
  while (!rest.empty()) {
    // A short write advances through the rest and EINTR retries. A write of zero bytes counts as
    // EIO, so the loop cannot spin.
    const auto written = ::write(descriptor_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

void PageFile::Flush() {
  // On failure the temporary file is removed before raising, so the old page is left untouched.
  if (const int error = WriteAll(); error != 0) {
    Discard();
    RaiseFor(error);
  }
  // The buffer is cleared only after a full write, so Gathered starts again from 0.
  bytes_.clear();
}

void PageFile::Close() {
  // Each step runs only if the ones before it succeeded, and the first error is the one reported.
  // The descriptor is closed even after a failed write.
  int error = WriteAll();
  bytes_.clear();
  if (::close(std::exchange(descriptor_, -1)) != 0 && error == 0) error = errno;
  // The rename replaces the page in one step, so no reader sees a partly written page.
  if (error == 0 && ::rename(temporary_.c_str(), native_.c_str()) != 0) error = errno;
  if (error != 0) {
    Discard();
    RaiseFor(error);
  }
  // Clearing the name leaves the destructor's Discard nothing to unlink.
  temporary_.clear();
  unfinished_.reset();
}

void PageFile::Discard() noexcept {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  unfinished_.reset();
}

void PageFile::RaiseFor(int error) const {
  // Errors not listed fall back to the general path/file access number. ELOOP and EISDIR keep that
  // number with a text saying what stands in the page's place. E.g. ENOSPC raises 61 with "Disk
  // full: " followed by the path.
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
    case EISDIR:
      text = u"Path/File access error (a folder stands in the page's place)";
      break;
    case ENOSPC:
    case EDQUOT:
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
