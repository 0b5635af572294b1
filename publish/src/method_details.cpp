/*
 * Writes the detail section of a component page. Each section is a heading table followed by one
 * anchored block per method, holding its descriptions, definition, parameter table and return
 * text, and closed by a rule. General methods come first, then one section per implemented
 * interface and per WithEvents source, in the header's order, then one per control in the
 * breakdown's order. A group with no methods writes nothing.
 */
#include "method_categories.h"
#include "publish/method_sections.h"
#include "source/qm_globals.h"
#include "summary_table.h"

namespace duzadediv6 {

namespace {

void Paragraph(QmHTML& HTM, const std::u16string& text) {
  HTM.ParOpen();
  HTM.AddText(text);
  HTM.ParClose();
}

// Parameters are numbered from 1 to ParamCount. The heading row spans both columns, with the name
// on the left and the description on the right.
void ParameterTable(QmHTML& HTM, const QmProcDef& proc) {
  HTM.ParOpen();
  HTM.TblOpen(u"border=1 width=\"80%\" cellspacing=0");
  HTM.TblRowOpen();
  HTM.TblColOpen(u"colspan=2");
  HTM.AddText(u"<b>Parameters:</b>");
  HTM.TblColClose();
  HTM.TblRowClose();
  for (std::int16_t index = 1; index <= proc.ParamCount(); ++index) {
    const auto& param = proc.Param(index);
    HTM.TblRowOpen();
    HTM.TblColOpen(u"valign=\"top\" align=\"left\"");
    HTM.AddText(param.PName());
    HTM.TblColClose();
    HTM.TblColOpen();
    HTM.AddText(param.PDesc());
    HTM.TblColClose();
    HTM.TblRowClose();
  }
  HTM.TblClose();
  HTM.ParClose();
}

void DetailBlock(QmHTML& HTM, const QmProcDef& proc) {
  // The anchor is named by PLinkTo, the same target the summary rows link to with "#".
  HTM.AddText(u"<a name=\"" + proc.PLinkTo() + u"\"><font size=\"+1\">" + proc.PName() +
              u" </font></a><br>");
  HTM.BlockQuoteOpen();
  // Each optional paragraph is written only when its text is non-empty; the definition is always
  // written.
  if (!proc.DescShort().empty()) Paragraph(HTM, u"<font size=-1>" + proc.DescShort() + u"</font>");
  if (!proc.DescLong().empty())
    Paragraph(HTM, u"<b>Description:</b><br><font size=-1>" + proc.DescLong() + u"</font>");
  Paragraph(HTM, u"<b>Definition:</b><br><code>" + proc.ProcDefinition() + u"</code><br>");
  // A method without parameters gets no parameter table.
  if (proc.ParamCount() > 0) ParameterTable(HTM, proc);
  if (!proc.Returns().empty())
    Paragraph(HTM, u"<b>Returns:</b><br><font size=-1>" + proc.Returns() + u"</font>");
  HTM.BlockQuoteClose();
  HTM.AddHr();
}

}  // namespace

void MethodDetailBlocks(QmHTML& HTM, const MethodList& methods, std::u16string_view title,
                        const common::Variant& subTitle) {
  HTM.TblOpen(std::u16string(kTableAttributes));
  HTM.TblRowOpen(std::u16string(kHeadingRow));
  HTM.TblColOpen();
  HTM.AddText(BigText(title));
  // A missing subtitle adds no line break. Any other subtitle is converted to text, and a failed
  // conversion is not caught here.
  if (!subTitle.isMissing()) HTM.AddText(u"<br>" + subTitle.toText(kErrorSource));
  HTM.TblColClose();
  HTM.TblRowClose();
  HTM.TblClose();
  HTM.AddBr();
  for (const auto* proc : methods) DetailBlock(HTM, *proc);
}

void IncludeMethodDetails(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto categories = SortMethods(breakdown);
  const auto& header = breakdown.Header();

  if (!categories.general.empty())
    MethodDetailBlocks(HTM, categories.general, u"General Methods - Detail", u"object members");

  // Sections follow HImplemented order. An interface with no implemented method on this component
  // gets no section.
  for (const auto& name : header.HImplemented()) {
    const auto group = GroupOf(categories.implemented, name);
    if (!group.empty())
      MethodDetailBlocks(HTM, group, u"Implements " + name, u"Implemented Interface");
  }

  for (const auto& name : header.HWithEvents()) {
    const auto group = GroupOf(categories.events, name);
    if (!group.empty()) MethodDetailBlocks(HTM, group, u"Event Methods", name);
  }

  // A control's methods are matched by its name; a control whose name cannot be read gets "@@@@@",
  // which matches no group.
  for (const auto& control : breakdown.Controls()) {
    const auto name = ControlName(control);
    const auto group = GroupOf(categories.controls, name);
    if (!group.empty()) MethodDetailBlocks(HTM, group, name, u"Control Events");
  }
}

}  // namespace duzadediv6
