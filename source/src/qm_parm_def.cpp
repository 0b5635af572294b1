#include "source/qm_parm_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

void QmParmDef::Definition(std::u16string_view defText) {
  if (defText.empty()) {
    name_ = u"error";
    desc_ = u"parameter parsing error";
    return;
  }
  auto [word, rest] = RemoveFirst(Rx::FirstWordRx, StripTag(defText));
  if (word) {
    name_ = std::move(*word);
    desc_ = UnescapeAt(TrimBlanks(rest));
  } else {
    // A tag with nothing after it: keep the whole text as the description.
    desc_ = std::u16string(defText);
  }
}

}  // namespace duzadediv6
