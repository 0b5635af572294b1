/*
 * Keeps a vector of Variables scopes, with index 0 the global scope made at construction. Names
 * resolve through find: the innermost scope first, then, unless localOnly, the enclosing scopes
 * from the inside out. The writers write an existing variable that the search finds, and otherwise
 * create the name in the innermost scope. Search, GetValue, SetValue and AliasValue turn any
 * std::exception into false, while Value, assign and Peek do not catch. Pop never removes the
 * global scope, so scopes_ is never empty and innermost() always has a scope.
 */
#include "var_stack_impl.h"

#include <exception>
#include <limits>

#include "arguments.h"
#include "common/error.h"
#include "zavedurud/errors.h"

namespace zavedurud {

namespace {
constexpr std::u16string_view kSource = u"VarStack";

// One scope's lookup; a scope that fails counts as not holding the name.
bool lookUp(Variables& scope, std::u16string_view name, std::shared_ptr<Variable>& var) {
  // Only std::exception is caught, so anything else a scope throws still propagates to the caller.
  try {
    return scope.GetVariable(name, var);
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

VarStackImpl::VarStackImpl() : scopes_{NewVariables()} {}

std::shared_ptr<Variables> VarStackImpl::Peek(const common::Variant& index) {
  if (index.isMissing()) return innermost();
  // Valid indexes run 0..Count(), which is scopes_.size() - 1. With two pushed scopes Count() is
  // 2, so index 3 or -1 raises 9.
  const auto at = index.toInteger(kRuntimeSource);
  if (at < 0 || at > Count()) common::raiseVb(common::vb::kSubscriptOutOfRange, kRuntimeSource);
  return scopes_[static_cast<std::size_t>(at)];
}

// The global scope is always present, so a size of 1 gives 0. The cast fits because Push stops at
// 32767 scopes above the global one.
std::int16_t VarStackImpl::Count() const { return static_cast<std::int16_t>(scopes_.size() - 1); }

std::shared_ptr<Variables> VarStackImpl::Push(const common::Variant& vars) {
  std::shared_ptr<Variables> scope;
  // A missing, empty or Nothing argument gets a fresh scope. Any other value that objectAs cannot
  // turn into a Variables raises 13.
  if (vars.isMissing() || vars.isEmpty() || (vars.isObject() && !vars.object())) {
    scope = NewVariables();
  } else {
    scope = vars.objectAs<Variables>();
    if (!scope) common::raiseVb(common::vb::kTypeMismatch, kRuntimeSource);
  }
  // Scope indexes and Count are 16-bit.
  if (Count() == std::numeric_limits<std::int16_t>::max())
    common::raiseVb(common::vb::kOverflow, kRuntimeSource);
  // The caller's Variables is shared, not copied, so its later changes show in this scope and the
  // same collection may be pushed twice.
  scopes_.push_back(scope);
  return scope;
}

std::shared_ptr<Variables> VarStackImpl::Pop() {
  // The global scope stays, which keeps innermost() and Count() valid; popping an empty stack just
  // returns the global scope.
  if (scopes_.size() == 1) return scopes_.front();
  auto scope = std::move(scopes_.back());
  scopes_.pop_back();
  return scope;
}

bool VarStackImpl::find(std::u16string_view name, bool localOnly, std::shared_ptr<Variable>& var) {
  // SearchLocal always runs first. With localOnly true, a miss there ends the search.
  if (SearchLocal(name, var)) return true;
  return !localOnly && SearchScope(name, var);
}

bool VarStackImpl::Search(std::u16string_view name, std::shared_ptr<Variable>& var,
                          const common::Variant& localOnly) {
  try {
    return find(name, optionalFlag(localOnly), var);
  } catch (const std::exception&) {
    return false;
  }
}

bool VarStackImpl::SearchLocal(std::u16string_view name, std::shared_ptr<Variable>& var) {
  return lookUp(*innermost(), name, var);
}

bool VarStackImpl::SearchScope(std::u16string_view name, std::shared_ptr<Variable>& value) {
  // rbegin() + 1 skips the innermost scope. With only the global scope, it equals rend() and
  // nothing is searched.
  for (auto scope = scopes_.rbegin() + 1; scope != scopes_.rend(); ++scope)
    if (lookUp(**scope, name, value)) return true;
  return false;
}

bool VarStackImpl::GetValue(std::u16string_view name, common::Variant& value,
                            const common::Variant& localOnly) {
  try {
    std::shared_ptr<Variable> variable;
    if (!find(name, optionalFlag(localOnly), variable)) return false;
    variable->GetValue(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool VarStackImpl::SetValue(std::u16string_view name, const common::Variant& value,
                            const common::Variant& readOnly, const common::Variant& localOnly) {
  try {
    std::shared_ptr<Variable> variable;
    // A found variable keeps its own read-only mark, so readOnly counts only when the innermost
    // scope creates the name. A refused write returns the variable's false.
    if (find(name, optionalFlag(localOnly), variable)) return variable->SetValue(value);
    return innermost()->SetValue(name, value, readOnly);
  } catch (const std::exception&) {
    return false;
  }
}

common::Variant VarStackImpl::Value(std::u16string_view name) {
  std::shared_ptr<Variable> variable;
  if (!find(name, false, variable))
    common::raise(kErrUnknownName, kSource, std::u16string(name) + u"is unknown");
  common::Variant value;
  variable->GetValue(value);
  return value;
}

// Both results are dropped, so a read-only variable silently keeps its value; errors from the
// writes are not caught here.
void VarStackImpl::assign(std::u16string_view name, const common::Variant& value) {
  std::shared_ptr<Variable> variable;
  if (find(name, false, variable))
    variable->SetValue(value);
  else
    innermost()->SetValue(name, value);
}

void VarStackImpl::Value(std::u16string_view name, const common::Variant& value) {
  assign(name, value);
}

void VarStackImpl::PutRefValue(std::u16string_view name, const common::Variant& value) {
  assign(name, value);
}

common::Variant VarStackImpl::LocalValue(std::u16string_view name) {
  common::Variant value;
  // GetValue swallows every std::exception, so any failure, not only an unknown name, ends in
  // kErrUnknownName.
  if (!GetValue(name, value, true))
    common::raise(kErrUnknownName, kSource, u"unknown value '" + std::u16string(name) + u"'");
  return value;
}

void VarStackImpl::LocalValue(std::u16string_view name, const common::Variant& value) {
  // With localOnly true, a name held only by an enclosing scope gets a new variable in the
  // innermost scope, which then shadows the outer one.
  SetValue(name, value, common::Missing{}, true);
}

void VarStackImpl::PutRefLocalValue(std::u16string_view name, const common::Variant& value) {
  SetValue(name, value, common::Missing{}, true);
}

bool VarStackImpl::AliasValue(std::u16string_view newName, std::u16string_view name,
                              const common::Variant& readOnly, const common::Variant& localOnly) {
  try {
    std::shared_ptr<Variable> target;
    if (!find(name, optionalFlag(localOnly), target)) return false;
    // The variant holds the target Variable itself, not its value, so the variable written with it
    // becomes an alias that reads and writes through to the target.
    const common::Variant reference(target);
    const auto scope = innermost();
    // An existing variable is written with the target by the ordinary rules,
    // and its own answer tells whether the alias was made.
    std::shared_ptr<Variable> existing;
    if (lookUp(*scope, newName, existing)) return existing->SetValue(reference);
    return scope->SetValue(newName, reference, readOnly);
  } catch (const std::exception&) {
    return false;
  }
}

std::shared_ptr<VarStack> NewVarStack() { return std::make_shared<VarStackImpl>(); }

}  // namespace zavedurud
