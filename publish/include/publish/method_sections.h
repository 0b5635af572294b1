// The method sections of a component page: the summary tables, whose rows
// link to the detail blocks, and the detail blocks under the same anchors.
// Procedures are sorted into general methods, interface implementations
// (grouped by interface), event handlers (grouped by "WithEvents" variable)
// and control event handlers (grouped by control); within each, property
// procedures come first, then functions, then subroutines.
#pragma once

#include <vector>

#include "common/variant.h"
#include "publish/qm_html.h"
#include "source/qm_break_down.h"

namespace duzadediv6 {

using MethodList = std::vector<const QmProcDef*>;

// How MethodSummaryTable writes: a whole table, or in several calls the
// table's heading, groups appended to it, and its closing tag.
enum class SummaryMode { All, Open, Append, Close };

// One summary table, or a part of one (see SummaryMode). Without methods
// (null) no rows are written, nor the closing tag. Close writes "</table>"
// and nothing else.
void MethodSummaryTable(QmHTML& HTM, const MethodList* methods, std::u16string_view title,
                        const common::Variant& subTitle = common::Missing{},
                        SummaryMode mode = SummaryMode::All);

// The summary: a table per category that has methods (the interface table
// whenever the component implements one), each followed by a rule; control
// events only in developer documentation. A component without any gets a
// single rule.
void IncludeMethodDefs(const QmBreakDown& breakdown, QmHTML& HTM);

// A title table, a line break, then one detail block per method.
void MethodDetailBlocks(QmHTML& HTM, const MethodList& methods, std::u16string_view title,
                        const common::Variant& subTitle = common::Missing{});

// The detail blocks of every category and group that has methods, control
// event handlers included whatever the documentation style.
void IncludeMethodDetails(const QmBreakDown& breakdown, QmHTML& HTM);

}  // namespace duzadediv6
