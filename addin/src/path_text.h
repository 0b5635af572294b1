// File names cross between 16-bit text and the file system as UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/text.h"

namespace addin {

inline std::filesystem::path ToPath(std::u16string_view text) {
  return std::filesystem::path(common::toUtf8(text));
}

inline std::u16string PathText(const std::filesystem::path& path) {
  return common::fromUtf8(path.string());
}

}  // namespace addin
