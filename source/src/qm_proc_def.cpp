/*
 * Keeps a procedure's definition text and the scope keyword it starts with.
 */
#include "source/qm_proc_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

void QmProcDef::ProcDefinition(std::u16string_view defText) {
  procDef_ = defText;
  expose_ = LeadingScope(procDef_);
}

}  // namespace duzadediv6
