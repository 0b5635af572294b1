// The fixed identities of the add-in's type library, of its public classes
// Connect and Installit and of their default interfaces. They are reserved
// here so that registrations and clients never see them change.
#pragma once

#include "common/guid.h"

namespace addin {

inline constexpr common::Guid LIBID_Duzadediv6 = common::Guid::of("84EEE214-C4B8-437F-9245-9D66CDEB8F76");

// The add-in connection object, "Duzadediv6.Connect".
inline constexpr common::Guid CLSID_Connect = common::Guid::of("83B3044D-1ABE-4161-BFDD-74FBBE77968B");
inline constexpr common::Guid IID_Connect = common::Guid::of("644B6058-7427-4540-B371-7B60134601F6");

// The class whose Install registers the add-in.
inline constexpr common::Guid CLSID_Installit = common::Guid::of("7EDEA979-F3BD-4230-859C-F051CD83F496");
inline constexpr common::Guid IID_Installit = common::Guid::of("5050CE54-8CD6-4EDB-A5F4-4E3036B10B45");

}  // namespace addin
