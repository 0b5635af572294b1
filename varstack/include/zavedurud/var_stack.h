// A global scope and a stack of nested scopes above it. Names resolve from the
// innermost scope outwards; new variables are always created in the innermost.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/variant.h"
#include "zavedurud/export.h"
#include "zavedurud/variable.h"
#include "zavedurud/variables.h"

namespace zavedurud {

class ZAVEDURUD_API VarStack : public common::Object {
 public:
  // The innermost scope, or the scope at index (0 = global); raises 9 for an
  // index outside 0..Count().
  virtual std::shared_ptr<Variables> Peek(const common::Variant& index = common::Missing{}) = 0;
  // The index of the innermost scope: 0 while only the global scope exists.
  virtual std::int16_t Count() const = 0;
  // Puts vars (or a new Variables when vars is missing, empty or Nothing) on
  // top and returns it; raises 13 for any other value, and 6 when 32767
  // scopes are already above the global one.
  virtual std::shared_ptr<Variables> Push(const common::Variant& vars = common::Missing{}) = 0;
  // Takes the innermost scope off and returns it; the global scope is
  // returned but stays.
  virtual std::shared_ptr<Variables> Pop() = 0;

  virtual bool GetValue(std::u16string_view name, common::Variant& value,
                        const common::Variant& localOnly = common::Missing{}) = 0;
  // Writes the variable that the search finds (false when it refuses; readOnly
  // is then ignored), or creates it in the innermost scope.
  virtual bool SetValue(std::u16string_view name, const common::Variant& value,
                        const common::Variant& readOnly = common::Missing{},
                        const common::Variant& localOnly = common::Missing{}) = 0;

  // Raises kErrUnknownName, source "VarStack", "NAMEis unknown" when no scope
  // holds the name. The setters never raise: a read-only variable keeps its value.
  virtual common::Variant Value(std::u16string_view name) = 0;
  virtual void Value(std::u16string_view name, const common::Variant& value) = 0;
  virtual void PutRefValue(std::u16string_view name, const common::Variant& value) = 0;

  // As Value, but only the innermost scope counts; the getter raises
  // kErrUnknownName, "unknown value 'NAME'".
  virtual common::Variant LocalValue(std::u16string_view name) = 0;
  virtual void LocalValue(std::u16string_view name, const common::Variant& value) = 0;
  virtual void PutRefLocalValue(std::u16string_view name, const common::Variant& value) = 0;

  // Makes newName in the innermost scope an alias of the variable that name
  // resolves to (only the innermost scope is searched when localOnly is true).
  // False when name is unknown or the alias was refused.
  virtual bool AliasValue(std::u16string_view newName, std::u16string_view name,
                          const common::Variant& readOnly = common::Missing{},
                          const common::Variant& localOnly = common::Missing{}) = 0;

  // The innermost scope, then (unless localOnly) the enclosing ones.
  virtual bool Search(std::u16string_view name, std::shared_ptr<Variable>& var,
                      const common::Variant& localOnly = common::Missing{}) = 0;
  // The innermost scope only.
  virtual bool SearchLocal(std::u16string_view name, std::shared_ptr<Variable>& var) = 0;
  // The enclosing scopes only, from the innermost outwards.
  virtual bool SearchScope(std::u16string_view name, std::shared_ptr<Variable>& value) = 0;
};

ZAVEDURUD_API std::shared_ptr<VarStack> NewVarStack();

}  // namespace zavedurud
