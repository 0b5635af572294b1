#include "addin/installit.h"

#include <string>

#include "addin/class_registry.h"
#include "addin/config_folder.h"
#include "addin/ini_file.h"
#include "addin/ui/display.h"
#include "class_identities.h"
#include "common/error.h"

namespace addin {

namespace {

bool WriteAddInList() {
  try {
    IniFile list(ConfigFolder() / "vbaddin.ini");
    list.Set(u"Add-Ins32", kConnectProgId, u"0");
    list.Save();
    return true;
  } catch (const common::AutomationError&) {
    return false;
  }
}

void Register(const ClassRegistry& store, std::u16string_view progId, std::u16string_view classId,
              std::u16string_view description) {
  const std::u16string id(progId);
  const std::u16string key = u"CLSID\\" + std::u16string(classId);
  store.CreateKey(id, description);
  store.CreateKey(id + u"\\Clsid", classId);
  store.CreateKey(key, description);
  store.CreateKey(key + u"\\ProgID", progId);
}

}  // namespace

void Installit::Install() {
  ui::MessageBox(WriteAddInList() ? u"Reference placed in vbaddin.ini"
                                  : u"Error adding add-in to vbaddin.ini");
  UpdateRegistryName();
}

bool Installit::UpdateRegistryName() {
  bool updated = false;
  try {
    const ClassRegistry store;
    const auto classId = store.DefaultValue(std::u16string(kConnectProgId) + u"\\Clsid");
    // Without a registered identity there is nothing to name: the key
    // "CLSID\" alone is the root of every class and must stay as it is.
    if (classId && !classId->empty())
      updated = store.SetDefaultValue(u"CLSID\\" + *classId, kFriendlyName);
  } catch (const common::AutomationError&) {
    updated = false;
  }
  ui::MessageBox(updated ? u"Registry Name Updated" : u"Registry Update Failed");
  return updated;
}

void RegisterServer() {
  const ClassRegistry store;
  Register(store, kConnectProgId, kConnectClassId, u"Add-In-Shell");
  Register(store, kInstallitProgId, kInstallitClassId, u"Installit");
}

}  // namespace addin
