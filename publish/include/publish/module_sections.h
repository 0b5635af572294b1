// The sections of a component page written from the component's header: the
// module information block and the constants, variables and imported-methods
// tables. Each writes at the writer's current level and never opens or
// closes the page; nothing taken from the source is escaped.
#pragma once

#include "publish/qm_html.h"
#include "source/qm_break_down.h"

namespace duzadediv6 {

// Description, authors, the note paragraph and the revision history in a
// block quote, followed by a rule when authors or history were written.
void IncludeModuleInfo(const QmBreakDown& breakdown, QmHTML& HTM);
// The "Module Constants" table; nothing without constants.
void IncludeConstantSummary(const QmBreakDown& breakdown, QmHTML& HTM);
// The "Variables" table grouped by scope. User documentation shows public
// variables only, and nothing when there are none.
void IncludeVariableSummary(const QmBreakDown& breakdown, QmHTML& HTM);
// The "Imported Methods" table of Declare statements; nothing without any.
void IncludeExternSummary(const QmBreakDown& breakdown, QmHTML& HTM);

}  // namespace duzadediv6
