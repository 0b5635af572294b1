/*
 * Builds one component's documentation page in memory and writes it later. MakeComponentPage never
 * lets an exception escape: it fills a MadePage with the files the writer produced and any error
 * that stopped it. WriteMadePage then opens and closes each of those files before raising that
 * error. The sections are written in a fixed order: header, module info, variables, method
 * summary, imported methods, method details, a generator comment, constants and footer. Imported
 * methods and constants appear only when developerDocs_ is set.
 */
#include "engine_groups.h"
#include "made_page.h"
#include "publish/component_type_name.h"
#include "publish/html_text.h"
#include "publish/method_sections.h"
#include "publish/module_sections.h"
#include "publish/page_name.h"
#include "publish/qm_engine.h"
#include "summary_table.h"

namespace duzadediv6 {

QmEngine::MadePage QmEngine::MakeComponentPage(const QmBreakDown& breakdown,
                                               const Group& group) const {
  MadePage page;
  // A failure is kept in page.error rather than raised. The page can then be made on one thread
  // and written on another, and the files gathered before the failure stay in page.files.
  try {
    const auto& component = *breakdown.Component();
    const auto name = component.Name();
    QmHTML writer;
    // The writer hands the files it creates over to page.files, so they outlive the writer and
    // reach WriteMadePage.
    writer.handedOver_ = &page.files;
    writer.base(publishPath_);
    writer.Name(PageFileName(name, group.prefix));
    writer.StandardOpen(std::u16string(group.label) + u" " + name);
    WritePageHeader(component, writer, breakdown.Header().DescShort());
    IncludeModuleInfo(breakdown, writer);
    IncludeVariableSummary(breakdown, writer);
    IncludeMethodDefs(breakdown, writer);
    if (developerDocs_) IncludeExternSummary(breakdown, writer);
    IncludeMethodDetails(breakdown, writer);
    writer.AddComment(u"Created using Duzadediv, The Visual Basic Documentation generator.");
    if (developerDocs_) IncludeConstantSummary(breakdown, writer);
    if (!footerHTML_.empty()) writer.AddText(footerHTML_);
    writer.StandardClose();
  } catch (...) {
    page.error = std::current_exception();
  }
  return page;
}

// Each file is opened and then closed, which puts its gathered bytes in place. A stored error is
// raised only after every file made before the failure has been written.
void QmEngine::WriteMadePage(MadePage page) {
  for (auto& file : page.files) {
    file->Open();
    file->Close();
  }
  if (page.error) std::rethrow_exception(page.error);
}

void QmEngine::WritePageHeader(const vbide::VBComponent& component, QmHTML& writer,
                               const std::u16string& description) const {
  writer.TblOpen(std::u16string(kTableAttributes));
  writer.TblRowOpen(std::u16string(kHeadingRow));
  writer.TblColOpen();
  writer.BeginTag(u"h2");
  writer.FontGrow(-1);
  writer.AddText(Project().Name());
  writer.FontClose();
  writer.AddBr();
  writer.AddText(std::u16string(ComponentTypeName(component)) + u" " + component.Name());
  writer.EndTag(u"h2");
  // An empty short description writes no block quote at all.
  if (!description.empty()) {
    writer.BlockQuoteOpen();
    writer.AddText(description);
    writer.BlockQuoteClose();
  }
  // Developer pages also show the component's FileNames(1) through PageText, so characters the
  // active charset cannot hold become numeric references.
  if (developerDocs_) {
    writer.BlockQuoteOpen();
    writer.SmallOpen();
    writer.AddText(u"Developer Documentation<br>");
    writer.AddText(PageText(component.FileNames(1)));
    writer.SmallClose();
    writer.BlockQuoteClose();
  }
  writer.TblColClose();
  writer.TblRowClose();
  writer.TblClose();
}

}  // namespace duzadediv6
