/*
 * QmHTML writes one HTML page line by line. DocOpen joins the base folder and page name, checks
 * the name, and opens a PageFile; every Add, Begin and End call then ends in WriteLine, which
 * indents with one tab per level, turns the UTF-16 text into bytes of the active code page, writes
 * characters the code page lacks as numeric references, and ends the line with CR LF. BeginTag and
 * EndTag move the indent level unless told not to. Base and name must be set before DocOpen, and
 * WriteLine raises while no file is open. With handedOver_ set, DocClose passes the file on
 * instead of closing it.
 */
#include "publish/qm_html.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/charset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "page_file.h"
#include "publish/html_text.h"
#include "publish/page_name.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

namespace {

// Backslash where the platform's native separator is one, otherwise '/'.
constexpr char16_t kSeparator = static_cast<char16_t>(std::filesystem::path::preferred_separator);

bool IsSeparator(char16_t c) { return c == u'/' || c == kSeparator; }

// Visual Basic's Trim: blanks only, not tabs.
std::u16string_view TrimSpaces(std::u16string_view text) {
  // Trims blanks only: "  a b  " gives "a b", and an all-blank text gives an empty view.
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// A character that the pages' code page lacks (a file name from the file
// system, say) goes into the page as a numeric character reference, which
// the browser shows as the character itself. Returns the code units taken:
// two for a surrogate pair, which is one character.
std::size_t AppendCharacterReference(std::u16string_view text, std::string& out) {
  // The surrogate pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written
  // "&#128512;"; an unpaired surrogate is written as its own number.
  char32_t code = text[0];
  std::size_t taken = 1;
  if (code >= 0xD800 && code <= 0xDBFF && text.size() > 1 && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
    code = 0x10000 + ((code - 0xD800) << 10) + (text[1] - 0xDC00);
    taken = 2;
  }
  out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
  return taken;
}

// The characters below 0x80 at the start of text, which are their own bytes,
// copied to out eight at a time; how many were copied.
std::size_t CopyAscii(std::u16string_view text, char* out) noexcept {
  // Eight code units per step: a unit AND 0xFF80 is zero only below 0x80, a full 0xFFFF mask means
  // all eight are ASCII, and packing narrows them to the eight bytes stored; the plain loop then
  // goes on up to the first non-ASCII unit. out needs room for text.size() bytes.
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 8 <= text.size(); i += 8) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, nonAscii), zero)) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(units, units));
  }
#endif
  for (; i < text.size() && text[i] < 0x80; ++i) out[i] = static_cast<char>(text[i]);
  return i;
}

std::u16string WithAttributes(std::u16string_view element, const common::Variant& tagEtc) {
  // Without attributes the bare element name is used; with them, "table" and "border=1" give
  // "table border=1".
  if (tagEtc.isMissing()) return std::u16string(element);
  return std::u16string(element) + u" " + tagEtc.toText(kErrorSource);
}

}  // namespace

QmHTML::QmHTML() = default;
QmHTML::~QmHTML() = default;

bool QmHTML::DocOpen() {
  std::u16string folder(TrimSpaces(base_));
  // " /out " with name "a.htm" gives "/out/a.htm"; an empty base gives just the separator before
  // the name.
  if (folder.empty() || !IsSeparator(folder.back())) folder += kSeparator;
  // The name's bytes read in the code page: a double-byte code page's names
  // are files of their real characters.
  fqName_ = folder + common::activeCharset().unicodeOf(name_);
  // The path is built before the name is checked, but no file is made until the check passes.
  if (auto problem = PageNameProblem(name_); !problem.empty())
    common::raise(common::vb::kBadFileName, kErrorSource,
                  u"Bad file name or number: the page name \"" + name_ + u"\" " + problem);
  file_ = handedOver_ ? std::make_unique<PageFile>(fqName_, PageFile::Later{})
                      : std::make_unique<PageFile>(fqName_);
  AddText(u"<html>");
  // Always false.
  return false;
}

void QmHTML::DocClose() {
  AddText(u"</html>");
  // file_ is cleared here, so further writes raise until the next DocOpen.
  auto file = std::move(file_);
  if (handedOver_)
    handedOver_->push_back(std::move(file));
  else
    file->Close();
}

void QmHTML::HdrOpen() {
  AddText(u"<head>");
  // Pages of a double-byte code page say so: a browser would read them as its
  // own single-byte code page, and neither show their names nor follow links.
  const auto& charset = common::activeCharset();
  // Only double-byte code pages get a charset meta tag; single-byte pages carry none.
  if (charset.isDoubleByte())
    AddText(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
            common::fromAscii(charset.htmlName()) + u"\">");
}
void QmHTML::AddTitle(std::u16string_view title) { AddText(WrapTag(u"title", title)); }
void QmHTML::HdrClose() { AddText(u"</head>"); }
void QmHTML::BodyOpen() { AddText(u"<body>"); }
void QmHTML::BodyClose() { AddText(u"</body>"); }

void QmHTML::AddText(std::u16string_view txt) { WriteLine(txt); }
// The text plus a line break, on one line.
void QmHTML::AddLine(std::u16string_view txt) { WriteLine(std::u16string(txt) + u"<br>"); }
void QmHTML::AddBr() { WriteLine(u"<br>"); }
void QmHTML::AddHr() { WriteLine(u"<hr>"); }
void QmHTML::AddBlockQuoted(std::u16string_view txt) { WriteLine(WrapTag(u"blockquote", txt)); }
void QmHTML::AddComment(std::u16string_view txt) {
  WriteLine(u"<!--" + std::u16string(txt) + u"-->");
}

void QmHTML::BlockQuoteOpen() { BeginTag(u"blockquote"); }
void QmHTML::BlockQuoteClose() { EndTag(u"blockquote"); }

void QmHTML::AddList(bool isOrdered, std::span<const common::Variant> items) {
  ListOpen(isOrdered);
  for (const auto& item : items) ListAddItem(item.toText(kErrorSource));
  ListClose(isOrdered);
}

void QmHTML::FontOpen(std::u16string_view tagEtc) {
  // Font tags do not move the indent, and FontClose does not either, so the two stay level.
  BeginTag(u"font " + std::u16string(tagEtc), false);
}

void QmHTML::FontGrow(std::int16_t delta) {
  // -1 gives "<font size=-1>", 2 gives "<font size=+2>", and 0 writes nothing; no indent is
  // pushed, so close it with FontClose.
  if (delta < 0) WriteLine(u"<font size=" + common::toText(delta) + u">");
  if (delta > 0) WriteLine(u"<font size=+" + common::toText(delta) + u">");
}

void QmHTML::FontClose() { EndTag(u"font", false); }

void QmHTML::ParOpen() { BeginTag(u"p"); }
void QmHTML::ParClose() { EndTag(u"p"); }
void QmHTML::CenterOpen() { BeginTag(u"center"); }
void QmHTML::CenterClose() { EndTag(u"Center"); }
void QmHTML::SmallOpen() { BeginTag(u"small"); }
void QmHTML::SmallClose() { EndTag(u"small"); }

void QmHTML::TblOpen(const common::Variant& tagEtc) { BeginTag(WithAttributes(u"table", tagEtc)); }
void QmHTML::TblRowOpen(const common::Variant& tagEtc) { BeginTag(WithAttributes(u"tr", tagEtc)); }
void QmHTML::TblColOpen(const common::Variant& tagEtc) { BeginTag(WithAttributes(u"td", tagEtc)); }
void QmHTML::TblColClose() { EndTag(u"td"); }
void QmHTML::TblRowClose() { EndTag(u"tr"); }
void QmHTML::TblClose() { EndTag(u"table"); }

void QmHTML::TblColAdd(std::span<const common::Variant> items) {
  // Each item becomes one td element on its own line, with no indent change.
  for (const auto& item : items) WriteLine(WrapTag(u"td", item.toText(kErrorSource)));
}

void QmHTML::TblRowAdd(std::span<const common::Variant> items) {
  TblRowOpen();
  TblColAdd(items);
  TblRowClose();
}

void QmHTML::ListOpen(bool isOrdered, const common::Variant& lStart, const common::Variant& lType) {
  if (!isOrdered) {
    BeginTag(u"ul");
    return;
  }
  std::u16string tag = u"ol";
  // Start 3 and type "a" give <ol start=3 type="a">; either may be missing.
  if (!lStart.isMissing()) tag += u" start=" + lStart.toText(kErrorSource);
  if (!lType.isMissing()) tag += u" type=\"" + lType.toText(kErrorSource) + u"\"";
  BeginTag(tag);
}

void QmHTML::ListAddItem(std::u16string_view txt) { WriteLine(u"<li>" + std::u16string(txt)); }

void QmHTML::ListAddItems(std::span<const common::Variant> args) {
  for (std::size_t i = 1; i < args.size(); ++i) ListAddItem(args[i].toText(kErrorSource));
}

void QmHTML::ListClose(bool wasOrdered) { EndTag(wasOrdered ? u"ol" : u"ul"); }

void QmHTML::IndentPush() {
  // Raises an overflow error at the int16 maximum instead of wrapping.
  if (level_ == std::numeric_limits<std::int16_t>::max())
    common::raiseVb(common::vb::kOverflow, kErrorSource);
  ++level_;
}

void QmHTML::IndentPop() {
  // The level stops at 0, so an extra EndTag cannot make it negative.
  if (level_ > 0) --level_;
}

bool QmHTML::UseIndent(const common::Variant& useIndent) {
  // A missing flag means indent.
  return useIndent.isMissing() || useIndent.toBool(kErrorSource);
}

void QmHTML::BeginTag(std::u16string_view tag, const common::Variant& useIndent) {
  WriteLine(u"<" + std::u16string(tag) + u">");
  // Writing the tag before pushing and, in EndTag, popping before writing put a tag's contents one
  // level deeper and its closing tag level with its opening one.
  if (UseIndent(useIndent)) IndentPush();
}

void QmHTML::EndTag(std::u16string_view tag, const common::Variant& useIndent) {
  if (UseIndent(useIndent)) IndentPop();
  WriteLine(u"</" + std::u16string(tag) + u">");
}

std::u16string QmHTML::AnchorText(std::u16string_view txt, std::u16string_view anchor) const {
  return u"<a href=\"" + std::u16string(anchor) + u"\">" + std::u16string(txt) + u"</a>";
}

std::u16string QmHTML::AnchorTarget(std::u16string_view txt, std::u16string_view name) const {
  return u"<a Name=\"" + std::u16string(name) + u"\">" + std::u16string(txt) + u"</a>";
}

void QmHTML::StandardOpen(std::u16string_view title) {
  // The document, head, title and body tags, then a font tag that StandardClose closes first.
  DocOpen();
  HdrOpen();
  AddTitle(title);
  HdrClose();
  BodyOpen();
  FontOpen(u"face=\"Arial\"");
}

void QmHTML::StandardClose() {
  FontClose();
  BodyClose();
  DocClose();
}

void QmHTML::WriteLine(std::u16string_view txt) {
  if (!file_) common::raiseVb(common::vb::kBadFileName, kErrorSource);
  // The table is indexed by the UTF-16 unit, so it must give one byte for every unit value.
  const std::uint8_t* bytes = common::activeCodePage().byteTable();
  const auto level = static_cast<std::size_t>(level_);
  // Room for the tabs, one byte per character and the line end; the storage
  // of the last line serves again.
  line_.resize(level + txt.size() + 2);
  std::fill_n(line_.begin(), level, '\t');
  char* out = line_.data() + level;
  std::size_t i = CopyAscii(txt, out);
  out += i;
  for (; i < txt.size(); ++i) {
    const char16_t c = txt[i];
    const auto byte = bytes[c];
    // A '?' is still written as its byte even when that byte equals kUnmappable; any other
    // unmappable unit ends the fast phase.
    if (byte == common::CodePage::kUnmappable && c != u'?') break;
    *out++ = static_cast<char>(byte);
  }
  // Trims the line to what was written, so the slow phase appends after it.
  line_.resize(static_cast<std::size_t>(out - line_.data()));
  // From the first character that the code page lacks on, one at a time.
  for (; i < txt.size(); ++i) {
    const char16_t c = txt[i];
    const auto byte = bytes[c];
    if (byte != common::CodePage::kUnmappable || c == u'?')
      line_.push_back(static_cast<char>(byte));
    else
      i += AppendCharacterReference(txt.substr(i), line_) - 1;
  }
  // At level 2, "<p>" becomes two tabs, "<p>", CR and LF.
  line_ += "\r\n";
  file_->Write(line_);
}

}  // namespace duzadediv6
