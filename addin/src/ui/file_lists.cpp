// The drive and directory lists over the file system.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "addin/ui/control.h"
#include "common/error.h"
#include "common/text.h"
#include "path_text.h"

namespace addin::ui {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kSource = u"Duzadediv6";

// File systems of the kernel's own that hold no documents.
bool IsVirtual(const std::string& type) {
  static const std::set<std::string> kVirtual = {
      "proc",      "sysfs",     "devpts",  "devtmpfs", "cgroup",     "cgroup2",
      "securityfs", "pstore",   "debugfs", "tracefs",  "mqueue",     "hugetlbfs",
      "bpf",       "fusectl",   "configfs", "binfmt_misc", "autofs", "efivarfs",
      "nsfs",      "rpc_pipefs", "selinuxfs"};
  return kVirtual.contains(type);
}

// Mount tables write blanks, tabs, newlines and backslashes as octal escapes.
std::string UnescapeMountPath(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto octal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
    // Decodes a backslash with exactly three octal digits: "/mnt/my\040disk" becomes "/mnt/my
    // disk", as octal 40 is a blank.
    if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
        octal(i + 3)) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Works on the text alone and drops trailing slashes except the root: "/home/a/../b/" gives
// "/home/b".
std::u16string Normal(std::u16string_view path) {
  auto normal = ToPath(path).lexically_normal();
  auto text = normal.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return common::fromUtf8(text);
}

}  // namespace

// Returns the mounted directories sorted and without duplicates, with "/" present even if the
// table cannot be read; virtual file systems and points that are not directories are left out.
std::vector<std::u16string> MountPoints() {
  std::set<std::string> points{"/"};
  std::ifstream table("/proc/self/mounts");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    if (!(fields >> device >> point >> type) || IsVirtual(type)) continue;
    point = UnescapeMountPath(point);
    if (IsDirectory(point)) points.insert(point);
  }
  std::vector<std::u16string> result;
  for (const auto& point : points) result.push_back(common::fromUtf8(point));
  return result;
}

// Picks the longest drive holding the path at a whole component: with "/" and "/home", "/home/a"
// gives "/home" but "/homework" gives "/".
std::u16string DriveOf(std::u16string_view path, const std::vector<std::u16string>& drives) {
  std::u16string best = u"/";
  for (const auto& drive : drives) {
    const bool holds = drive == u"/" || path == drive ||
                       (path.starts_with(drive) && path.size() > drive.size() &&
                        path[drive.size()] == u'/');
    if (holds && drive.size() > best.size()) best = drive;
  }
  return best;
}

DriveListBox::DriveListBox(Form& form, std::u16string name, Frame* container)
    : ListControl(form, std::move(name), ControlKind::DriveList, container) {
  auto drives = MountPoints();
  std::error_code error;
  const auto current = fs::current_path(error);
  // DriveOf returns one of drives or "/", which MountPoints always includes, so the find below
  // hits an item.
  drive_ = DriveOf(error ? u"/" : PathText(current), drives);
  const auto at = std::find(drives.begin(), drives.end(), drive_) - drives.begin();
  SetItems(std::move(drives), static_cast<std::int32_t>(at));
}

// The highlight moves even for the current drive, but Change fires only when the drive differs.
void DriveListBox::Drive(std::u16string_view drive) {
  const auto& items = Items();
  const auto at = std::find(items.begin(), items.end(), drive);
  if (at == items.end())
    common::raise(68, kSource, u"Device unavailable: " + std::u16string(drive));
  ListIndex(static_cast<std::int32_t>(at - items.begin()));
  if (drive_ == drive) return;
  drive_ = drive;
  Changed();
  RaiseChange();
}

void DriveListBox::Open(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items().size()))
    common::raiseVb(common::vb::kInvalidProcedureCall, kSource);
  Drive(Items()[static_cast<std::size_t>(index)]);
}

DirListBox::DirListBox(Form& form, std::u16string name, Frame* container)
    : ListControl(form, std::move(name), ControlKind::DirList, container) {
  std::error_code error;
  const auto current = fs::current_path(error);
  Path(error ? u"/" : PathText(current));
}

// Lists subdirectories of the normalized absolute path, sorted by folded name with exact order
// breaking ties. An unreadable directory raises Path not found and leaves the list as it was; an
// error partway keeps the names read so far, and entries whose type cannot be read are skipped.
void DirListBox::Path(std::u16string_view path) {
  std::error_code error;
  const auto absolute = Normal(PathText(fs::absolute(ToPath(path), error)));
  std::vector<std::u16string> names;
  fs::directory_iterator entries(ToPath(absolute), error);
  if (error)
    common::raise(common::vb::kPathNotFound, kSource,
                  u"Path not found: " + absolute + u": " + common::fromUtf8(error.message()));
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) break;
    std::error_code typeError;
    if (entries->is_directory(typeError)) names.push_back(PathText(entries->path().filename()));
  }
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    const auto fa = common::foldCase(a), fb = common::foldCase(b);
    return fa != fb ? fa < fb : a < b;
  });
  if (absolute != u"/") names.insert(names.begin(), u"..");
  // Compared before path_ changes, so Change fires only on a new directory while the listing is
  // always refreshed.
  const bool moved = absolute != path_;
  path_ = absolute;
  SetItems(std::move(names), 0);
  if (moved) RaiseChange();
}

void DirListBox::Open(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items().size()))
    common::raiseVb(common::vb::kInvalidProcedureCall, kSource);
  const auto& item = Items()[static_cast<std::size_t>(index)];
  // ".." goes to the parent; other names join the current path without doubling the slash at the
  // root.
  if (item == u"..")
    Path(PathText(ToPath(path_).parent_path()));
  else
    Path(path_ == u"/" ? u"/" + item : path_ + u"/" + item);
}

}  // namespace addin::ui
