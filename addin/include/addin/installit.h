// Makes the add-in known to the environment: an entry in the environment's
// add-in list file and a friendly name in the class registration.
#pragma once

#include <string_view>

#include "common/variant.h"

namespace addin {

inline constexpr std::u16string_view kConnectProgId = u"Duzadediv6.Connect";
inline constexpr std::u16string_view kInstallitProgId = u"Duzadediv6.Installit";
inline constexpr std::u16string_view kFriendlyName = u"Rudozorod Software's Duzadediv HTML Generator";

class Installit final : public common::Object {
 public:
  // Writes "Duzadediv6.Connect=0" into section "Add-Ins32" of vbaddin.ini in
  // the configuration folder, then the friendly name of the registered
  // Connect class; each step reports its outcome in a message box.
  void Install();

 private:
  // Sets the friendly name; false when Connect is not registered or the
  // store cannot be written.
  bool UpdateRegistryName();
};

// Registers the server's classes, Connect ("Add-In-Shell") and Installit,
// in the class registration store under their programmatic identifiers and
// class identities, as a server's own registration does. Raises 75 when the
// store cannot be written.
void RegisterServer();

}  // namespace addin
