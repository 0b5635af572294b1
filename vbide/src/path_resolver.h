// Finding the files a project names. Project files write paths with
// backslashes, relative to the project's folder, and Windows compares file
// names without regard to case; a checkout on a case-sensitive file system
// often differs in case from what the project file says.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/charset.h"

namespace vbide {

struct ResolvedPath {
  // Absolute; each part that exists on disk is spelled as on disk, the rest as written.
  std::filesystem::path path;
  bool found = false;  // every part exists
  // A double-byte code page, other than the one the names were read with,
  // that alone read them so that the path was found; 0 when there was none.
  int foundWith = 0;
};

// A drive-letter or rooted Windows path ("C:\x", "\\server\x", "\x"), which
// cannot be found on this file system.
bool IsWindowsAbsolute(std::u16string_view path);

// Resolves a relative path from a project file against folder; nullopt for a
// Windows-absolute path. The path holds one character per byte of the
// project file (read with names.content()); the names in it are read with
// names. Each part is looked for as the UTF-8 of its characters (how a
// checkout names files), then as its bytes (a file copied byte for byte),
// then without regard to case. A path that is not found so, but that exactly
// one of the double-byte code pages reads so that it is, is taken from that
// code page (foundWith).
std::optional<ResolvedPath> ResolveProjectPath(const std::filesystem::path& folder,
                                               std::u16string_view path,
                                               const common::Charset& names = common::activeCharset());

// What to say, once per project, of a path found with another code page.
std::u16string FoundWithMessage(int codePage);

// A path given as bytes of UTF-16 text.
std::filesystem::path ToPath(std::u16string_view text);

}  // namespace vbide
