// Per-user settings by application, section and key, kept in the file
// APPLICATION.ini of the configuration folder (config_folder.h): one
// "[section]" per section, one "key=value" line per setting. Values may hold
// line breaks; they are written as \n and \r, and a backslash as \\.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace addin {

// The file of an application's settings. Raises 5 for an application name
// that cannot be a file name.
std::filesystem::path SettingsFile(std::u16string_view application);

// The stored value, or defaultValue when the file, section or key is missing
// or the file cannot be read.
std::u16string GetSetting(std::u16string_view application, std::u16string_view section,
                          std::u16string_view key, std::u16string_view defaultValue = {});

// Stores the value; raises 75 when the file cannot be written.
void SaveSetting(std::u16string_view application, std::u16string_view section,
                 std::u16string_view key, std::u16string_view value);

// Where the wizard's footer is kept, and its value ("" when none is stored).
inline constexpr std::u16string_view kSettingsApplication = u"Duzadediv";
inline constexpr std::u16string_view kUserSettingsSection = u"User Settings";
inline constexpr std::u16string_view kFooterKey = u"Footer";
std::u16string StoredFooter();

}  // namespace addin
