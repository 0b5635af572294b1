// One named value with a read-only mark. A variable whose value is another
// Variable is an alias of it: reads and writes go through to the target.
#pragma once

#include <string>

#include "common/variant.h"
#include "zavedurud/export.h"

namespace zavedurud {

// Created only by the library (Variables, VarStack); shared by every
// collection, alias and trace that refers to it.
class ZAVEDURUD_API Variable : public common::Object {
 public:
  virtual std::u16string Name() const = 0;
  virtual void Name(std::u16string value) = 0;

  virtual bool ReadOnly() const = 0;
  virtual void ReadOnly(bool value) = 0;

  // Writes through SetValue; raises kErrRefused (source "Variable") when the
  // write is refused: "NAME is ReadOnly", or "NAME cannot refer to itself".
  virtual void Value(const common::Variant& value) = 0;
  // The setter that automation clients use to assign an object; same rules.
  virtual void PutRefValue(const common::Variant& value) = 0;
  virtual common::Variant Value() = 0;

  // Raises TraceWrite, then stores data (or writes it through an alias).
  // False when the variable or an alias target is read-only, or when the value
  // would make the variable refer to itself. A TraceWrite handler may change
  // data; the caller sees the value that was written.
  virtual bool SetValue(common::Variant& data) = 0;
  // Raises TraceRead, then copies the value into data (reading through aliases).
  virtual void GetValue(common::Variant& data) = 0;

  // SetValue for a value the caller does not need back.
  bool SetValue(const common::Variant& data) {
    common::Variant copy = data;
    return SetValue(copy);
  }
};

}  // namespace zavedurud
