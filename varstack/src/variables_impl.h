// The library's Variables: a keyed collection of variables.
#pragma once

#include <memory>

#include "zavedurud/variables.h"

namespace zavedurud {

// Clear calls shared_from_this, so instances must be owned by a shared_ptr, as NewVariables
// creates them.
class VariablesImpl final : public Variables, public std::enable_shared_from_this<VariablesImpl> {
 public:
  VariablesImpl();

  std::shared_ptr<Variable> Item(const common::Variant& indexKey) override;
  std::int32_t Count() const override { return storage_->count(); }
  void Remove(const common::Variant& indexKey) override;
  std::vector<std::shared_ptr<Variable>> NewEnum() const override;
  bool GetVariable(std::u16string_view name, std::shared_ptr<Variable>& value) override;
  bool SetValue(std::u16string_view name, const common::Variant& value,
                const common::Variant& readOnly) override;
  bool GetValue(std::u16string_view name, common::Variant& value) override;
  common::Variant Value(std::u16string_view name) override;
  void Value(std::u16string_view name, const common::Variant& value) override;
  void PutRefValue(std::u16string_view name, const common::Variant& value) override;
  void Clear() override;
  // Hands out the live collection. After Clear replaces it, a collection held from an earlier call
  // no longer belongs to this scope.
  std::shared_ptr<VariableCollection> Storage() const override { return storage_; }
  std::shared_ptr<VarTrace> SetTrace(std::u16string_view name) override;

 private:
  // Never null: the constructor sets it and Clear only ever replaces it with a new collection.
  std::shared_ptr<VariableCollection> storage_;
};

}  // namespace zavedurud
