/*
 * Locates on this file system the files that a project names with Windows-style relative paths.
 * ResolveProjectPath decodes the path's bytes with the given code page and walks it part by part
 * through Resolve. Resolve tries each part as UTF-8, then as raw bytes, then by a case-blind scan
 * of the folder. When that fails, every other double-byte code page is tried, and one is accepted
 * only when it alone finds the file; FoundWithMessage words the warning for such a find.
 */
#include "path_resolver.h"

#include <string>
#include <system_error>
#include <vector>

#include "common/text.h"
#include "vb_syntax.h"

namespace vbide {

namespace {

std::u16string FileNameText(const std::filesystem::path& path) {
  const auto text = path.filename().u8string();
  return common::fromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

// Folds only ASCII A to Z, so bytes of any other letters must match exactly.
bool BytesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The entry of folder whose name equals name without regard to case, as
// characters or as the bytes of a file copied byte for byte; the first in
// name order when several do, so that the choice is repeatable.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::u16string_view name,
                                                      const std::optional<std::string>& bytes) {
  std::error_code ec;
  std::filesystem::directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, ec);
  if (ec) return std::nullopt;
  std::optional<std::filesystem::path> best;
  // An error while iterating ends the scan with whatever was matched so far.
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const auto& entry = it->path();
    if (!common::equalsIgnoreCase(FileNameText(entry), name) &&
        !(bytes && BytesEqualIgnoringCase(entry.filename().native(), *bytes)))
      continue;
    // The smallest filename by path comparison wins, whatever order the directory lists entries
    // in.
    if (!best || entry.filename() < best->filename()) best = entry;
  }
  return best;
}

std::vector<std::u16string_view> SplitParts(std::u16string_view path) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != u'\\' && path[i] != u'/') continue;
    if (i > start) parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

}  // namespace

bool IsWindowsAbsolute(std::u16string_view path) {
  // Any leading slash counts, covering both "\x" and "\\server\x"; a colon as second character
  // catches drive letters.
  if (!path.empty() && (path[0] == u'\\' || path[0] == u'/')) return true;
  return path.size() >= 2 && path[1] == u':';
}

std::filesystem::path ToPath(std::u16string_view text) {
  const auto utf8 = common::toUtf8(text);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

namespace {

// The path's parts in the code page: nullopt when its bytes are no text of it.
std::optional<std::u16string> NamesIn(std::u16string_view path, const common::Charset& names) {
  return names.decode(names.content().encode(path));
}

ResolvedPath Resolve(const std::filesystem::path& folder, std::u16string_view path,
                     const common::Charset& names) {
  std::error_code ec;
  ResolvedPath result{std::filesystem::absolute(folder, ec).lexically_normal(), true};
  // A folder given with a trailing separator has an empty filename; dropping it makes
  // parent_path() on ".." step up one real folder.
  if (!result.path.has_filename()) result.path = result.path.parent_path();
  for (auto part : SplitParts(path)) {
    if (part == u".") continue;
    // ".." is applied lexically, even after a part that was not found.
    if (part == u"..") {
      result.path = result.path.parent_path();
      continue;
    }
    auto candidate = result.path / ToPath(part);
    // Once a part is missing, later parts are appended as written without further lookups, and
    // found stays false.
    if (result.found && !std::filesystem::exists(candidate, ec)) {
      // When names cannot encode the part, the byte-for-byte try is skipped and the case-blind
      // scan compares characters only.
      const auto bytes = names.encode(part);
      if (bytes && std::filesystem::exists(result.path / *bytes, ec))
        candidate = result.path / *bytes;
      else if (auto match = FindIgnoringCase(result.path, part, bytes))
        candidate = *match;
      else
        result.found = false;
    }
    result.path = std::move(candidate);
  }
  return result;
}

}  // namespace

std::optional<ResolvedPath> ResolveProjectPath(const std::filesystem::path& folder,
                                               std::u16string_view path,
                                               const common::Charset& names) {
  path = Trim(path);
  if (IsWindowsAbsolute(path)) return std::nullopt;
  // Bytes that are no text of the code page keep their single-byte reading.
  const auto unicode = NamesIn(path, names);
  auto resolved = Resolve(folder, unicode ? std::u16string_view(*unicode) : path,
                          unicode ? names : common::Charset::get(names.content().number()));
  if (resolved.found) return resolved;
  std::optional<ResolvedPath> other;
  // Tries each double-byte code page other than the names' own; a page that cannot decode the
  // path, or that does not find it, is passed over.
  for (const int number : common::Charset::doubleByteNumbers()) {
    if (number == names.number()) continue;
    const auto& charset = common::Charset::get(number);
    const auto text = NamesIn(path, charset);
    if (!text) continue;
    auto attempt = Resolve(folder, *text, charset);
    if (!attempt.found) continue;
    if (other) return resolved;  // two code pages find it: neither is sure
    attempt.foundWith = number;
    other = std::move(attempt);
  }
  // A single other page's result carries its number in foundWith; otherwise the first, unfound
  // result is returned with foundWith 0.
  return other ? *other : resolved;
}

std::u16string FoundWithMessage(int codePage) {
  const auto& charset = common::Charset::get(codePage);
  const auto number = common::toText(codePage);
  return u"the file names of this project seem to be written in code page " + number + u" (" +
         std::u16string(charset.language()) + u"): its files were found by reading them so; "
         u"pass --codepage " + number + u" to name the pages after them";
}

}  // namespace vbide
