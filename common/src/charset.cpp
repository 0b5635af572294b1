/*
 * Gives each supported code page number a Charset. Single-byte pages decode and encode through
 * their CodePage table. The four double-byte pages go through iconv, converting to and from UTF-8
 * and then UTF-16. Charset::get builds each Charset once under a lock and keeps it for the
 * program's life, so the references it returns stay valid. A double-byte Charset keeps the default
 * single-byte page as its content, which holds text read one byte a character; unicodeOf turns
 * such text back into its real characters.
 */
#include "common/charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "common/error.h"
#include "common/text.h"

namespace common {

namespace {

struct DoubleByte {
  int number;
  const char* iconvName;
  const char* htmlName;
  const char16_t* language;
};

// The HTML names are those browsers read as these code pages (euc-kr is read
// as its superset 949, gbk as 936).
constexpr std::array kDoubleByte{
    DoubleByte{932, "CP932", "shift_jis", u"Japanese"},
    DoubleByte{936, "CP936", "gbk", u"Simplified Chinese"},
    DoubleByte{949, "CP949", "euc-kr", u"Korean"},
    DoubleByte{950, "CP950", "big5", u"Traditional Chinese"},
};

// A linear search over the four entries. nullptr means the number is not double-byte, and callers
// then treat it as a single-byte page.
const DoubleByte* findDoubleByte(int number) {
  for (const auto& entry : kDoubleByte)
    if (entry.number == number) return &entry;
  return nullptr;
}

struct IconvCloser {
  void operator()(iconv_t handle) const noexcept { iconv_close(handle); }
};
using Iconv = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// The thread's conversion from one encoding to another, opened once: iconv
// handles keep state and may not be shared between threads, and opening one
// costs far more than a name's conversion.
const Iconv& converter(const char* to, const char* from) {
  // Keyed by the (to, from) names. A failed open leaves a null entry in the map, so the next call
  // for the same pair tries to open it again.
  thread_local std::map<std::pair<std::string, std::string>, Iconv> open;
  auto& handle = open[{to, from}];
  if (!handle) {
    const iconv_t opened = iconv_open(to, from);
    // iconv_open reports failure with (iconv_t)-1, not with nullptr.
    if (opened == reinterpret_cast<iconv_t>(-1))
      raise(vb::kInvalidProcedureCall, u"Charset",
            u"the C library cannot convert " + fromAscii(from) + u" to " + fromAscii(to));
    handle.reset(opened);
  }
  return handle;
}

// All of in converted, or nullopt when iconv refuses some of it. The handle
// is reset first, so that a refused conversion leaves no state behind.
std::optional<std::string> convert(const Iconv& handle, std::string_view in) {
  // Calling iconv with null input and output puts the handle back in its initial shift state.
  iconv(handle.get(), nullptr, nullptr, nullptr, nullptr);
  // The output gets four bytes of room for each input byte, plus eight. If iconv runs out of room
  // it returns -1, and the whole conversion gives nullopt.
  std::string out(in.size() * 4 + 8, '\0');
  char* source = const_cast<char*>(in.data());
  std::size_t sourceLeft = in.size();
  char* target = out.data();
  std::size_t targetLeft = out.size();
  if (iconv(handle.get(), &source, &sourceLeft, &target, &targetLeft) == static_cast<std::size_t>(-1))
    return std::nullopt;
  // This flush call writes any closing shift sequence the target encoding needs.
  if (iconv(handle.get(), nullptr, nullptr, &target, &targetLeft) == static_cast<std::size_t>(-1))
    return std::nullopt;
  // targetLeft is the unused room, so trimming it leaves exactly the bytes written.
  out.resize(out.size() - targetLeft);
  return out;
}

}  // namespace

Charset::Charset(int number, const CodePage& content, std::string iconvName, std::string htmlName,
                 std::u16string language)
    : number_(number),
      content_(content),
      iconvName_(std::move(iconvName)),
      htmlName_(std::move(htmlName)),
      language_(std::move(language)) {}

const Charset& Charset::get(int number) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<Charset>> charsets;
  std::lock_guard lock(mutex);
  auto it = charsets.find(number);
  if (it != charsets.end()) return *it->second;
  std::unique_ptr<Charset> charset;
  // A double-byte number takes the default code page as its content, along with its iconv and HTML
  // names. Any other number goes to CodePage::get, which raises for an unknown number, so nothing
  // is cached for it.
  if (const auto* entry = findDoubleByte(number))
    charset.reset(new Charset(number, CodePage::get(CodePage::kDefault), entry->iconvName,
                              entry->htmlName, entry->language));
  else
    charset.reset(new Charset(number, CodePage::get(number), {}, {}, {}));
  return *charsets.emplace(number, std::move(charset)).first->second;
}

bool Charset::isSupported(int number) {
  return CodePage::isSupported(number) || findDoubleByte(number) != nullptr;
}

std::vector<int> Charset::supportedNumbers() {
  auto numbers = CodePage::supportedNumbers();
  // The single-byte numbers come first, then the double-byte ones in table order.
  numbers.insert(numbers.end(), doubleByteNumbers().begin(), doubleByteNumbers().end());
  return numbers;
}

const std::vector<int>& Charset::doubleByteNumbers() {
  static const std::vector<int> numbers = [] {
    std::vector<int> result;
    for (const auto& entry : kDoubleByte) result.push_back(entry.number);
    return result;
  }();
  return numbers;
}

std::optional<std::u16string> Charset::decode(std::string_view bytes) const {
  if (!isDoubleByte()) return content_.decode(bytes);
  const auto utf8 = convert(converter("UTF-8", iconvName_.c_str()), bytes);
  if (!utf8) return std::nullopt;
  return fromUtf8(*utf8);
}

std::optional<std::string> Charset::encode(char32_t c) const {
  std::u16string units;
  // A code point above the BMP becomes a surrogate pair. U+1F600 gives 0xF600 after the
  // subtraction, so the units are 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00.
  if (c >= 0x10000) {
    units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    units += static_cast<char16_t>(c);
  }
  return encode(units);
}

std::optional<std::string> Charset::encode(std::u16string_view text) const {
  // A double-byte page converts UTF-16 to UTF-8, then iconv converts that to the page. A character
  // the page lacks makes the result nullopt.
  if (isDoubleByte()) return convert(converter(iconvName_.c_str(), "UTF-8"), toUtf8(text));
  for (char16_t c : text)
    if (content_.toByte(c) == CodePage::kUnmappable && c != u'?') return std::nullopt;
  return content_.encode(text);
}

std::u16string Charset::unicodeOf(std::u16string_view text) const {
  // Single-byte text already holds its real characters.
  if (!isDoubleByte()) return std::u16string(text);
  // The bytes go back through the default table, which maps each byte to a character and back.
  // iconv then decodes them. Text whose bytes are no valid double-byte sequence comes back
  // unchanged.
  return decode(content_.encode(text)).value_or(std::u16string(text));
}

}  // namespace common
