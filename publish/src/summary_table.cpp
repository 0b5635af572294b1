/*
 * Writes the table frames the summaries share: a large title, a titled one-cell heading, and a
 * summary table whose heading, group rows and closing tag may come in separate calls.
 */
#include "summary_table.h"

#include "source/qm_globals.h"

namespace duzadediv6 {

std::u16string BigText(std::u16string_view text) {
  return u"<font size=\"+1\">" + std::u16string(text) + u"</font>";
}

void TitledTableOpen(QmHTML& HTM, std::u16string_view title, std::u16string_view colspan) {
  HTM.TblOpen(std::u16string(kTableAttributes));
  HTM.TblRowOpen(std::u16string(kHeadingRow));
  HTM.TblColOpen(std::u16string(colspan));
  HTM.AddText(BigText(title));
  HTM.TblColClose();
  HTM.TblRowClose();
}

bool SummaryHeading(QmHTML& HTM, std::u16string_view title, const common::Variant& subTitle,
                    SummaryMode mode) {
  switch (mode) {
    case SummaryMode::All:
    case SummaryMode::Open:
      HTM.TblOpen(std::u16string(kTableAttributes));
      HTM.TblRowOpen(std::u16string(kHeadingRow));
      HTM.TblColOpen(u"colspan=2");
      HTM.AddText(BigText(title));
      if (!subTitle.isMissing()) HTM.AddText(u"<br>" + subTitle.toText(kErrorSource));
      break;
    case SummaryMode::Append:
      HTM.TblRowOpen(std::u16string(kHeadingRow));
      HTM.TblColOpen(u"colspan=2");
      if (!title.empty()) HTM.AddText(BigText(title));
      if (!subTitle.isMissing())
        HTM.AddText((title.empty() ? u"" : u"<br>") + subTitle.toText(kErrorSource));
      break;
    case SummaryMode::Close:
      HTM.TblClose();
      return false;
  }
  HTM.TblColClose();
  HTM.TblRowClose();
  return true;
}

void SummaryEnd(QmHTML& HTM, SummaryMode mode) {
  // All closes its table here; Open and Append leave it open for later calls.
  if (mode != SummaryMode::Open && mode != SummaryMode::Append) HTM.TblClose();
}

}  // namespace duzadediv6
