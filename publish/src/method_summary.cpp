/*
 * Writes the method summary of a component page, one row per method linking to its detail anchor.
 * General methods get a table of their own. Interface, event and control methods go into grouped
 * tables through GroupedTable, which opens a table once, appends one sub-headed group per
 * interface, source or control, and closes it with a rule. A MethodSummaryTable call writes the
 * parts of a table that SummaryHeading and SummaryEnd choose for its SummaryMode.
 */
#include <algorithm>

#include "method_categories.h"
#include "publish/html_text.h"
#include "publish/method_sections.h"
#include "summary_table.h"
#include "upper_case.h"

namespace duzadediv6 {

namespace {

// A handler shows only the part of its name after its owner and the
// underscore ("Click" for "cmdOK_Click"); a general method its whole name.
std::u16string DisplayName(const QmProcDef& proc) {
  const auto& name = proc.PName();
  if (proc.BaseName().empty()) return name;
  // This is the length left after BaseName and one separator: for "cmdOK_Click" with BaseName
  // "cmdOK", 11 - 5 - 1 = 5 gives "Click". A BaseName as long as the name clamps to 0 and shows an
  // empty name.
  const auto shown = static_cast<std::ptrdiff_t>(name.size()) -
                     static_cast<std::ptrdiff_t>(proc.BaseName().size()) - 1;
  return name.substr(name.size() - static_cast<std::size_t>(std::max<std::ptrdiff_t>(shown, 0)));
}

void SummaryRow(QmHTML& HTM, const QmProcDef& proc) {
  HTM.TblRowOpen();
  HTM.TblColOpen(u"valign=\"top\" align=\"left\"");
  // The link target "#" + PLinkTo matches the anchor each detail block writes.
  HTM.AddText(u"<a href=\"#" + proc.PLinkTo() + u"\"><code>" + DisplayName(proc) + u" </code></a>");
  HTM.TblColClose();
  HTM.TblColOpen();
  HTM.AddText(WrapTag(u"code", proc.ProcDefinition()));
  if (!proc.DescShort().empty())
    HTM.AddText(u"<br><font size=-1>" + RepeatText(8, u"&nbsp;") + proc.DescShort() + u"</font>");
  HTM.TblColClose();
  HTM.TblRowClose();
}

// Writes a grouped table over several calls: opened with its heading when
// the first group with methods comes, closed with a rule after the last.
class GroupedTable {
 public:
  GroupedTable(QmHTML& HTM, std::u16string_view title, std::u16string_view subTitle)
      : HTM_(HTM), title_(title), subTitle_(subTitle) {}

  // A second call does nothing, so Append can call Open before every group.
  void Open() {
    if (open_) return;
    MethodSummaryTable(HTM_, nullptr, title_, std::u16string(subTitle_), SummaryMode::Open);
    open_ = true;
  }
  void Append(const MethodList& group, const common::Variant& subTitle) {
    Open();
    MethodSummaryTable(HTM_, &group, u"", subTitle, SummaryMode::Append);
  }
  // Whether the table was written.
  bool Close() {
    // A table that was never opened writes nothing on Close, not even the rule.
    if (!open_) return false;
    MethodSummaryTable(HTM_, nullptr, u"", common::Missing{}, SummaryMode::Close);
    HTM_.AddHr();
    return true;
  }

 private:
  QmHTML& HTM_;
  std::u16string_view title_;
  std::u16string_view subTitle_;
  bool open_ = false;
};

}  // namespace

void MethodSummaryTable(QmHTML& HTM, const MethodList* methods, std::u16string_view title,
                        const common::Variant& subTitle, SummaryMode mode) {
  // With a null list, which GroupedTable passes for Open and Close, only SummaryHeading's part is
  // written; rows and SummaryEnd need a list.
  if (!SummaryHeading(HTM, title, subTitle, mode) || !methods) return;
  for (const auto* proc : *methods) SummaryRow(HTM, *proc);
  SummaryEnd(HTM, mode);
}

void IncludeMethodDefs(const QmBreakDown& breakdown, QmHTML& HTM) {
  const auto categories = SortMethods(breakdown);
  const auto& header = breakdown.Header();
  bool written = false;

  // The general table is written whole in a single call, followed by its own rule.
  if (!categories.general.empty()) {
    MethodSummaryTable(HTM, &categories.general, u"General Methods", u"object members");
    HTM.AddHr();
    written = true;
  }

  if (!header.HImplemented().empty()) {
    GroupedTable table(HTM, u"Interface Methods", u"by interface");
    // The interface table is opened as soon as the header names any interface. Its heading and
    // rule are written even when no interface has methods here.
    table.Open();
    for (const auto& name : header.HImplemented()) {
      const auto group = GroupOf(categories.implemented, name);
      if (!group.empty()) table.Append(group, u"Implements " + name);
    }
    written = table.Close() || written;
  }

  GroupedTable events(HTM, u"Event Methods", u"by source");
  for (const auto& name : header.HWithEvents()) {
    const auto group = GroupOf(categories.events, name);
    // Each event group's subtitle is an anchor named "evtVar_" plus the upper-cased source name.
    // The "[events]" links in the variables table point to it.
    if (!group.empty()) events.Append(group, HTM.AnchorTarget(name, u"evtVar_" + UCase(name)));
  }
  written = events.Close() || written;

  // Control events appear only on developer pages. Like the event table, this table opens only
  // with its first non-empty group.
  if (breakdown.Developer()) {
    GroupedTable controls(HTM, u"Control Events", u"by control");
    for (const auto& control : breakdown.Controls()) {
      const auto name = ControlName(control);
      const auto group = GroupOf(categories.controls, name);
      if (!group.empty()) controls.Append(group, name);
    }
    written = controls.Close() || written;
  }

  // A page with no summary table still gets one rule.
  if (!written) HTM.AddHr();
}

}  // namespace duzadediv6
