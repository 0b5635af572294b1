// Reading a project or group file as lines, raising the loader's errors.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vbide {

// The file's lines decoded from codePage. Raises 53 when the file does not
// exist, 75 when it cannot be read and 321 when it holds binary content;
// each description names the path.
std::vector<std::u16string> ReadTextFile(const std::filesystem::path& path, int codePage);

}  // namespace vbide
