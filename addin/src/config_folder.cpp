/*
 * Finds the folder that holds the add-in's settings. It uses XDG_CONFIG_HOME when that is an
 * absolute path, and otherwise .config under the home folder, which comes from HOME or from the
 * password database. When neither is known it raises path not found.
 */
#include "addin/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "common/error.h"

namespace addin {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  fs::path path(value);
  // A relative value is ignored, as if the variable were unset.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<fs::path> HomeFolder() {
  if (auto home = AbsoluteFromEnvironment("HOME")) return home;
  // getpwuid_r writes its strings into this buffer; a failure, or an empty home entry, gives no
  // folder.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir)
    return fs::path(found->pw_dir);
  return std::nullopt;
}

}  // namespace

fs::path ConfigFolder() {
  if (auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) return *config / "duzadediv6";
  if (auto home = HomeFolder()) return *home / ".config" / "duzadediv6";
  common::raise(common::vb::kPathNotFound, u"Duzadediv6",
                u"no configuration folder: neither XDG_CONFIG_HOME nor a home folder is known");
}

}  // namespace addin
