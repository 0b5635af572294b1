// A collection of variables keyed by name (without regard to case), in the
// order they were added. One scope of a VarStack is a Variables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/keyed_collection.h"
#include "common/variant.h"
#include "zavedurud/export.h"
#include "zavedurud/var_trace.h"
#include "zavedurud/variable.h"

namespace zavedurud {

using VariableCollection = common::KeyedCollection<std::shared_ptr<Variable>>;

class ZAVEDURUD_API Variables : public common::Object {
 public:
  // The variable at a 1-based position (a number) or with a name (a text);
  // raises 5 when there is none.
  virtual std::shared_ptr<Variable> Item(const common::Variant& indexKey) = 0;
  virtual std::int32_t Count() const = 0;
  // Takes the variable out of the collection; its traces and aliases live on.
  virtual void Remove(const common::Variant& indexKey) = 0;
  // The variables in insertion order, taken when called.
  virtual std::vector<std::shared_ptr<Variable>> NewEnum() const = 0;

  // Stores the variable into value and returns true when the name exists;
  // otherwise returns false and leaves value alone.
  virtual bool GetVariable(std::u16string_view name, std::shared_ptr<Variable>& value) = 0;
  // Writes an existing variable (true even when it is read-only and keeps its
  // value), or creates one holding value, read-only when readOnly says so.
  // False only when creating failed (readOnly not a boolean).
  virtual bool SetValue(std::u16string_view name, const common::Variant& value,
                        const common::Variant& readOnly = common::Missing{}) = 0;
  // Reads the variable into value; false when there is none.
  virtual bool GetValue(std::u16string_view name, common::Variant& value) = 0;

  // Raises kErrUnknownName, source "VarStack", "unknown value 'NAME'" for an
  // unknown name.
  virtual common::Variant Value(std::u16string_view name) = 0;
  // SetValue with readOnly left out; the result is dropped.
  virtual void Value(std::u16string_view name, const common::Variant& value) = 0;
  virtual void PutRefValue(std::u16string_view name, const common::Variant& value) = 0;

  // Raises TraceDestroy for every variable in order, ends all their traces and
  // starts over with a new, empty collection.
  virtual void Clear() = 0;
  // The collection itself, shared with the caller.
  virtual std::shared_ptr<VariableCollection> Storage() const = 0;
  // A new trace on the named variable; null when there is no such variable.
  virtual std::shared_ptr<VarTrace> SetTrace(std::u16string_view name) = 0;
};

ZAVEDURUD_API std::shared_ptr<Variables> NewVariables();

}  // namespace zavedurud
