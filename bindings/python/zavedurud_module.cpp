// The Python module zavedurud: VarStack, Variables, Variable and VarTrace with
// the member names of their interfaces. Plain properties are Python
// properties; parameterised properties and operations are methods; optional
// arguments are keyword arguments; results passed back through arguments come
// back as tuples; trace events call Python callables.
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>

#include "automation_error.h"
#include "variant_conversion.h"
#include "zavedurud/zavedurud.h"

namespace py = pybind11;
using namespace zavedurud;
using duz::python::FromVariant;
using duz::python::ToVariant;

namespace {

using VariablePtr = std::shared_ptr<Variable>;

// The arguments of one trace event. Assigning to them changes the variable's
// stored value (Value, OldValue) or the value about to be written (NewValue).
// They are only there while the handler runs.
struct TraceEvent {
  // Each pointer refers to a variant owned by the trace call in progress. A null pointer means the
  // event has no such argument or has already ended.
  common::Variant* value = nullptr;
  common::Variant* oldValue = nullptr;
  common::Variant* newValue = nullptr;
};

// Every read or write of an event argument passes through here. Touching NewValue in a read event,
// or any argument after the handler has returned, raises AttributeError instead of reaching a
// variant that no longer exists.
common::Variant& Argument(common::Variant* argument, const char* name) {
  if (!argument) throw py::attribute_error(std::string(name) + " is not an argument of this event, or the event is over");
  return *argument;
}

// Hands the events of one trace to Python callables. Errors that a handler
// raises do not reach the code that read or wrote the variable; Python reports
// them as unraisable.
class PythonTraceHandler final : public VarTraceEvents {
 public:
  // Any of the three callables may be None, and that event is then ignored.
  PythonTraceHandler(py::object read, py::object write, py::object destroy)
      : read_(std::move(read)), write_(std::move(write)), destroy_(std::move(destroy)) {}

  // A read event exposes only Value, a write only OldValue and NewValue, and a destroy only Value.
  void TraceRead(common::Variant& value) override { Call(read_, {&value, nullptr, nullptr}); }
  void TraceWrite(common::Variant& oldValue, common::Variant& newValue) override {
    Call(write_, {nullptr, &oldValue, &newValue});
  }
  void TraceDestroy(common::Variant& value) override { Call(destroy_, {&value, nullptr, nullptr}); }

 private:
  // The event lives in a shared_ptr because Python code may keep a reference to it past the call;
  // only the pointers inside it are cleared afterwards.
  static void Call(const py::object& handler, TraceEvent arguments) {
    if (handler.is_none()) return;
    const auto event = std::make_shared<TraceEvent>(arguments);
    try {
      handler(event);
    } catch (py::error_already_set& error) {
      // The error is reported through Python's unraisable hook and cleared, so the read, write or
      // destroy that triggered the trace carries on.
      error.discard_as_unraisable(handler);
    }
    *event = TraceEvent{};  // the handler may keep the event; the values go
  }

  py::object read_;
  py::object write_;
  py::object destroy_;
};

// Pairs the found flag with the variable, or with None on a miss, giving the (found, Var) tuples
// that the docstrings describe.
py::tuple Found(bool found, const VariablePtr& var) {
  return py::make_tuple(found, found ? py::cast(var) : py::none());
}

void BindTrace(py::module_& m) {
  // Builds a getter and a setter for one argument from a pointer to a TraceEvent member. Both go
  // through Argument, so they raise when the argument is missing. The setter converts the Python
  // value with ToVariant and writes it in place.
  auto property = [](common::Variant* TraceEvent::*member, const char* name) {
    return std::make_pair(
        [member, name](const TraceEvent& e) { return FromVariant(Argument(e.*member, name)); },
        [member, name](TraceEvent& e, const py::object& v) { Argument(e.*member, name) = ToVariant(v); });
  };
  py::class_<TraceEvent, std::shared_ptr<TraceEvent>> event(
      m, "TraceEvent", "The arguments of a trace event; assigning to them changes the variable's value.");
  // Binds Value, OldValue and NewValue with the same pair of lambdas, each capturing its own
  // member and name.
  for (auto [member, name] : {std::pair{&TraceEvent::value, "Value"},
                              std::pair{&TraceEvent::oldValue, "OldValue"},
                              std::pair{&TraceEvent::newValue, "NewValue"}}) {
    auto [get, set] = property(member, name);
    event.def_property(name, get, set);
  }

  // Declaring Object as the base lets ToVariant recognise a trace and pass back its own pointer
  // instead of wrapping it.
  py::class_<VarTrace, common::Object, std::shared_ptr<VarTrace>>(
      m, "VarTrace", "Reports the reads, writes and destruction of one variable.")
      .def("Quit", &VarTrace::Quit, "Ends the trace; calling it again does nothing.")
      .def_property_readonly("Key", &VarTrace::Key)
      .def_property_readonly("TracedVariable", &VarTrace::TracedVariable)
      .def(
          "Advise",
          [](VarTrace& t, py::object read, py::object write, py::object destroy) {
            // Each Advise call makes a new handler holding its own references to the callables.
            // The cookie it returns is what Unadvise later takes.
            return t.Advise(std::make_shared<PythonTraceHandler>(std::move(read), std::move(write),
                                                                 std::move(destroy)));
          },
          py::kw_only(), py::arg("TraceRead") = py::none(), py::arg("TraceWrite") = py::none(),
          py::arg("TraceDestroy") = py::none(),
          "Calls TraceRead(event), TraceWrite(event) and TraceDestroy(event) on the events; "
          "returns the cookie that Unadvise takes (0 when the trace has ended).")
      .def("Unadvise", &VarTrace::Unadvise, py::arg("cookie"));
}

void BindVariable(py::module_& m) {
  // Variable is a subclass of Object here, so it keeps its identity when converted to a variant
  // and back.
  py::class_<Variable, common::Object, VariablePtr>(
      m, "Variable", "One named value with a read-only mark; a variable holding another is its alias.")
      .def_property(
          "Name", [](const Variable& v) { return v.Name(); },
          [](Variable& v, std::u16string name) { v.Name(std::move(name)); })
      .def_property(
          "ReadOnly", [](const Variable& v) { return v.ReadOnly(); },
          [](Variable& v, bool value) { v.ReadOnly(value); })
      .def_property(
          "Value", [](Variable& v) { return FromVariant(v.Value()); },
          [](Variable& v, const py::object& value) { v.Value(ToVariant(value)); },
          "The value (read through aliases); setting a read-only variable raises.")
      .def(
          "SetValue",
          [](Variable& v, const py::object& data) {
            // The variant is passed by reference so that trace handlers can change it. The tuple
            // returns the changed value, not the original argument.
            common::Variant value = ToVariant(data);
            const bool written = v.SetValue(value);
            return py::make_tuple(written, FromVariant(value));
          },
          py::arg("Data"), "(written, Data): Data as the trace handlers left it.")
      .def(
          "GetValue",
          [](Variable& v) {
            // GetValue writes through the reference, and the result is converted after the call
            // returns.
            common::Variant value;
            v.GetValue(value);
            return FromVariant(value);
          },
          "The value, raising TraceRead.");
}

void BindVariables(py::module_& m) {
  // The collection is registered without Object as a base, so a collection given to ToVariant is
  // wrapped as a plain Python object.
  py::class_<VariableCollection, std::shared_ptr<VariableCollection>>(
      m, "VariableCollection", "The keyed storage of a Variables.")
      .def_property_readonly("Count", &VariableCollection::count)
      .def(
          "Item",
          [](const VariableCollection& c, const py::object& indexKey) -> VariablePtr {
            // A str key looks up by name; any other key must cast to a 32-bit int, or the cast
            // raises.
            if (py::isinstance<py::str>(indexKey)) return c.item(indexKey.cast<std::u16string>());
            return c.item(indexKey.cast<std::int32_t>());
          },
          py::arg("vntIndexKey"))
      .def("__len__", &VariableCollection::count)
      .def("__iter__", [](const VariableCollection& c) {
        py::list items;
        // Every variable is copied into a list first, so the iterator sees the collection as it
        // was when iteration began.
        for (const VariablePtr& v : c) items.append(py::cast(v));
        return py::iter(items);
      });

  // Construction from Python calls CreateObject with CLSID_Variables rather than a constructor.
  py::class_<Variables, common::Object, std::shared_ptr<Variables>>(
      m, "Variables", "Variables keyed by name without regard to case, in the order they were added.")
      .def(py::init([] { return CreateObject<Variables>(CLSID_Variables); }))
      .def(
          "Item", [](Variables& v, const py::object& key) { return v.Item(ToVariant(key)); },
          py::arg("vntIndexKey"), "The variable at a 1-based position or with a name.")
      .def_property_readonly("Count", &Variables::Count)
      .def(
          "Remove", [](Variables& v, const py::object& key) { v.Remove(ToVariant(key)); },
          py::arg("vntIndexKey"))
      .def("__len__", &Variables::Count)
      .def("__iter__",
           [](const Variables& v) {
             py::list items;
             // NewEnum's sequence is copied into a list, so removing variables during the loop
             // does not change what the loop visits.
             for (const VariablePtr& var : v.NewEnum()) items.append(py::cast(var));
             return py::iter(items);
           })
      .def(
          "GetVariable",
          [](Variables& v, const std::u16string& name) {
            VariablePtr var;
            const bool found = v.GetVariable(name, var);
            return Found(found, var);
          },
          py::arg("Name"), "(found, Value): the variable named Name.")
      .def(
          "SetValue",
          [](Variables& v, const std::u16string& name, const py::object& value, const py::object& readOnly) {
            // ReadOnly is converted with ToVariant like any value, so it is not limited to bool;
            // it defaults to False.
            return v.SetValue(name, ToVariant(value), ToVariant(readOnly));
          },
          py::arg("Name"), py::arg("Value"), py::arg("ReadOnly") = false)
      .def(
          "GetValue",
          [](Variables& v, const std::u16string& name) {
            common::Variant value;
            const bool found = v.GetValue(name, value);
            // The value starts Empty, so unless GetValue fills it, a miss returns (False, None).
            return py::make_tuple(found, FromVariant(value));
          },
          py::arg("Name"), "(found, Value).")
      .def(
          "Value", [](Variables& v, const std::u16string& name) { return FromVariant(v.Value(name)); },
          py::arg("Name"))
      .def(
          "Value",
          [](Variables& v, const std::u16string& name, const py::object& value) {
            // Two overloads share the name Value, and pybind11 tries them in order: a call with
            // only Name reads, and a call that also gives Value writes.
            v.Value(name, ToVariant(value));
          },
          py::arg("Name"), py::arg("Value"))
      .def("Clear", &Variables::Clear)
      .def_property_readonly("Storage", &Variables::Storage)
      .def(
          "SetTrace", [](Variables& v, const std::u16string& name) { return v.SetTrace(name); },
          py::arg("Name"), "A new trace on the variable named Name, or None.");
}

void BindVarStack(py::module_& m) {
  // VarStack also derives from Object, so stacks keep their identity when converted to variants
  // and back.
  py::class_<VarStack, common::Object, std::shared_ptr<VarStack>>(
      m, "VarStack", "A global scope and nested scopes above it; names resolve from the innermost.")
      .def(py::init([] { return CreateObject<VarStack>(CLSID_VarStack); }))
      .def(
          "Peek", [](VarStack& s, const py::object& index) { return s.Peek(ToVariant(index)); },
          py::arg("Index") = m.attr("Missing"),
          "The innermost scope, or the scope at Index (0 = global).")
      .def_property_readonly("Count", &VarStack::Count)
      .def(
          "Push", [](VarStack& s, const py::object& vars) { return s.Push(ToVariant(vars)); },
          py::arg("Vars") = py::none())
      .def("Pop", &VarStack::Pop)
      .def(
          "GetValue",
          [](VarStack& s, const std::u16string& name, const py::object& localOnly) {
            common::Variant value;
            // LocalOnly is converted to a variant like the other optional arguments, and value is
            // filled through the reference.
            const bool found = s.GetValue(name, value, ToVariant(localOnly));
            return py::make_tuple(found, FromVariant(value));
          },
          py::arg("Name"), py::arg("LocalOnly") = false, "(found, Value).")
      .def(
          "SetValue",
          [](VarStack& s, const std::u16string& name, const py::object& value, const py::object& readOnly,
             const py::object& localOnly) {
            // ReadOnly and LocalOnly both default to False and are passed as variants, so Python
            // may pass any value for them.
            return s.SetValue(name, ToVariant(value), ToVariant(readOnly), ToVariant(localOnly));
          },
          py::arg("Name"), py::arg("Value"), py::arg("ReadOnly") = false, py::arg("LocalOnly") = false)
      .def(
          "Value", [](VarStack& s, const std::u16string& name) { return FromVariant(s.Value(name)); },
          py::arg("Name"))
      .def(
          "Value",
          [](VarStack& s, const std::u16string& name, const py::object& value) { s.Value(name, ToVariant(value)); },
          py::arg("Name"), py::arg("Value"))
      .def(
          "LocalValue",
          [](VarStack& s, const std::u16string& name) { return FromVariant(s.LocalValue(name)); },
          py::arg("Name"))
      .def(
          "LocalValue",
          [](VarStack& s, const std::u16string& name, const py::object& value) {
            s.LocalValue(name, ToVariant(value));
          },
          py::arg("Name"), py::arg("Value"))
      .def(
          "AliasValue",
          [](VarStack& s, const std::u16string& newName, const std::u16string& name, const py::object& readOnly,
             const py::object& localOnly) {
            // Both flags default to False and are handed on as variants, unchanged by the binding.
            return s.AliasValue(newName, name, ToVariant(readOnly), ToVariant(localOnly));
          },
          py::arg("NewName"), py::arg("Name"), py::arg("ReadOnly") = false, py::arg("LocalOnly") = false)
      .def(
          "Search",
          [](VarStack& s, const std::u16string& name, const py::object& localOnly) {
            VariablePtr var;
            // Search returns the variable itself, and Found turns a miss into (False, None).
            const bool found = s.Search(name, var, ToVariant(localOnly));
            return Found(found, var);
          },
          py::arg("Name"), py::arg("LocalOnly") = false, "(found, Var).")
      .def(
          "SearchLocal",
          [](VarStack& s, const std::u16string& name) {
            VariablePtr var;
            // SearchLocal takes no LocalOnly flag, and its result is shaped by Found in the same
            // way.
            const bool found = s.SearchLocal(name, var);
            return Found(found, var);
          },
          py::arg("Name"), "(found, Var).")
      .def(
          "SearchScope",
          [](VarStack& s, const std::u16string& name) {
            VariablePtr var;
            // This gives the same (found, variable) shape as Search and SearchLocal.
            const bool found = s.SearchScope(name, var);
            return Found(found, var);
          },
          py::arg("Name"), "(found, Value).");
}

}  // namespace

PYBIND11_MODULE(zavedurud, m) {
  m.doc() = "Zavedurud: named variables in nested scopes, with read-only marks, aliases and traces.";
  duz::python::RegisterAutomationError(m);
  // This must run before BindVarStack, because Peek's default Index reads the module's Missing
  // attribute when Peek is registered.
  duz::python::BindValueTypes(m);
  // Object must be registered before the classes below that name it as their base, with the same
  // shared_ptr holder they use.
  py::class_<common::Object, std::shared_ptr<common::Object>>(m, "Object",
                                                             "Base of the library's objects.");
  BindVariable(m);
  BindTrace(m);
  BindVariables(m);
  BindVarStack(m);
}
