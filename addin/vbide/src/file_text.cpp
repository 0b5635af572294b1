/*
 * Reads component files for the project loader: probes a path and reads its raw bytes with a
 * status, flags NUL bytes as binary, decodes bytes through a code page into lines, and turns paths
 * into absolute, forward-slash text.
 */
#include "file_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "common/codepage.h"
#include "common/text.h"

namespace vbide {

ReadStatus ProbeFile(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  // With an error code, status reports no file type on failure, so any status error, not only a
  // missing file, gives Missing.
  if (!std::filesystem::exists(status)) return ReadStatus::Missing;
  if (!std::filesystem::is_regular_file(status)) return ReadStatus::Unreadable;
  return std::ifstream(path, std::ios::binary) ? ReadStatus::Ok : ReadStatus::Unreadable;
}

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  if (auto status = ProbeFile(path); status != ReadStatus::Ok) return {status, {}};
  std::ifstream in(path, std::ios::binary);
  // The file is opened again after the probe, so it can still fail here if it changed in between;
  // a read error during the copy gives Unreadable.
  if (!in) return {ReadStatus::Unreadable, {}};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {ReadStatus::Unreadable, {}};
  return {ReadStatus::Ok, std::move(bytes)};
}

bool HoldsBinary(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    // CR LF counts as one break, and a lone CR or LF as one each. So "a\r\n\r\nb" gives "a", ""
    // and "b".
    i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
    start = i;
  }
  // Text ending in a break adds no empty last line: "a\r\n" gives just "a".
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::u16string> DecodeLines(std::string_view bytes, int codePage) {
  // A leading UTF-8 byte order mark is dropped before the bytes are decoded with the code page.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  return SplitLines(common::CodePage::get(codePage).decode(bytes));
}

std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  // When the path cannot be made absolute, the path as given is normalized instead.
  return (ec ? path : absolute).lexically_normal();
}

std::u16string PathText(const std::filesystem::path& path) {
  const auto text = path.generic_u8string();
  // The generic form uses '/' separators on every platform.
  return common::fromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace vbide
