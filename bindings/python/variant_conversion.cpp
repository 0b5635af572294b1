/*
 * Converts values between Python and common::Variant for the bindings. ToVariant tests the Python
 * type in a fixed order and builds the matching variant kind, and wraps any other object in
 * PythonObject. FromVariant switches on the variant's kind; for objects it either unwraps that
 * PythonObject or casts to the most derived library interface. Dates travel as day counts from the
 * epoch below. Converting ErrorCode and Missing values needs the classes that BindValueTypes
 * registers.
 */
#include "variant_conversion.h"

#include <limits>

#include "zavedurud/zavedurud.h"

namespace py = pybind11;

namespace duz::python {
namespace {

// A Python object held by a variant: the variable keeps a reference to it, so
// reading the variable gives back the very same object.
class PythonObject final : public common::Object {
 public:
  explicit PythonObject(py::object object) : object_(std::move(object)) {}
  const py::object& object() const { return object_; }

 private:
  // Holding a reference keeps the Python object alive for as long as any variant refers to this
  // wrapper.
  py::object object_;
};

// Dates count days from 30 December 1899; the fraction is the time of day.
py::object Epoch() { return py::module_::import("datetime").attr("datetime")(1899, 12, 30); }

// For example, 1.5 days gives 31 December 1899 at 12:00, and negative counts fall before the
// epoch.
py::object FromDate(double days) {
  const py::object timedelta = py::module_::import("datetime").attr("timedelta");
  return Epoch() + timedelta(py::arg("days") = days);
}

double ToDays(const py::handle& value) {
  py::object moment = py::reinterpret_borrow<py::object>(value);
  const py::object datetime = py::module_::import("datetime").attr("datetime");
  // datetime is itself a subclass of date, so only a plain date takes this branch and gets
  // midnight.
  if (!py::isinstance(moment, datetime))  // a date alone: midnight
    moment = datetime.attr("combine")(moment, py::module_::import("datetime").attr("time")());
  // Seconds divided by 86400 give fractional days, so 1 January 1900 06:00 becomes 2.25.
  return (moment - Epoch()).attr("total_seconds")().cast<double>() / 86400.0;
}

// A Python int becomes Long when it fits in 32 bits and Double otherwise, so 3000000000 exceeds
// 2147483647 and becomes 3e9. No Integer is ever made.
common::Variant FromInt(const py::handle& value) {
  const long long number = value.cast<long long>();
  if (number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max())
    return common::Variant(static_cast<std::int32_t>(number));
  return common::Variant(static_cast<double>(number));
}

}  // namespace

void BindValueTypes(py::module_& module) {
  py::class_<common::ErrorCode>(module, "ErrorCode", "An error code held as a value.")
      .def(py::init([](std::int32_t code) { return common::ErrorCode{code}; }), py::arg("code"))
      .def_readwrite("code", &common::ErrorCode::code)
      .def("__eq__", [](const common::ErrorCode& a, const common::ErrorCode& b) { return a == b; })
      .def("__hash__", [](const common::ErrorCode& e) { return py::hash(py::int_(e.code)); })
      .def("__repr__", [](const common::ErrorCode& e) { return "ErrorCode(" + std::to_string(e.code) + ")"; });
  py::class_<common::Missing>(module, "MissingType", "The marker of an argument left out.")
      .def("__repr__", [](const common::Missing&) { return "Missing"; });
  module.attr("Missing") = common::Missing{};
}

common::Variant ToVariant(const py::handle& value) {
  if (value.is_none()) return {};
  // This is tested before int because Python's bool is a subclass of int; otherwise True would
  // become Long 1.
  if (py::isinstance<py::bool_>(value)) return common::Variant(value.cast<bool>());
  if (py::isinstance<py::int_>(value)) {
    try {
      return FromInt(value);
    } catch (const py::cast_error&) {  // beyond 64 bits
      // Only ints beyond 64 bits reach here, and they are stored as approximate doubles.
      return common::Variant(value.cast<double>());
    }
  }
  if (py::isinstance<py::float_>(value)) return common::Variant(value.cast<double>());
  if (py::isinstance<py::str>(value)) return common::Variant(value.cast<std::u16string>());
  if (py::isinstance<common::Missing>(value)) return common::Variant(common::Missing{});
  if (py::isinstance<common::ErrorCode>(value)) return common::Variant(value.cast<common::ErrorCode>());
  if (py::isinstance(value, py::module_::import("datetime").attr("date")))
    return common::Variant(common::Date{ToDays(value)});
  // Library objects keep their own pointer, so passing one back in keeps its identity.
  if (py::isinstance<common::Object>(value))
    return common::Variant(value.cast<std::shared_ptr<common::Object>>());
  // Anything else is held by reference, and FromVariant returns this same object.
  return common::Variant(std::make_shared<PythonObject>(py::reinterpret_borrow<py::object>(value)));
}

py::object FromVariant(const common::Variant& value) {
  using Kind = common::Variant::Kind;
  switch (value.kind()) {
    case Kind::Empty:
      return py::none();
    case Kind::Missing:
      // This is always the instance from the zavedurud module, whichever module made the call.
      return py::module_::import("zavedurud").attr("Missing");
    case Kind::Integer:
      // Integer and Long both become int, and FromInt turns that int into Long, so an Integer that
      // is read and written back changes kind to Long.
      return py::int_(*value.get<std::int16_t>());
    case Kind::Long:
      return py::int_(*value.get<std::int32_t>());
    case Kind::Double:
      return py::float_(*value.get<double>());
    case Kind::Text:
      return py::cast(*value.get<std::u16string>());
    case Kind::Boolean:
      return py::bool_(*value.get<bool>());
    case Kind::Date:
      return FromDate(value.get<common::Date>()->days);
    case Kind::Error:
      return py::cast(*value.get<common::ErrorCode>());
    case Kind::Object:
      break;
  }
  const common::ObjectRef& object = value.object();
  // An object variant with a null reference reads as None.
  if (!object) return py::none();
  if (auto held = std::dynamic_pointer_cast<PythonObject>(object)) return held->object();
  // The most derived interface, so that the wrapper already in use is found.
  if (auto v = std::dynamic_pointer_cast<zavedurud::Variable>(object)) return py::cast(v);
  if (auto v = std::dynamic_pointer_cast<zavedurud::Variables>(object)) return py::cast(v);
  if (auto v = std::dynamic_pointer_cast<zavedurud::VarStack>(object)) return py::cast(v);
  if (auto v = std::dynamic_pointer_cast<zavedurud::VarTrace>(object)) return py::cast(v);
  return py::cast(object);
}

}  // namespace duz::python
