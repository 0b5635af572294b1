/*
 * Files a breakdown's procedures into categories by BaseType and picks groups out of a category by
 * BaseName; both the method summary and the method details use them.
 */
#include "method_categories.h"

#include "common/error.h"
#include "source/qm_globals.h"

namespace duzadediv6 {

MethodCategories SortMethods(const QmBreakDown& breakdown) {
  MethodCategories categories;
  // The categories hold pointers into the breakdown's own lists, so they stay valid only while the
  // breakdown lives.
  for (const auto* procs :
       {&breakdown.Properties(), &breakdown.Functions(), &breakdown.Subroutines()}) {
    for (const auto& proc : *procs) {
      const auto& type = proc.BaseType();
      if (type == u"with")
        categories.events.push_back(&proc);
      else if (type == u"ctrl")
        categories.controls.push_back(&proc);
      else if (type == u"impl")
        categories.implemented.push_back(&proc);
      else
        categories.general.push_back(&proc);
    }
  }
  return categories;
}

// A linear scan on each call. No match gives an empty list, which callers use to skip a section.
MethodList GroupOf(const MethodList& category, std::u16string_view name) {
  MethodList group;
  for (const auto* proc : category)
    if (proc->BaseName() == name) group.push_back(proc);
  return group;
}

std::u16string ControlName(const std::shared_ptr<vbide::Property>& nameProperty) {
  try {
    // A missing property is turned into the same kind of error a failed read raises, so both reach
    // the fallback below.
    if (!nameProperty) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
    return nameProperty->Value().toText(kErrorSource);
  } catch (const common::AutomationError&) {
    return u"@@@@@";
  }
}

}  // namespace duzadediv6
