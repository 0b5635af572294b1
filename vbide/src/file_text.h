// Reading the project's files: bytes from disk, decoded through the
// project's code page and cut into lines.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vbide {

enum class ReadStatus { Ok, Missing, Unreadable };

struct FileBytes {
  ReadStatus status = ReadStatus::Ok;
  std::string bytes;
  // Why an Unreadable file could not be read, such as "a directory, not a
  // file" or "permission denied".
  std::u16string problem;
};

FileBytes ReadFileBytes(const std::filesystem::path& path);

// Whether the file could be read, without reading it (bytes stays empty).
FileBytes ProbeFile(const std::filesystem::path& path);

// Whether the file's beginning is not text: a NUL in its first line or
// where its header should be (its first kilobyte). NULs elsewhere are
// ordinary characters, such as the padding that old editors and copy tools
// leave at the end of a file.
bool HoldsBinary(std::string_view bytes);

// The bytes without the UTF-8 byte order mark that an editor may have added.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// The lines of text, as views into it. CR LF, a lone LF and a lone CR each
// end a line; a final line end does not start another line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// Decodes bytes one character a byte with the code page's table (dropping a
// byte order mark) and cuts them into lines.
std::vector<std::u16string> DecodeLines(std::string_view bytes, int codePage);

// The path made absolute, without "." and ".." parts.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);

// A path as text for messages and for the model's file names.
std::u16string PathText(const std::filesystem::path& path);

}  // namespace vbide
