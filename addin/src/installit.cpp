/*
 * Installs the add-in: adds its entry to vbaddin.ini in the configuration folder, writes class
 * registry keys for two classes, and sets the display name of the connect class, reporting
 * outcomes in message boxes.
 */
#include "addin/installit.h"

#include <string>

#include "addin/class_registry.h"
#include "addin/config_folder.h"
#include "addin/identities.h"
#include "addin/ini_file.h"
#include "addin/ui/display.h"
#include "common/error.h"
#include "common/text.h"

namespace addin {

namespace {

// Writes "0" for kConnectProgId under [Add-Ins32], keeping the file's other lines; any automation
// error turns into false.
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

// Creates four keys: the ProgID with its description, ProgID\Clsid holding the identifier text,
// CLSID\<identifier> with the description, and its ProgID subkey naming the class again.
void Register(const ClassRegistry& store, std::u16string_view progId, const common::Guid& identity,
              std::u16string_view description) {
  const std::u16string id(progId);
  const auto classId = common::fromAscii(identity.toString());
  const std::u16string key = u"CLSID\\" + classId;
  store.CreateKey(id, description);
  store.CreateKey(id + u"\\Clsid", classId);
  store.CreateKey(key, description);
  store.CreateKey(key + u"\\ProgID", progId);
}

}  // namespace

// The registry update runs whether or not the ini change succeeded, and shows its own message.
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
  Register(store, kConnectProgId, CLSID_Connect, u"Add-In-Shell");
  Register(store, kInstallitProgId, CLSID_Installit, u"Installit");
}

}  // namespace addin
