#include "file_text.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/charset.h"
#include "common/text.h"

namespace vbide {

namespace {

// Why a file that exists cannot be read: the system's text of the error,
// starting in lower case to follow the path in a message.
std::u16string ProblemOf(int error) {
  auto text = std::generic_category().message(error);
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return common::fromUtf8(text);
}

// A file that is not there, or not a regular file: a directory, or a device
// or pipe that could block a read forever.
FileBytes StatusOf(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return {ReadStatus::Missing, {}, {}};
  if (std::filesystem::is_directory(status))
    return {ReadStatus::Unreadable, {}, u"a directory, not a file"};
  if (!std::filesystem::is_regular_file(status))
    return {ReadStatus::Unreadable, {}, u"not a regular file"};
  return {};
}

struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::filesystem::path& path) {
  return File(std::fopen(path.c_str(), "rb"));
}

// Index of the first CR or LF in text at or after from; text.size() when
// there is none. Eight characters are tested at a time: the loader splits
// every file into lines.
std::size_t FindLineBreak(std::u16string_view text, std::size_t from) noexcept {
  const std::size_t size = text.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi16(u'\r');
  const __m128i lf = _mm_set1_epi16(u'\n');
  for (; i + 8 <= size; i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi16(units, cr), _mm_cmpeq_epi16(units, lf))));
    if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask)) / 2;
  }
#endif
  while (i < size && text[i] != u'\r' && text[i] != u'\n') ++i;
  return i;
}

}  // namespace

FileBytes ProbeFile(const std::filesystem::path& path) {
  if (auto status = StatusOf(path); status.status != ReadStatus::Ok) return status;
  if (!OpenForReading(path)) return {ReadStatus::Unreadable, {}, ProblemOf(errno)};
  return {};
}

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  if (auto status = StatusOf(path); status.status != ReadStatus::Ok) return status;
  const File file = OpenForReading(path);
  if (!file) return {ReadStatus::Unreadable, {}, ProblemOf(errno)};
  // Read in one piece of the size the file has; one that grows meanwhile is
  // read to its end all the same.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  std::string bytes(ec ? 0 : size, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (bytes.size() == size || ec) {
    char more[4096];
    while (const auto n = std::fread(more, 1, sizeof more, file.get())) bytes.append(more, n);
  }
  if (std::ferror(file.get())) return {ReadStatus::Unreadable, {}, ProblemOf(errno)};
  return {ReadStatus::Ok, std::move(bytes), {}};
}

bool HoldsBinary(std::string_view bytes) {
  // Binary formats give themselves away in their first bytes: a NUL soon
  // after a magic number, or in a length field.
  constexpr std::size_t kHeaderSpan = 1024;
  const auto textEnd = bytes.find_last_not_of('\0');
  if (textEnd == std::string_view::npos) return !bytes.empty();
  const auto text = bytes.substr(0, textEnd + 1);
  const auto firstLine = text.substr(0, text.find_first_of("\r\n"));
  return firstLine.find('\0') != std::string_view::npos ||
         text.substr(0, kHeaderSpan).find('\0') != std::string_view::npos;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  const std::size_t size = text.size();
  lines.reserve(size / 32 + 1);  // source lines are rarely shorter on average
  std::size_t start = 0;
  for (std::size_t i = FindLineBreak(text, 0); i < size; i = FindLineBreak(text, start)) {
    lines.push_back(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < size) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::u16string> DecodeLines(std::string_view bytes, int codePage) {
  const auto text = common::Charset::get(codePage).content().decode(WithoutByteOrderMark(bytes));
  const auto lines = SplitLines(text);
  return {lines.begin(), lines.end()};
}

std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal();
}

std::u16string PathText(const std::filesystem::path& path) {
  const auto text = path.generic_u8string();
  return common::fromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace vbide
