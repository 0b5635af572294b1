/*
 * Keeps class keys as sections of an ini file, with each key's default value under the "@" entry.
 * Every call opens the file afresh, and a change is saved at once. The three queries report a
 * missing or unreadable file as an absent key or a failure, while CreateKey lets its errors reach
 * the caller.
 */
#include "addin/class_registry.h"

#include "addin/config_folder.h"
#include "addin/ini_file.h"
#include "common/error.h"

namespace addin {

namespace {

constexpr std::u16string_view kDefaultEntry = u"@";

}  // namespace

ClassRegistry::ClassRegistry() : file_(ConfigFolder() / "classes.ini") {}

ClassRegistry::ClassRegistry(std::filesystem::path file) : file_(std::move(file)) {}

bool ClassRegistry::KeyExists(std::u16string_view key) const {
  try {
    return IniFile(file_).HasSection(key);
  } catch (const common::AutomationError&) {
    return false;
  }
}

std::optional<std::u16string> ClassRegistry::DefaultValue(std::u16string_view key) const {
  try {
    return IniFile(file_).Get(key, kDefaultEntry);
  } catch (const common::AutomationError&) {
    return std::nullopt;
  }
}

bool ClassRegistry::SetDefaultValue(std::u16string_view key, std::u16string_view value) const {
  try {
    IniFile file(file_);
    // Only a key that exists is changed here; new keys come from CreateKey.
    if (!file.HasSection(key)) return false;
    file.Set(key, kDefaultEntry, value);
    file.Save();
    return true;
  } catch (const common::AutomationError&) {
    return false;
  }
}

void ClassRegistry::CreateKey(std::u16string_view key, std::u16string_view value) const {
  IniFile file(file_);
  file.Set(key, kDefaultEntry, value);
  file.Save();
}

}  // namespace addin
