#include "publish/page_name.h"

#include "common/charset.h"
#include "common/text.h"
#include "publish/fill_placeholders.h"

namespace duzadediv6 {

namespace {

// The longest file name that common file systems accept, in bytes of the
// name as it is stored (UTF-8).
constexpr std::size_t kMaxNameBytes = 255;

// Characters that file names cannot hold on at least one common file system.
constexpr std::u16string_view kReserved = u":*?\"<>|";

}  // namespace

std::u16string PageFileName(std::u16string_view name, std::u16string_view prefix) {
  const common::Variant args[] = {std::u16string(name), std::u16string(prefix)};
  return FillPlaceholders(u"%1_%2_doc.htm", args);
}

std::u16string PageNameProblem(std::u16string_view name) {
  if (name.empty()) return u"is empty";
  // The file's name: with a double-byte code page, the characters that the
  // name's bytes spell, whose second bytes may look like a backslash.
  const auto file = common::activeCharset().unicodeOf(name);
  for (char16_t c : file) {
    if (c == u'/' || c == u'\\') return u"holds a path separator";
    if (c < 0x20 || c == 0x7F) return u"holds a control character";
    if (kReserved.find(c) != std::u16string_view::npos)
      return u"holds a character that file names cannot hold";
  }
  if (file.find(u"..") != std::u16string::npos) return u"holds \"..\"";
  if (file == u".") return u"names the folder itself";
  if (common::toUtf8(file).size() > kMaxNameBytes) return u"is too long";
  return {};
}

}  // namespace duzadediv6
