// The tables of the project page that are written from the project alone or
// from a list of breakdowns; the engine writes the page itself.
#pragma once

#include <string_view>

#include "common/variant.h"
#include "publish/method_sections.h"
#include "publish/qm_engine.h"
#include "publish/qm_html.h"
#include "vbide/project.h"

namespace duzadediv6 {

// A components summary table, or a part of one (as MethodSummaryTable):
// one row per breakdown, linking its page (name + "_" + prefix +
// "_doc.htm") and showing its short description.
void ComponentSummaryTable(QmHTML& HTM, const BreakdownList* items, std::u16string_view prefix,
                           std::u16string_view title,
                           const common::Variant& subTitle = common::Missing{},
                           SummaryMode mode = SummaryMode::All);

// The "Properties Summary" table: file names, help file, start mode, type
// and compatible server of the project.
void PropertiesSummary(const vbide::VBProject& project, QmHTML& writer);

// The "References Summary" table of every reference that is not broken.
void ReferencesSummary(const vbide::VBProject& project, QmHTML& writer);

// A row of two cells: the label and the value, or "&nbsp;" for an empty value.
void PropertyRow(QmHTML& writer, std::u16string_view label, std::u16string_view value);

}  // namespace duzadediv6
