/*
 * Reuses the Python class duzcommon.AutomationError and registers a module-local translator that
 * raises it from a C++ AutomationError.
 */
#include "automation_error.h"

#include <cstdint>

#include "common/error.h"

namespace py = pybind11;

namespace duz::python {

void RegisterAutomationError(py::module_& module) {
  module.attr("AutomationError") = py::module_::import("duzcommon").attr("AutomationError");
  py::register_local_exception_translator([](std::exception_ptr error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const common::AutomationError& e) {
      const py::object type = py::module_::import("duzcommon").attr("AutomationError");
      // The number is cast to unsigned 32 bits, so a negative code reaches Python as 2^31 or more.
      const py::tuple args = py::make_tuple(static_cast<std::uint32_t>(e.number()), e.source(),
                                            e.description());
      PyErr_SetObject(type.ptr(), args.ptr());
    }
  });
}

}  // namespace duz::python
