// The fixed identities of the library's type library, of its public classes,
// of their default interfaces and of the event interface of VarTrace. Clients
// create objects by class identity and ask for interfaces by their identity
// (zavedurud/objects.h).
#pragma once

#include <string_view>

#include "common/guid.h"

namespace zavedurud {

inline constexpr common::Guid LIBID_Zavedurud = common::Guid::of("B62EE678-DC55-4941-852B-2B6BE6DD73FF");

inline constexpr common::Guid CLSID_Variables = common::Guid::of("9C6249CE-D50D-4255-94EE-4B3C836589F8");
inline constexpr common::Guid IID_Variables = common::Guid::of("98BACEFE-D575-4150-B679-4DF8B16CE44E");

inline constexpr common::Guid CLSID_Variable = common::Guid::of("82ECF328-5531-4D7F-8098-5B97D64FEE30");
inline constexpr common::Guid IID_Variable = common::Guid::of("3727A4E0-0439-4AB9-88EF-16FB49EC7D12");

inline constexpr common::Guid CLSID_VarTrace = common::Guid::of("CACEA8DE-A913-4D55-8A8D-7040FEFEF501");
inline constexpr common::Guid IID_VarTrace = common::Guid::of("7336BE1D-1867-4FDD-BAFD-DF6AB8601999");
// The events TraceRead, TraceWrite and TraceDestroy (VarTraceEvents).
inline constexpr common::Guid DIID_VarTraceEvents = common::Guid::of("A442CBB3-2837-474C-9296-9210BAE34D91");

inline constexpr common::Guid CLSID_VarStack = common::Guid::of("D7DA9763-A46B-4396-8E49-103038E9BB0B");
inline constexpr common::Guid IID_VarStack = common::Guid::of("48A194BA-1314-435F-8636-CB6129E899F2");

// One public class: its identity, that of its default interface, its name and
// whether clients may create it (a Variable or a VarTrace comes only from the
// library).
struct ClassIdentity {
  common::Guid clsid;
  common::Guid iid;
  std::u16string_view name;
  bool creatable;
};

inline constexpr ClassIdentity kClasses[] = {
    {CLSID_Variables, IID_Variables, u"Variables", true},
    {CLSID_Variable, IID_Variable, u"Variable", false},
    {CLSID_VarTrace, IID_VarTrace, u"VarTrace", false},
    {CLSID_VarStack, IID_VarStack, u"VarStack", true},
};

class Variables;
class Variable;
class VarTrace;
class VarTraceEvents;
class VarStack;

// The identity of the interface I: InterfaceId<VarStack>::value is IID_VarStack.
template <class I>
struct InterfaceId;
template <>
struct InterfaceId<Variables> {
  static constexpr common::Guid value = IID_Variables;
  static constexpr std::u16string_view name = u"Variables";
};
template <>
struct InterfaceId<Variable> {
  static constexpr common::Guid value = IID_Variable;
  static constexpr std::u16string_view name = u"Variable";
};
template <>
struct InterfaceId<VarTrace> {
  static constexpr common::Guid value = IID_VarTrace;
  static constexpr std::u16string_view name = u"VarTrace";
};
template <>
struct InterfaceId<VarTraceEvents> {
  static constexpr common::Guid value = DIID_VarTraceEvents;
  static constexpr std::u16string_view name = u"VarTraceEvents";
};
template <>
struct InterfaceId<VarStack> {
  static constexpr common::Guid value = IID_VarStack;
  static constexpr std::u16string_view name = u"VarStack";
};

}  // namespace zavedurud
