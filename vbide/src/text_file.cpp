/*
 * Reads a file's bytes and decodes them into lines, raising an error whose description names the
 * path when the file is missing, unreadable or binary; checks run in that order.
 */
#include "text_file.h"

#include "common/error.h"
#include "file_text.h"

namespace vbide {

std::vector<std::u16string> ReadTextFile(const std::filesystem::path& path, int codePage) {
  constexpr std::u16string_view kSource = u"vbide";
  auto bytes = ReadFileBytes(path);
  const auto name = PathText(path);
  if (bytes.status == ReadStatus::Missing)
    common::raise(common::vb::kFileNotFound, kSource, u"File not found: " + name);
  if (bytes.status == ReadStatus::Unreadable)
    common::raise(common::vb::kPathFileAccess, kSource, u"Path/File access error: " + name + u" (" + bytes.problem + u")");
  if (HoldsBinary(bytes.bytes)) common::raise(321, kSource, u"Invalid file format: " + name);
  return DecodeLines(bytes.bytes, codePage);
}

}  // namespace vbide
