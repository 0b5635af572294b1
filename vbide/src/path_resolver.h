// Finding the files a project names. Project files write paths with
// backslashes, relative to the project's folder, and Windows compares file
// names without regard to case; a checkout on a case-sensitive file system
// often differs in case from what the project file says.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vbide {

struct ResolvedPath {
  // Absolute; each part that exists on disk is spelled as on disk, the rest as written.
  std::filesystem::path path;
  bool found = false;  // every part exists
};

// A drive-letter or rooted Windows path ("C:\x", "\\server\x", "\x"), which
// cannot be found on this file system.
bool IsWindowsAbsolute(std::u16string_view path);

// Resolves a relative path from a project file against folder; nullopt for a
// Windows-absolute path.
std::optional<ResolvedPath> ResolveProjectPath(const std::filesystem::path& folder,
                                               std::u16string_view path);

// A path given as bytes of UTF-16 text.
std::filesystem::path ToPath(std::u16string_view text);

}  // namespace vbide
