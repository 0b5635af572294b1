#include "source/qm_const_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

namespace {

// "Public" or "Global" when the text starts with it, else "Private".
std::u16string ScopeOf(std::u16string_view keyword) {
  const auto word = keyword.substr(0, 6);
  if (word == u"Public" || word == u"Global") return std::u16string(word);
  return u"Private";
}

}  // namespace

void QmConstDef::Definition(std::u16string_view defText) {
  if (defText.empty()) {
    scope_ = u"Private";
    name_ = u"Untitled";
    type_ = u"Unknown";
    value_ = u"an error occurred extracting this definition";
    return;
  }
  // "Public Const Max As Long = 10": the head, the name, the type, the value.
  auto head = RemoveFirst(Rx::ConstHeadRx, defText);
  scope_ = ScopeOf(head.match.value_or(std::u16string()));
  auto name = RemoveFirst(Rx::WordRx, head.rest);
  name_ = name.match.value_or(std::u16string());
  auto type = RemoveFirst(Rx::AsTypeRx, name.rest);
  type_ =
      type.match ? FirstMatch(Rx::LastWordRx, *type.match).value_or(std::u16string()) : u"Variant";
  value_ = JoinContinuations(RemoveFirst(Rx::ValueLeadRx, type.rest).rest);
}

}  // namespace duzadediv6
