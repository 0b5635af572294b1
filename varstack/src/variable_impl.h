// The library's Variable: stored value, read-only mark, alias resolution and
// the raising of trace events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/keyed_collection.h"
#include "common/variant.h"
#include "zavedurud/variable.h"

namespace zavedurud {

class VarTraceImpl;

class VariableImpl final : public Variable, public std::enable_shared_from_this<VariableImpl> {
 public:
  enum class WriteOutcome { Written, ReadOnly, SelfReference, Failed };

  // A new variable starts with its value without the checks of SetValue: it
  // has no traces yet, is not read-only, and no alias can lead to it.
  VariableImpl(std::u16string name, common::Variant value);
  ~VariableImpl() override;

  std::u16string Name() const override { return name_; }
  void Name(std::u16string value) override { name_ = std::move(value); }
  bool ReadOnly() const override { return readOnly_; }
  void ReadOnly(bool value) override { readOnly_ = value; }
  void Value(const common::Variant& value) override;
  void PutRefValue(const common::Variant& value) override;
  common::Variant Value() override;
  using Variable::SetValue;
  bool SetValue(common::Variant& data) override;
  void GetValue(common::Variant& data) override;

  // A new trace keyed "T" + the next counter value.
  std::shared_ptr<VarTraceImpl> addTrace();
  // Drops the trace under key, if there is one.
  void removeTrace(const std::u16string& key) noexcept;
  // Raises TraceDestroy, then ends every trace of the variable.
  void destroy();

 private:
  WriteOutcome write(common::Variant& data);
  void assign(const common::Variant& value);
  // True when value is this variable, or an alias chain that leads to it.
  bool wouldReferToItself(const common::Variant& value) const;
  // Raises one event on every active trace unless the variable is busy.
  template <class Fire>
  void raise(const Fire& fire);

  std::u16string name_;
  bool readOnly_ = false;
  common::Variant stored_;
  std::unique_ptr<common::KeyedCollection<std::shared_ptr<VarTraceImpl>>> traces_;
  std::int32_t traceCounter_ = 0;
  bool busy_ = false;
};

}  // namespace zavedurud
