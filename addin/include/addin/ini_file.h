// A file of sections and KEY=VALUE entries, read and written the way
// private profile files are: names compare without regard to case, and a
// write keeps every other line of the file as it was, with the file's line ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace addin {

class IniFile {
 public:
  // Reads the file; a file that does not exist reads as empty. Raises 75
  // (path/file access error) when it exists but cannot be read.
  explicit IniFile(std::filesystem::path file);

  const std::filesystem::path& Path() const noexcept { return file_; }

  bool HasSection(std::u16string_view section) const;
  // The value of the key in the section; nothing when either is missing.
  std::optional<std::u16string> Get(std::u16string_view section, std::u16string_view key) const;
  // Replaces the value of the key, or adds the key at the end of its section,
  // or adds the section at the end of the file. Raises 5 for names or values
  // that a line cannot hold (line breaks, "=" or "]" in names).
  void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  // Adds the section, empty, when it does not exist.
  void AddSection(std::u16string_view section);

  // Writes the file through a temporary file in the same folder, creating the
  // folder when needed, so that a failed write leaves the old file whole.
  // Raises 75 when the file cannot be written.
  void Save() const;

 private:
  struct Line {
    std::u16string text;     // the line as it stands in the file, without its end
    std::u16string section;  // the section it belongs to ("" before the first)
    std::u16string key;      // the key of an entry line, else ""
    bool header = false;
  };

  // Index of the section's header line, or lines_.size().
  std::size_t FindSection(std::u16string_view section) const;
  // Index after the last line of the section that starts at header.
  std::size_t SectionEnd(std::size_t header) const;

  std::filesystem::path file_;
  std::vector<Line> lines_;
  std::string lineEnd_ = "\n";  // as the file's first line ends
};

}  // namespace addin
