// The library's VarStack: the global scope at index 0 and the pushed scopes
// above it.
#pragma once

#include <memory>
#include <vector>

#include "zavedurud/var_stack.h"

namespace zavedurud {

// Holds its scopes through shared pointers only, so a scope returned by Peek, Push or Pop stays
// alive with the caller after it leaves the stack.
class VarStackImpl final : public VarStack {
 public:
  VarStackImpl();

  std::shared_ptr<Variables> Peek(const common::Variant& index) override;
  std::int16_t Count() const override;
  std::shared_ptr<Variables> Push(const common::Variant& vars) override;
  std::shared_ptr<Variables> Pop() override;
  bool GetValue(std::u16string_view name, common::Variant& value,
                const common::Variant& localOnly) override;
  bool SetValue(std::u16string_view name, const common::Variant& value,
                const common::Variant& readOnly, const common::Variant& localOnly) override;
  common::Variant Value(std::u16string_view name) override;
  void Value(std::u16string_view name, const common::Variant& value) override;
  void PutRefValue(std::u16string_view name, const common::Variant& value) override;
  common::Variant LocalValue(std::u16string_view name) override;
  void LocalValue(std::u16string_view name, const common::Variant& value) override;
  void PutRefLocalValue(std::u16string_view name, const common::Variant& value) override;
  bool AliasValue(std::u16string_view newName, std::u16string_view name,
                  const common::Variant& readOnly, const common::Variant& localOnly) override;
  bool Search(std::u16string_view name, std::shared_ptr<Variable>& var,
              const common::Variant& localOnly) override;
  bool SearchLocal(std::u16string_view name, std::shared_ptr<Variable>& var) override;
  bool SearchScope(std::u16string_view name, std::shared_ptr<Variable>& value) override;

 private:
  // Needs scopes_ to be non-empty, which the constructor and Pop guarantee. The returned copy
  // keeps the scope alive for the caller's whole use.
  std::shared_ptr<Variables> innermost() const { return scopes_.back(); }
  // The shared lookup behind every getter and setter. It catches nothing itself; the
  // bool-returning callers do.
  bool find(std::u16string_view name, bool localOnly, std::shared_ptr<Variable>& var);
  // Writes the found variable or creates the name in the innermost scope, dropping the result
  // either way.
  void assign(std::u16string_view name, const common::Variant& value);

  // Index 0 is the global scope and back() is the innermost one.
  std::vector<std::shared_ptr<Variables>> scopes_;
};

}  // namespace zavedurud
