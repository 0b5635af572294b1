/*
 * Builds the words that findings use to name procedures and Declare statements, from the model's
 * kind and scope strings.
 */
#include "member_names.h"

namespace duzadediv6::check {

// Any kind not listed here reads as "Function".
std::u16string_view ProcedureKeyword(const model::Procedure& procedure) {
  if (procedure.kind == u"propertyGet") return u"Property Get";
  if (procedure.kind == u"propertyLet") return u"Property Let";
  if (procedure.kind == u"propertySet") return u"Property Set";
  if (procedure.kind == u"sub") return u"Sub";
  return u"Function";
}

std::u16string ProcedureTitle(const model::Procedure& procedure) {
  // An empty scope adds no leading blank, giving "Sub Helper".
  std::u16string title = procedure.scope.empty() ? u"" : procedure.scope + u" ";
  return title.append(ProcedureKeyword(procedure)).append(u" ").append(procedure.name);
}

std::u16string DeclareTitle(const model::Declare& routine) {
  std::u16string title = routine.scope.empty() ? u"" : routine.scope + u" ";
  // Any Declare kind other than "sub" reads as Function.
  return title + u"Declare " + (routine.kind == u"sub" ? u"Sub " : u"Function ") + routine.name;
}

}  // namespace duzadediv6::check
