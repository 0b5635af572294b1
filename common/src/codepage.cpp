/*
 * Builds single-byte code pages from their upper-half tables, each once and cached under a lock.
 * Each page has a 256-entry table from byte to character and a 65536-entry table from UTF-16 unit
 * back to byte. The file also holds the process-wide active code page and Charset in atomics.
 * activeCodePage sets up the default page on first use. setActiveCodePage changes both through
 * Charset::get, so a double-byte number leaves that Charset's single-byte content active.
 */
#include "common/codepage.h"

#include <atomic>
#include <map>
#include <mutex>

#include "codepage_tables.h"
#include "common/charset.h"
#include "common/error.h"

namespace common {

namespace {

const detail::CodePageTable* findTable(int number) {
  for (std::size_t i = 0; i < detail::kCodePageTableCount; ++i)
    if (detail::kCodePageTables[i].number == number) return &detail::kCodePageTables[i];
  return nullptr;
}

std::atomic<const CodePage*> gActive{nullptr};
std::atomic<const Charset*> gActiveCharset{nullptr};

}  // namespace

namespace detail {
std::atomic<const std::uint8_t*> activeByteTable{nullptr};

// Going through activeCodePage sets up the default page when none is active yet.
const std::uint8_t* initialByteTable() noexcept { return activeCodePage().byteTable(); }
}  // namespace detail

CodePage::CodePage(int number, const char16_t* upperHalf)
    : number_(number), toByte_(std::make_unique<std::uint8_t[]>(0x10000)) {
  // Every UTF-16 unit starts out unmappable; the loop below overwrites only the units the table
  // holds.
  std::fill_n(toByte_.get(), 0x10000, kUnmappable);
  for (int b = 0; b < 128; ++b) toChar_[b] = static_cast<char16_t>(b);
  for (int b = 128; b < 256; ++b) toChar_[b] = upperHalf[b - 128];
  // Walk downwards so that, should two bytes share a character, the lower byte wins.
  for (int b = 255; b >= 0; --b) toByte_[toChar_[b]] = static_cast<std::uint8_t>(b);
}

const CodePage& CodePage::get(int number) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<CodePage>> pages;
  std::lock_guard lock(mutex);
  auto it = pages.find(number);
  if (it != pages.end()) return *it->second;
  const auto* table = findTable(number);
  // raiseVb throws, so no page is built or cached for an unknown number.
  if (!table) raiseVb(vb::kInvalidProcedureCall, u"CodePage");
  auto page = std::unique_ptr<CodePage>(new CodePage(number, table->upper));
  return *pages.emplace(number, std::move(page)).first->second;
}

bool CodePage::isSupported(int number) { return findTable(number) != nullptr; }

std::vector<int> CodePage::supportedNumbers() {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < detail::kCodePageTableCount; ++i)
    numbers.push_back(detail::kCodePageTables[i].number);
  return numbers;
}

std::u16string CodePage::decode(std::string_view bytes) const {
  std::u16string text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[i] = toChar_[static_cast<std::uint8_t>(bytes[i])];
  return text;
}

std::string CodePage::encode(std::u16string_view text) const {
  std::string bytes(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<char>(toByte_[text[i]]);
  return bytes;
}

const CodePage& activeCodePage() noexcept {
  const CodePage* page = gActive.load(std::memory_order_acquire);
  // Two threads racing here both store the same cached default page, so they agree either way.
  if (!page) {
    page = &CodePage::get(CodePage::kDefault);
    gActive.store(page, std::memory_order_release);
    detail::activeByteTable.store(page->byteTable(), std::memory_order_release);
  }
  return *page;
}

void setActiveCodePage(int number) {
  // Charset::get raises for an unsupported number before any store, which leaves the active page
  // as it was.
  const Charset& charset = Charset::get(number);
  const CodePage& page = charset.content();
  gActive.store(&page, std::memory_order_release);
  gActiveCharset.store(&charset, std::memory_order_release);
  detail::activeByteTable.store(page.byteTable(), std::memory_order_release);
}

const Charset& activeCharset() noexcept {
  const Charset* charset = gActiveCharset.load(std::memory_order_acquire);
  // Before any call to setActiveCodePage, the charset follows the active page's number, which is
  // the default page's.
  return charset ? *charset : Charset::get(activeCodePage().number());
}

}  // namespace common
