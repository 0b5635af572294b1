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

// The entry of folder whose name equals name without regard to case; the
// first in name order when several do, so that the choice is repeatable.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::u16string_view name) {
  std::error_code ec;
  std::filesystem::directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, ec);
  if (ec) return std::nullopt;
  std::optional<std::filesystem::path> best;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const auto& entry = it->path();
    if (!common::equalsIgnoreCase(FileNameText(entry), name)) continue;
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
  if (!path.empty() && (path[0] == u'\\' || path[0] == u'/')) return true;
  return path.size() >= 2 && path[1] == u':';
}

std::filesystem::path ToPath(std::u16string_view text) {
  const auto utf8 = common::toUtf8(text);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<ResolvedPath> ResolveProjectPath(const std::filesystem::path& folder,
                                               std::u16string_view path) {
  path = Trim(path);
  if (IsWindowsAbsolute(path)) return std::nullopt;
  std::error_code ec;
  ResolvedPath result{std::filesystem::absolute(folder, ec).lexically_normal(), true};
  if (!result.path.has_filename()) result.path = result.path.parent_path();
  for (auto part : SplitParts(path)) {
    if (part == u".") continue;
    if (part == u"..") {
      result.path = result.path.parent_path();
      continue;
    }
    auto candidate = result.path / ToPath(part);
    if (result.found && !std::filesystem::exists(candidate, ec)) {
      if (auto match = FindIgnoringCase(result.path, part))
        candidate = *match;
      else
        result.found = false;
    }
    result.path = std::move(candidate);
  }
  return result;
}

}  // namespace vbide
