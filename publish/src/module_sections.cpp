/*
 * Writes the module-level sections of a component page: the block of description, authors, note
 * and history, and centred tables of constants, variables and imported methods. Each table is
 * opened by OpenFrame with a title row spanning its columns and closed by CloseFrame with a rule.
 * A table with nothing to list writes nothing. Names, types and values are wrapped in code tags
 * and passed as Variant cells to TblRowAdd and TblColAdd.
 */
#include "publish/module_sections.h"

#include <array>
#include <vector>

#include "publish/html_text.h"
#include "source/qm_globals.h"
#include "summary_table.h"
#include "upper_case.h"

namespace duzadediv6 {

namespace {

using common::Variant;

std::u16string Code(std::u16string_view value) { return WrapTag(u"code", value); }

// "<center>", the table and its title row; the title cell's attribute text
// begins with a blank, so the cell reads "<td  colspan=N>".
void OpenFrame(QmHTML& HTM, std::u16string_view title, std::u16string_view colspan) {
  HTM.CenterOpen();
  TitledTableOpen(HTM, title, colspan);
}

void CloseFrame(QmHTML& HTM) {
  HTM.TblClose();
  HTM.CenterClose();
  HTM.AddHr();
}

void HeadingRow(QmHTML& HTM, const std::array<Variant, 4>& cells) {
  HTM.TblRowOpen(std::u16string(kHeadingRow));
  HTM.TblColAdd(cells);
  HTM.TblRowClose();
}

void GroupRow(QmHTML& HTM, std::u16string_view group) {
  HTM.TblRowOpen(std::u16string(kHeadingRow));
  // The group row spans both columns of the variables table.
  HTM.TblColOpen(u" colspan=2");
  HTM.AddText(BigText(group));
  HTM.TblColClose();
  HTM.TblRowClose();
}

void VariableRows(QmHTML& HTM, std::u16string_view group,
                  const std::vector<const QmVarDef*>& vars) {
  // An empty scope writes no group row.
  if (vars.empty()) return;
  GroupRow(HTM, group);
  for (const auto* var : vars) {
    auto name = Code(var->VName());
    // A variable declared with events links to its event group in the method summary, e.g. a
    // variable "btn" links to "#evtVar_BTN".
    if (var->VEvents())
      name += u" " + HTM.AnchorText(u"[events]", u"#evtVar_" + UCase(var->VName()));
    HTM.TblRowAdd(std::array<Variant, 2>{name, Code(var->VType())});
  }
}

}  // namespace

void IncludeModuleInfo(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto& header = breakdown.Header();
  // A rule follows only if authors or history were written; a description alone does not add one.
  bool ruleDue = false;
  HTM.BlockQuoteOpen();
  if (!header.DescLong().empty()) {
    HTM.ParOpen();
    HTM.AddText(u"<b>Description:</b><br>" + header.DescLong());
    HTM.ParClose();
  }
  if (header.AuthorsCount() > 0) {
    HTM.ParOpen();
    HTM.AddText(u"<b>Author:</b><br>");
    HTM.AddText(breakdown.AuthorList());
    HTM.ParClose();
    ruleDue = true;
  }
  // The note paragraph has no content of its own: a label and blanks.
  HTM.ParOpen();
  HTM.AddText(u"<b>Note:</b><br>   ");
  HTM.ParClose();
  if (header.RevisedCount() > 0) {
    HTM.AddText(u"<b>History:</b>");
    HTM.ListOpen(false);
    // History entries are numbered from 1 and passed through UnescapeAt before they are listed.
    for (std::int16_t index = 1; index <= header.RevisedCount(); ++index)
      HTM.ListAddItem(UnescapeAt(header.Revised(index)));
    HTM.ListClose(false);
    ruleDue = true;
  }
  HTM.BlockQuoteClose();
  if (ruleDue) HTM.AddHr();
}

void IncludeConstantSummary(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto& constants = breakdown.Header().HConstants();
  // The caller writes constants only when developerDocs_ is set, and an empty list writes no
  // frame.
  if (constants.empty()) return;
  OpenFrame(HTM, u"Module Constants", u" colspan=4");
  HeadingRow(HTM, {WrapTag(u"center", u"Name"), WrapTag(u"center", u"Value"),
                   WrapTag(u"Center", u"Type"), WrapTag(u"center", u"Scope")});
  for (const auto& constant : constants)
    HTM.TblRowAdd(std::array<Variant, 4>{Code(constant.CName()), Code(constant.CValue()),
                                         Code(constant.CType()), Code(constant.CScope())});
  CloseFrame(HTM);
}

void IncludeVariableSummary(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto& variables = breakdown.Header().HVariables();
  if (variables.empty()) return;
  std::vector<const QmVarDef*> global, shared, priv;
  for (const auto& var : variables) {
    // Scopes are matched exactly: anything other than "Global" or "Public" is filed as private.
    if (var.VScope() == u"Global")
      global.push_back(&var);
    else if (var.VScope() == u"Public")
      shared.push_back(&var);
    else
      priv.push_back(&var);
  }
  const bool developer = breakdown.Developer();
  // Non-developer pages show only public variables, so with none the table is skipped. On a
  // developer page the list is non-empty here, so at least one row is written.
  if (shared.empty() && !developer) return;
  // Groups appear in the order Global, Public, Private.
  OpenFrame(HTM, u"Variables", u" colspan=2");
  if (developer) VariableRows(HTM, u"Global", global);
  VariableRows(HTM, u"Public", shared);
  if (developer) VariableRows(HTM, u"Private", priv);
  CloseFrame(HTM);
}

void IncludeExternSummary(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto& declares = breakdown.Header().HDeclares();
  // Like constants, imported methods are written only on developer pages, and an empty list writes
  // nothing.
  if (declares.empty()) return;
  OpenFrame(HTM, u"Imported Methods", u" colspan=4");
  HeadingRow(HTM, {WrapTag(u"center", u"Name"), WrapTag(u"center", u"Alias"),
                   WrapTag(u"Center", u"Definition"), WrapTag(u"center", u"DLL")});
  for (const auto& declare : declares)
    HTM.TblRowAdd(std::array<Variant, 4>{Code(declare.Name()), Code(declare.AliasName()),
                                         Code(declare.ProcDef()), Code(declare.LibName())});
  CloseFrame(HTM);
}

}  // namespace duzadediv6
