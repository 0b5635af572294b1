/*
 * Writes the project's own page: a heading table, then a components summary whose rows are grouped
 * by component type and link to each component's page, then, for developer documentation, tables
 * of the project's properties and references, and finally a comment and an optional footer. Every
 * helper writes through one QmHTML writer whose indent level carries from call to call, so opening
 * and closing calls must pair.
 */
#include "publish/project_page.h"

#include <array>

#include "common/text.h"
#include "engine_groups.h"
#include "publish/html_text.h"
#include "publish/page_name.h"
#include "summary_table.h"

namespace duzadediv6 {

namespace {

// The groups of the components summary, in the order of the page, each
// under the heading it has there.
struct SummaryGroup {
  std::int32_t brkType;
  std::u16string_view heading;
};

// The page lists groups in this order, which differs from the order of QmEngine::Groups: here
// documents come last, after controls and property pages.
constexpr std::array<SummaryGroup, 6> kSummaryGroups{{
    {0, u"Forms"},
    {2, u"Code Modules"},
    {1, u"Classes"},
    {3, u"Controls"},
    {5, u"Property Pages"},
    {4, u"Documents"},
}};

}  // namespace

void ComponentSummaryTable(QmHTML& HTM, const BreakdownList* items, std::u16string_view prefix,
                           std::u16string_view title, const common::Variant& subTitle,
                           SummaryMode mode) {
  // With Open mode this writes the table and its heading row and, given no items, returns before
  // SummaryEnd, so the table stays open for Append calls; with Close mode SummaryHeading writes
  // only the closing tag and returns false.
  if (!SummaryHeading(HTM, title, subTitle, mode)) return;
  if (!items) return;
  for (const auto& breakdown : *items) {
    const auto name = breakdown->Component()->Name();
    const auto& description = breakdown->Header().DescShort();
    HTM.TblRowOpen();
    HTM.TblColOpen();
    // The link target comes from PageFileName with the group's prefix, the same call that names
    // the component's own page, so the two stay in step.
    HTM.AddText(HTM.AnchorText(name, PageFileName(name, prefix)));
    HTM.TblColClose();
    HTM.TblColOpen();
    // A short description follows eight non-breaking spaces in smaller type; without one the cell
    // gets a single non-breaking space and is never empty.
    if (!description.empty())
      HTM.AddText(u"<font size=-1>" + RepeatText(8, u"&nbsp;") + description + u"</font>");
    else
      HTM.AddText(u"&nbsp;");
    HTM.TblColClose();
    HTM.TblRowClose();
  }
  SummaryEnd(HTM, mode);
}

void PropertyRow(QmHTML& writer, std::u16string_view label, std::u16string_view value) {
  // An empty value becomes a non-breaking space, so every property still gets a row with a visible
  // cell.
  const std::array<common::Variant, 2> cells{std::u16string(label),
                                             value.empty() ? u"&nbsp;" : std::u16string(value)};
  writer.TblRowAdd(cells);
}

void PropertiesSummary(const vbide::VBProject& project, QmHTML& writer) {
  writer.CenterOpen();
  TitledTableOpen(writer, u"Properties Summary", u"colspan=2");
  PropertyRow(writer, u"FileName", PageText(project.FileName()));
  PropertyRow(writer, u"BuildFileName", PageText(project.BuildFileName()));
  PropertyRow(writer, u"HelpFile", project.HelpFile());
  PropertyRow(writer, u"Startmode", common::toText(project.StartMode()));
  PropertyRow(writer, u"Type", common::toText(project.Type()));
  PropertyRow(writer, u"CompatibleOLEServer", project.CompatibleOLEServer());
  writer.TblClose();
  writer.CenterClose();
}

void ReferencesSummary(const vbide::VBProject& project, QmHTML& writer) {
  writer.CenterOpen();
  TitledTableOpen(writer, u"References Summary", u"colspan=5");
  writer.TblRowOpen(std::u16string(kHeadingRow));
  writer.TblColAdd(
      std::array<common::Variant, 5>{u"Name", u"Description", u"Version", u"Type", u"Builtin"});
  writer.TblRowClose();
  // Broken references are left out; the version joins Major and Minor with a dot, so 2 and 8 give
  // "2.8".
  for (const auto& reference : *project.References()) {
    if (reference->IsBroken()) continue;
    writer.TblRowAdd(std::array<common::Variant, 5>{
        reference->Name(), reference->Description(),
        common::toText(reference->Major()) + u"." + common::toText(reference->Minor()),
        reference->Type(), reference->BuiltIn()});
  }
  writer.TblClose();
  writer.CenterClose();
}

void QmEngine::WriteProjectPage() {
  try {
    QmHTML writer;
    MajorEvent(u"Creating project document");
    const auto& project = Project();
    // The folder and the name must be set before StandardOpen, because DocOpen builds the file's
    // path from both.
    writer.base(publishPath_);
    writer.Name(PageFileName(project.Name(), u"prj"));
    // A refused name raises here, before StandardOpen makes any file; the error goes to the catch
    // below.
    CheckPageName(writer.Name(), u"The project \"" + project.Name() + u"\"");
    writer.StandardOpen(u"VBProject " + project.Name());
    WriteProjectHeader(writer);
    // The rule after the summary appears only when at least one group had components.
    if (SummarizeComponents(writer)) writer.AddHr();
    if (developerDocs_) {
      PropertiesSummary(project, writer);
      writer.AddHr();
      ReferencesSummary(project, writer);
      writer.AddHr();
    }
    writer.AddComment(u"This page created by the Duzadediv Visual Basic Documentation generator.");
    if (!footerHTML_.empty()) writer.AddText(footerHTML_);
    writer.StandardClose();
  } catch (const common::AutomationError& error) {
    // An automation error while writing the page is shown through messageBox_ when one is set and
    // otherwise dropped; it does not reach Execute's caller.
    if (messageBox_) messageBox_(error.description(), u"Fatal Error");
  }
}

void QmEngine::WriteProjectHeader(QmHTML& writer) const {
  const auto& project = Project();
  writer.TblOpen(std::u16string(kTableAttributes));
  writer.TblRowOpen(std::u16string(kHeadingRow));
  writer.TblColOpen();
  if (developerDocs_) {
    writer.BeginTag(u"h2");
    writer.FontGrow(-1);
    writer.AddText(u"Visual Basic Project<br>");
    writer.FontClose();
    writer.AddText(project.Name());
    writer.EndTag(u"h2");
    if (!project.Description().empty()) writer.AddBlockQuoted(project.Description());
    writer.BlockQuoteOpen();
    writer.SmallOpen();
    writer.AddText(u"Developer Documentation<br>");
    writer.AddText(PageText(project.FileName()));
    writer.SmallClose();
    writer.BlockQuoteClose();
  } else {
    writer.BeginTag(u"h2");
    writer.AddText(project.Name());
    writer.EndTag(u"h2");
    if (!project.Description().empty()) writer.AddBlockQuoted(project.Description());
  }
  writer.TblColClose();
  writer.TblRowClose();
  writer.TblClose();
}

bool QmEngine::SummarizeComponents(QmHTML& writer) const {
  MajorEvent(u"Summarizing project components");
  // This paragraph is never closed: what follows is one level deeper.
  writer.ParOpen();
  ComponentSummaryTable(writer, nullptr, u"", u"Components Summary", u"Ordered by Type",
                        SummaryMode::Open);
  bool listed = false;
  for (const auto& [brkType, heading] : kSummaryGroups) {
    const auto& group = GroupByType(brkType);
    const auto* list = Breakdowns(brkType);
    // Breakdowns returns null for a type outside breakdowns_, so each brkType in kSummaryGroups
    // must index an existing list.
    if (list->empty()) continue;
    MinorEvent(std::u16string(group.name));
    ComponentSummaryTable(writer, list, group.prefix, u"", std::u16string(heading),
                          SummaryMode::Append);
    listed = true;
  }
  // Close writes only the closing tag, so the table is closed even when no group had components;
  // the return value alone tells the caller.
  ComponentSummaryTable(writer, nullptr, u"", u"", common::Missing{}, SummaryMode::Close);
  return listed;
}

}  // namespace duzadediv6
