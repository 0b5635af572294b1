// Turns common::AutomationError into the Python exception
// duzcommon.AutomationError, which carries number, source and description.
#pragma once

#include <pybind11/pybind11.h>

namespace duz::python {

// Translates the errors that leave this module's functions and exposes the
// exception class as module.AutomationError.
void RegisterAutomationError(pybind11::module_& module);

}  // namespace duz::python
