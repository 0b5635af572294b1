/*
 * Keeps one scope's variables in a shared keyed collection and answers lookups, writes and traces
 * by name. SetValue either writes through an existing variable, which follows its aliases and
 * honours its read-only mark, or creates a VariableImpl that gets its value first and its
 * read-only mark after. GetValue and the Value getter read through GetVariable, and the getter
 * raises on a name that is not found. Clear raises destroy events on the library's own variables,
 * then swaps in a fresh storage instead of emptying the old one, so a collection handed out
 * earlier by Storage() keeps its old contents.
 */
#include "variables_impl.h"

#include <exception>

#include "arguments.h"
#include "common/error.h"
#include "var_trace_impl.h"
#include "variable_impl.h"
#include "zavedurud/errors.h"

namespace zavedurud {

namespace {
std::shared_ptr<VariableCollection> newStorage() {
  return std::make_shared<VariableCollection>(std::u16string(kRuntimeSource));
}
}  // namespace

VariablesImpl::VariablesImpl() : storage_(newStorage()) {}

// A text index is always used as a key: the string "1" is looked up as a name, not as position 1.
// Any other variant goes through toLong.
std::shared_ptr<Variable> VariablesImpl::Item(const common::Variant& indexKey) {
  if (const auto* key = indexKey.get<std::u16string>()) return storage_->item(*key);
  return storage_->item(indexKey.toLong(kRuntimeSource));
}

// Uses the same rule as Item: text is removed by key, and any other index is converted to a
// number.
void VariablesImpl::Remove(const common::Variant& indexKey) {
  if (const auto* key = indexKey.get<std::u16string>())
    storage_->remove(*key);
  else
    storage_->remove(indexKey.toLong(kRuntimeSource));
}

// Returns a snapshot, so a caller such as Clear can keep walking it while trace handlers add
// variables to the storage or remove them.
std::vector<std::shared_ptr<Variable>> VariablesImpl::NewEnum() const {
  std::vector<std::shared_ptr<Variable>> variables;
  variables.reserve(static_cast<std::size_t>(storage_->count()));
  for (const auto& variable : *storage_) variables.push_back(variable);
  return variables;
}

// When this returns false, value is left as the caller passed it.
bool VariablesImpl::GetVariable(std::u16string_view name, std::shared_ptr<Variable>& value) {
  const auto* found = storage_->find(name);
  // The shared storage may have been given an empty reference: not a variable.
  if (!found || !*found) return false;
  value = *found;
  return true;
}

// readOnly only matters when a new variable is created. An existing variable keeps its own mark,
// whatever is passed.
bool VariablesImpl::SetValue(std::u16string_view name, const common::Variant& value,
                             const common::Variant& readOnly) {
  std::shared_ptr<Variable> existing;
  if (GetVariable(name, existing)) {
    // The caller is not told whether a read-only variable refused the value.
    existing->SetValue(value);
    return true;
  }
  // A name whose entry holds an empty reference also reaches this branch, because GetVariable
  // reported it missing. A std::exception thrown during creation or adding becomes a false result.
  try {
    // The value goes in before the read-only mark, so a read-only variable
    // starts with its value.
    auto variable = std::make_shared<VariableImpl>(std::u16string(name), value);
    variable->ReadOnly(optionalFlag(readOnly));
    storage_->add(std::move(variable), name);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Returns false both for an unknown name and when reading throws a std::exception. In the second
// case value may already have been touched by the variable.
bool VariablesImpl::GetValue(std::u16string_view name, common::Variant& value) {
  std::shared_ptr<Variable> variable;
  if (!GetVariable(name, variable)) return false;
  try {
    variable->GetValue(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Reports a failed read as unknown, whether the name is missing or the read threw.
common::Variant VariablesImpl::Value(std::u16string_view name) {
  common::Variant value;
  if (!GetValue(name, value))
    common::raise(kErrUnknownName, u"VarStack", u"unknown value '" + std::u16string(name) + u"'");
  return value;
}

// Passes Missing, so an existing variable keeps its read-only mark. Because SetValue's result is
// dropped, a refused write is not raised here.
void VariablesImpl::Value(std::u16string_view name, const common::Variant& value) {
  SetValue(name, value, common::Missing{});
}

// Behaves the same as the Value setter above.
void VariablesImpl::PutRefValue(std::u16string_view name, const common::Variant& value) {
  SetValue(name, value, common::Missing{});
}

// Holding self keeps storage_ and this object valid if a destroy handler drops the last reference
// to them.
void VariablesImpl::Clear() {
  // Handlers may change this collection or drop the last reference to it.
  const auto self = shared_from_this();
  // Only the library's own variables raise TraceDestroy and lose their traces. A client's Variable
  // is simply dropped along with the storage.
  for (const auto& variable : NewEnum())
    if (const auto own = std::dynamic_pointer_cast<VariableImpl>(variable)) own->destroy();
  storage_ = newStorage();
}

// Returns null for an unknown name and for a client's own Variable. Each call adds one more trace,
// keyed T1, T2 and so on.
std::shared_ptr<VarTrace> VariablesImpl::SetTrace(std::u16string_view name) {
  std::shared_ptr<Variable> variable;
  if (!GetVariable(name, variable)) return nullptr;
  const auto own = std::dynamic_pointer_cast<VariableImpl>(variable);
  return own ? own->addTrace() : nullptr;
}

std::shared_ptr<Variables> NewVariables() { return std::make_shared<VariablesImpl>(); }

}  // namespace zavedurud
