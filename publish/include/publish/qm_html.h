// QmHTML writes one HTML page, one line at a time, straight into its file.
//
// Every writing operation writes exactly one line: one tab per open nesting
// level, the operation's text, CR LF. Texts are written verbatim, markup
// included, and encoded in the active single-byte code page. Opening
// operations (BeginTag and the block elements built on it) raise the level
// after writing; closing operations lower it, never below 0, before writing.
// One writer writes one page: set base and Name, StandardOpen, content,
// StandardClose.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"

namespace duzadediv6 {

class PageFile;

class QmHTML {
 public:
  QmHTML();
  ~QmHTML();
  QmHTML(const QmHTML&) = delete;
  QmHTML& operator=(const QmHTML&) = delete;

  // The folder of the page, as given (blanks around it are dropped when the
  // path is composed).
  const std::u16string& base() const noexcept { return base_; }
  void base(std::u16string folder) { base_ = std::move(folder); }
  // The page's file name; it must be a plain file name (see page_name.h).
  const std::u16string& Name() const noexcept { return name_; }
  void Name(std::u16string name) { name_ = std::move(name); }
  // The full path of the page; empty until DocOpen.
  const std::u16string& FqName() const noexcept { return fqName_; }

  // Composes FqName, creates or truncates the file and writes "<html>".
  // Raises 52 for a Name that is not a plain file name, and the file
  // system's error when the file cannot be created. Always returns false.
  bool DocOpen();
  // Writes "</html>" and closes the file.
  void DocClose();
  void HdrOpen();
  void AddTitle(std::u16string_view title);
  void HdrClose();
  void BodyOpen();
  void AddText(std::u16string_view txt);
  // txt + "<br>".
  void AddLine(std::u16string_view txt);
  void AddBr();
  void AddHr();
  void AddBlockQuoted(std::u16string_view txt);
  void BlockQuoteOpen();
  void BlockQuoteClose();
  // A list holding each item.
  void AddList(bool isOrdered, std::span<const common::Variant> items);
  // "<font " + tagEtc + ">", without changing the level.
  void FontOpen(std::u16string_view tagEtc);
  // "<font size=-2>" or "<font size=+3>"; nothing for 0.
  void FontGrow(std::int16_t delta);
  void FontClose();
  void ParOpen();
  void CenterOpen();
  // Writes "</Center>".
  void CenterClose();
  void ParClose();
  // With tagEtc given (even empty), one blank separates it from the element name.
  void TblOpen(const common::Variant& tagEtc = common::Missing{});
  void TblRowOpen(const common::Variant& tagEtc = common::Missing{});
  void TblColOpen(const common::Variant& tagEtc = common::Missing{});
  void TblColClose();
  // One "<td>" + item + "</td>" line per item.
  void TblColAdd(std::span<const common::Variant> items);
  // A row without attributes holding one cell per item.
  void TblRowAdd(std::span<const common::Variant> items);
  void TblRowClose();
  void TblClose();
  // "<ol", " start=" + lStart, " type=\"" + lType + "\"", ">"; or "<ul>".
  void ListOpen(bool isOrdered, const common::Variant& lStart = common::Missing{},
                const common::Variant& lType = common::Missing{});
  // "<li>" + txt; list items are never closed.
  void ListAddItem(std::u16string_view txt);
  // One item per element from position 1; the element at position 0 is skipped.
  void ListAddItems(std::span<const common::Variant> args);
  void ListClose(bool wasOrdered);
  void SmallOpen();
  void SmallClose();
  void BodyClose();
  // Raises 6 beyond level 32767.
  void IndentPush();
  void IndentPop();
  // "<" + tag + ">", then one level deeper unless useIndent is given and false.
  void BeginTag(std::u16string_view tag, const common::Variant& useIndent = common::Missing{});
  // One level up unless useIndent is given and false, then "</" + tag + ">".
  void EndTag(std::u16string_view tag, const common::Variant& useIndent = common::Missing{});
  // <a href="anchor">txt</a>; writes nothing.
  std::u16string AnchorText(std::u16string_view txt, std::u16string_view anchor) const;
  // <a Name="name">txt</a>; writes nothing.
  std::u16string AnchorTarget(std::u16string_view txt, std::u16string_view name) const;
  // DocOpen, head with the title, body, and <font face="Arial">.
  void StandardOpen(std::u16string_view title);
  // </font>, </body>, DocClose.
  void StandardClose();

  // "<!--" + txt + "-->".
  void AddComment(std::u16string_view txt);

  // The current nesting level.
  std::int16_t Level() const noexcept { return level_; }

 private:
  // The engine makes pages on helper threads and writes them on its own: it
  // has the pages it makes handed over on DocClose instead of written.
  friend class QmEngine;
  std::vector<std::unique_ptr<PageFile>>* handedOver_ = nullptr;

  void WriteLine(std::u16string_view txt);
  static bool UseIndent(const common::Variant& useIndent);

  std::u16string base_;
  std::u16string name_;
  std::u16string fqName_;
  std::unique_ptr<PageFile> file_;
  std::string line_;  // the line being written, encoded; kept for its storage
  std::int16_t level_ = 0;
};

}  // namespace duzadediv6
