// The Python module duvidiv: rxRegex, rxScanner and rxBitSet with the member
// names of their interfaces. Plain properties are Python properties;
// parameterised properties and operations are methods; results passed back
// through arguments come back as tuples.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>

#include "automation_error.h"
#include "duvidiv/duvidiv.h"

namespace py = pybind11;
using namespace duvidiv;

namespace {

// Every binding's Python constructor goes through this, so each new Python object wraps the
// shared_ptr returned by CreateObject for the class id.
template <class I>
std::shared_ptr<I> Create(const common::Guid& clsid) {
  return CreateObject<I>(clsid);
}

// Getters and setters are wrapped in lambdas because each property name, such as Pattern, is
// overloaded for reading and writing, and a plain member pointer could not pick one overload.
// Python str arguments convert to std::u16string through pybind11's string caster.
void BindRegex(py::module_& m) {
  // The shared_ptr holder matches what Create returns, so pybind11 can take ownership of that
  // pointer directly.
  py::class_<rxRegex, std::shared_ptr<rxRegex>>(m, "rxRegex",
                                                "A compiled pattern, the text it searches and the current match.")
      .def(py::init([] { return Create<rxRegex>(CLSID_rxRegex); }))
      .def_property(
          "Pattern", [](const rxRegex& r) { return r.Pattern(); },
          [](rxRegex& r, const std::u16string& expression) { r.Pattern(expression); },
          "The installed pattern; setting it compiles it (the empty text installs none).")
      .def_property(
          "MatchOffset", [](const rxRegex& r) { return r.MatchOffset(); },
          [](rxRegex& r, std::int32_t offset) { r.MatchOffset(offset); },
          "Position of the current match (1-based), 0 when there is none; setting it "
          "places an empty match there.")
      .def_property_readonly("MatchLength", &rxRegex::MatchLength)
      .def_property_readonly("MatchString", &rxRegex::MatchString)
      .def(
          "FindFirst", [](rxRegex& r, const std::u16string& s) { return r.FindFirst(s); },
          py::arg("S"), "The leftmost match in S.")
      .def("FindNext", &rxRegex::FindNext, "The next match after the current one.")
      .def(
          "FindImmediate", [](rxRegex& r, const std::u16string& s) { return r.FindImmediate(s); },
          py::arg("S"), "A match at position 1 of S only.")
      .def(
          "FindString", [](rxRegex& r, const std::u16string& s) { return r.FindString(s); },
          py::arg("S"), "True when the pattern matches the whole of S.")
      .def_property(
          "Newline", [](const rxRegex& r) { return r.Newline(); },
          [](rxRegex& r, const std::u16string& n) { r.Newline(n); },
          "CR, LF or CR LF, for patterns set afterwards.")
      .def_property(
          "BOLmatchesBeg", [](const rxRegex& r) { return r.BOLmatchesBeg(); },
          [](rxRegex& r, bool v) { r.BOLmatchesBeg(v); })
      .def_property(
          "EOLmatchesEnd", [](const rxRegex& r) { return r.EOLmatchesEnd(); },
          [](rxRegex& r, bool v) { r.EOLmatchesEnd(v); })
      .def(
          "Substitute", [](rxRegex& r, const std::u16string& t) { return r.Substitute(t); },
          py::arg("SubText"), "Replaces the current match with SubText.")
      .def_property(
          "Text", [](const rxRegex& r) { return r.Text(); },
          [](rxRegex& r, const std::u16string& t) { r.Text(t); });
}

// Rules belong to named states; AddPattern without StateName falls back to the state named
// "default" through the keyword default below.
void BindScanner(py::module_& m) {
  py::class_<rxScanner, std::shared_ptr<rxScanner>>(m, "rxScanner",
                                                    "Cuts input into tokens with rules in named states.")
      .def(py::init([] { return Create<rxScanner>(CLSID_rxScanner); }))
      .def(
          "AddState",
          [](rxScanner& s, const std::u16string& name, std::int16_t id) { s.AddState(name, id); },
          py::arg("StateName"), py::arg("ID"))
      .def(
          "AddPattern",
          [](rxScanner& s, const std::u16string& pattern, std::int16_t id, const std::u16string& state) {
            // StateName comes after Pattern and ID, so callers may pass it by position or by
            // keyword.
            s.AddPattern(pattern, id, state);
          },
          py::arg("Pattern"), py::arg("ID"), py::arg("StateName") = u"default",
          "Compiles Pattern with the current settings and appends it to the state as a rule "
          "reporting ID (0: a separator, skipped).")
      .def(
          "PushState", [](rxScanner& s, const std::u16string& name) { s.PushState(name); },
          py::arg("StateName"))
      .def("PopState", &rxScanner::PopState)
      .def("CurrentState", &rxScanner::CurrentState)
      .def(
          "GetToken",
          [](rxScanner& s) {
            // The out-arguments start at 0 and empty, so if GetToken leaves them untouched the
            // tuple comes back as (False, 0, '').
            std::int16_t type = 0;
            std::u16string value;
            const bool found = s.GetToken(type, value);
            // Tuple order is fixed as (found, TokenType, TokenValue); Python callers unpack it
            // positionally.
            return py::make_tuple(found, type, value);
          },
          "(found, TokenType, TokenValue): the next token, or (False, 0, '') when no rule matches.")
      .def(
          "UnGetToken", [](rxScanner& s, const std::u16string& token) { s.UnGetToken(token); },
          py::arg("Token"))
      .def_property(
          "ScanInput", [](const rxScanner& s) { return s.ScanInput(); },
          [](rxScanner& s, const std::u16string& text) { s.ScanInput(text); },
          "The remaining input.")
      .def_property(
          "Newline", [](const rxScanner& s) { return s.Newline(); },
          [](rxScanner& s, const std::u16string& n) { s.Newline(n); })
      .def_property(
          "BOLmatchesBeg", [](const rxScanner& s) { return s.BOLmatchesBeg(); },
          [](rxScanner& s, bool v) { s.BOLmatchesBeg(v); })
      .def_property(
          "EOLmatchesEnd", [](const rxScanner& s) { return s.EOLmatchesEnd(); },
          [](rxScanner& s, bool v) { s.EOLmatchesEnd(v); });
}

// The two Bits definitions share one Python name. pybind11 tries them in registration order, so a
// call with one argument reads and a call with two writes. Index is int16, so a Python int outside
// -32768 to 32767 fails conversion; Value is uint8, limited to 0 to 255.
void BindBitSet(py::module_& m) {
  using B = rxBitSet;
  py::class_<B, std::shared_ptr<B>>(m, "rxBitSet", "A growable set of small non-negative integers.")
      .def(py::init([] { return Create<B>(CLSID_rxBitSet); }))
      .def(
          "Bits", [](const B& b, std::int16_t index) { return b.Bits(index); }, py::arg("Index"),
          "The byte at Index.")
      .def(
          "Bits", [](B& b, std::int16_t index, std::uint8_t value) { b.Bits(index, value); },
          py::arg("Index"), py::arg("Value"), "Stores a byte at Index.")
      .def("Bit", &B::Bit, py::arg("Index"))
      .def_property(
          "Capacity", [](const B& b) { return b.Capacity(); },
          [](B& b, std::int16_t n) { b.Capacity(n); })
      .def("BSet", &B::BSet, py::arg("Index"))
      .def("BClr", &B::BClr, py::arg("Index"))
      .def("BAnd", &B::BAnd, py::arg("B"))
      .def("BOr", &B::BOr, py::arg("B"))
      .def("BXOr", &B::BXOr, py::arg("B"))
      .def("Equal", &B::Equal, py::arg("B"))
      .def_property_readonly("Length", &B::Length)
      .def("Clone", &B::Clone)
      .def("ToString", &B::ToString)
      .def("ToStringX", &B::ToStringX)
      .def("ToStringA", &B::ToStringA)
      .def("IsEmpty", &B::IsEmpty)
      .def("IsDifferent", &B::IsDifferent, py::arg("B"))
      .def("Includes", &B::Includes, py::arg("B"))
      .def("FullSet", &B::FullSet, py::arg("nbits"))
      .def_property_readonly("UsedBits", &B::UsedBits)
      .def_property_readonly("UsedBytes", &B::UsedBytes)
      .def_property_readonly("First", &B::First)
      .def("Diff", &B::Diff, py::arg("B"))
      .def("Negate", &B::Negate);
}

}  // namespace

// The translator is registered before the classes are bound. Registering it imports duzcommon, so
// if that module cannot be imported, importing duvidiv fails too.
PYBIND11_MODULE(duvidiv, m) {
  m.doc() = "Duvidiv: regular expressions with their own pattern language, and a token scanner.";
  // Every exception translated here surfaces in Python as duzcommon.AutomationError, which is also
  // reachable as duvidiv.AutomationError.
  duz::python::RegisterAutomationError(m);
  BindRegex(m);
  BindScanner(m);
  BindBitSet(m);
}
