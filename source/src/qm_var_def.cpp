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

  const auto asClause = Regex(Rx::AsClauseRx);
  if (asClause->FindFirst(defText))
    type_ = defText.substr(static_cast<std::size_t>(asClause->MatchOffset() - 1));
  else
    type_ = u"Variant";
}

}  // namespace duzadediv6
