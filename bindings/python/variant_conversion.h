// Variant values to Python values and back. Empty is None, numbers, text and
// booleans are int, float, str and bool, a date is a datetime.datetime, an
// error code an ErrorCode, the missing-argument marker zavedurud.Missing. An
// object keeps its identity both ways: a library object is its wrapper, and
// any other Python object is stored by reference and comes back as itself.
#pragma once

#include <pybind11/pybind11.h>

#include "common/variant.h"

namespace duz::python {

// Registers the classes that values need (ErrorCode, MissingType and its
// instance Missing) in the module.
void BindValueTypes(pybind11::module_& module);

common::Variant ToVariant(const pybind11::handle& value);
pybind11::object FromVariant(const common::Variant& value);

}  // namespace duz::python
