/*
 * Reads one variable item into its name, its WithEvents flag and its type.
 */
#include "source/qm_var_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

void QmVarDef::Definition(std::u16string_view defText) {
  if (defText.empty()) {
    scope_ = u"Private";
    name_ = u"Untitled";
    type_ = u"Unknown";
    return;
  }
  auto withEvents = RemoveFirst(Rx::WithEventsRx, defText);
  events_ = withEvents.match.has_value();
  name_ = FirstMatch(Rx::VarNameRx, withEvents.rest).value_or(std::u16string());

  // Searched in the whole item; the type runs from AsClauseRx's match to the item's end.
  if (const auto asClause = FirstSpan(Rx::AsClauseRx, defText))
    type_ = defText.substr(asClause->start);
  else
    type_ = u"Variant";
}

}  // namespace duzadediv6
