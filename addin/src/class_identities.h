// The class identities under which Connect and Installit are registered.
#pragma once

#include <string_view>

namespace addin {

inline constexpr std::u16string_view kConnectClassId = u"{83B3044D-1ABE-4161-BFDD-74FBBE77968B}";
inline constexpr std::u16string_view kInstallitClassId = u"{7EDEA979-F3BD-4230-859C-F051CD83F496}";

}  // namespace addin
