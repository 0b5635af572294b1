// The fixed identities of the library's type library, of its public classes
// and of their default interfaces. Clients create objects by class identity
// and ask for an interface by its identity (duvidiv/objects.h).
#pragma once

#include <string_view>

#include "common/guid.h"

namespace duvidiv {

inline constexpr common::Guid LIBID_Duvidiv = common::Guid::of("1A5BF53A-E365-4033-A930-C36E028455EC");

inline constexpr common::Guid CLSID_rxRegex = common::Guid::of("DA33488D-060B-44E3-B2C6-765CF688A8C1");
inline constexpr common::Guid IID_rxRegex = common::Guid::of("7C3167D7-A451-458E-8CA8-1948284393DA");

inline constexpr common::Guid CLSID_rxScanner = common::Guid::of("6004DF04-50C5-4029-9E04-194AB9645961");
inline constexpr common::Guid IID_rxScanner = common::Guid::of("DC232EF4-638E-4AC6-B8D1-62226F66E895");

inline constexpr common::Guid CLSID_rxBitSet = common::Guid::of("4951BC01-ADF2-4DE8-A872-40B0CC128488");
inline constexpr common::Guid IID_rxBitSet = common::Guid::of("AC9D108E-076B-4537-B5EE-F41D4073FBBB");

// One public class: its identity, that of its default interface, its name.
struct ClassIdentity {
  common::Guid clsid;
  common::Guid iid;
  std::u16string_view name;
};

// Every public class of the library; all of them are creatable.
inline constexpr ClassIdentity kClasses[] = {
    {CLSID_rxRegex, IID_rxRegex, u"rxRegex"},
    {CLSID_rxScanner, IID_rxScanner, u"rxScanner"},
    {CLSID_rxBitSet, IID_rxBitSet, u"rxBitSet"},
};

class rxRegex;
class rxScanner;
class rxBitSet;

// The identity of the interface I: InterfaceId<rxRegex>::value is IID_rxRegex.
template <class I>
struct InterfaceId;
template <>
struct InterfaceId<rxRegex> {
  static constexpr common::Guid value = IID_rxRegex;
  static constexpr std::u16string_view name = u"rxRegex";
};
template <>
struct InterfaceId<rxScanner> {
  static constexpr common::Guid value = IID_rxScanner;
  static constexpr std::u16string_view name = u"rxScanner";
};
template <>
struct InterfaceId<rxBitSet> {
  static constexpr common::Guid value = IID_rxBitSet;
  static constexpr std::u16string_view name = u"rxBitSet";
};

}  // namespace duvidiv
