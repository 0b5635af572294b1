/*
 * Loads an ini file into memory as a list of lines, each tagged with the section it falls under
 * and the key it sets, then lets callers read, add and change entries and write the whole list
 * back. Every line, comments and blanks included, keeps its text, so Save writes unchanged lines
 * back as they were read. Section and key lookups ignore case, and a section runs from its header
 * to the next header. Changes stay in memory until Save replaces the file through a temporary file
 * in the same folder.
 */
#include "addin/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/error.h"
#include "common/text.h"
#include "blank_text.h"
#include "path_text.h"

namespace addin {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kSource = u"Duzadediv6";

bool HasLineBreak(std::u16string_view text) {
  return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

[[noreturn]] void RaiseAccess(const fs::path& file, std::u16string_view what, int error) {
  common::raise(common::vb::kPathFileAccess, kSource,
                u"cannot " + std::u16string(what) + u" " + PathText(file) + u": " +
                    common::fromUtf8(std::strerror(error)));
}

// Raises an invalid procedure call error quoting the rejected name or value; callers check before
// changing any line, so a refused Set or AddSection leaves the lines as they were.
void Refuse(std::u16string_view what, std::u16string_view text) {
  common::raise(common::vb::kInvalidProcedureCall, kSource,
                u"an ini file cannot hold the " + std::u16string(what) + u" \"" +
                    std::u16string(text) + u"\"");
}

}  // namespace

IniFile::IniFile(fs::path file) : file_(std::move(file)) {
  std::error_code error;
  // A missing file gives an empty list, and so does an error from the existence check; the first
  // Save then creates the file.
  if (!fs::exists(file_, error)) return;
  std::ifstream in(file_, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // A stream that failed before end of file broke off mid-read, so the partial bytes are not
  // parsed.
  if (!in.good() && !in.eof()) RaiseAccess(file_, u"read", errno);
  const auto text = common::fromUtf8(bytes);
  std::u16string section;
  std::size_t start = 0;
  // Splits on LF only, so a final LF adds no empty line: "a=1\n" gives the single line "a=1".
  // Lines before the first header carry an empty section name.
  while (start < text.size()) {
    auto end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    Line line{text.substr(start, end - start), section, u"", false};
    if (!line.text.empty() && line.text.back() == u'\r') {
      line.text.pop_back();
      // Only the first line decides the line end Save writes: if it ends in CR LF, every line is
      // saved with CR LF.
      if (lines_.empty()) lineEnd_ = "\r\n";
    }
    const auto trimmed = TrimBlanks(line.text);
    // The name lies between "[" and the first "]", trimmed, so "[ Main ] ; x" names section
    // "Main"; a "[" without any "]" is an ordinary line.
    if (trimmed.starts_with(u'[') && trimmed.find(u']') != std::u16string_view::npos) {
      section = TrimBlanks(trimmed.substr(1, trimmed.find(u']') - 1));
      line.section = section;
      line.header = true;
    } else if (!trimmed.starts_with(u';') && !trimmed.starts_with(u'#')) {
      if (const auto equals = trimmed.find(u'='); equals != std::u16string_view::npos)
        line.key = TrimBlanks(trimmed.substr(0, equals));
    }
    lines_.push_back(std::move(line));
    start = end + 1;
  }
}

// Returns lines_.size() when no header matches, which callers test as not found.
std::size_t IniFile::FindSection(std::u16string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].header && common::equalsIgnoreCase(lines_[i].section, section)) return i;
  return lines_.size();
}

// Blank and comment lines up to the next header still belong to the section.
std::size_t IniFile::SectionEnd(std::size_t header) const {
  std::size_t end = header + 1;
  while (end < lines_.size() && !lines_[end].header) ++end;
  return end;
}

bool IniFile::HasSection(std::u16string_view section) const {
  return FindSection(section) < lines_.size();
}

// Only the first header with a matching name is searched; a later duplicate section is never read.
std::optional<std::u16string> IniFile::Get(std::u16string_view section,
                                           std::u16string_view key) const {
  const auto header = FindSection(section);
  if (header == lines_.size()) return std::nullopt;
  for (auto i = header + 1; i < SectionEnd(header); ++i) {
    const auto& line = lines_[i];
    if (line.key.empty() || !common::equalsIgnoreCase(line.key, key)) continue;
    const std::u16string_view text = line.text;
    // A keyed line always holds "=", so the value is everything after its first "=", trimmed:
    // "Path = a = b " gives "a = b".
    return std::u16string(TrimBlanks(text.substr(text.find(u'=') + 1)));
  }
  return std::nullopt;
}

// The parser trims names and ends them at "]", so a name with blanks around it, a "]" or a line
// break would read back as a different section.
void IniFile::AddSection(std::u16string_view section) {
  if (section.empty() || HasLineBreak(section) || section.find(u']') != std::u16string_view::npos ||
      TrimBlanks(section).size() != section.size())
    Refuse(u"section name", section);
  if (HasSection(section)) return;
  // The blank line separating the new header carries the previous section's name, as the parser
  // would give it.
  if (!lines_.empty() && !TrimBlanks(lines_.back().text).empty())
    lines_.push_back(Line{u"", lines_.back().section, u"", false});
  lines_.push_back(Line{u"[" + std::u16string(section) + u"]", std::u16string(section), u"", true});
}

// A key with "=", surrounding blanks, a line break or a leading "[", ";" or "#" would read back as
// another key, a header or a comment.
void IniFile::Set(std::u16string_view section, std::u16string_view key,
                  std::u16string_view value) {
  if (key.empty() || HasLineBreak(key) || key.find(u'=') != std::u16string_view::npos ||
      TrimBlanks(key).size() != key.size() || key.starts_with(u'[') || key.starts_with(u';') ||
      key.starts_with(u'#'))
    Refuse(u"key", key);
  if (HasLineBreak(value)) Refuse(u"value", value);
  AddSection(section);
  const auto header = FindSection(section);
  const auto end = SectionEnd(header);
  Line entry{std::u16string(key) + u"=" + std::u16string(value), lines_[header].section,
             std::u16string(key), false};
  for (auto i = header + 1; i < end; ++i) {
    if (!lines_[i].key.empty() && common::equalsIgnoreCase(lines_[i].key, key)) {
      // A match keeps the key's stored spelling and rewrites the whole line text.
      entry.key = lines_[i].key;
      entry.text = entry.key + u"=" + std::u16string(value);
      lines_[i] = std::move(entry);
      return;
    }
  }
  // After the section's last non-blank line, so that the blank line that
  // separates it from the next section stays where it is.
  auto at = end;
  while (at > header + 1 && TrimBlanks(lines_[at - 1].text).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

void IniFile::Save() const {
  std::error_code error;
  const auto folder = file_.parent_path();
  // With no folder part, the temporary file goes into the current directory.
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) RaiseAccess(folder, u"create the folder", error.value());

  std::string bytes;
  for (const auto& line : lines_) bytes += common::toUtf8(line.text) + lineEnd_;

  // mkstemp fills in the six X characters to give a new, unique name beside the target.
  auto pattern = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) RaiseAccess(file_, u"write", errno);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const auto n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // errno is saved before close and unlink can change it, so the reported cause is the write's.
    if (n <= 0) {
      const int cause = errno;
      close(fd);
      unlink(pattern.c_str());
      RaiseAccess(file_, u"write", cause);
    }
    written += static_cast<std::size_t>(n);
  }
  // The descriptor is closed whether or not the mode could be set.
  int cause = fchmod(fd, 0644) == 0 ? 0 : errno;
  if (close(fd) != 0 && cause == 0) cause = errno;
  if (cause == 0 && rename(pattern.c_str(), file_.c_str()) != 0) cause = errno;
  // Whichever of chmod, close and rename failed first is reported, and the temporary file is
  // removed; the rename is skipped once an earlier step failed.
  if (cause != 0) {
    unlink(pattern.c_str());
    RaiseAccess(file_, u"write", cause);
  }
}

}  // namespace addin
