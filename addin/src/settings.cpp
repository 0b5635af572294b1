/*
 * Stores application settings as one ini file per application in the configuration folder,
 * addressed by section and key. Values pass through Escape before saving and Unescape after
 * reading, so a value with line breaks fits on one ini line and reads back unchanged.
 */
#include "addin/settings.h"

#include "addin/config_folder.h"
#include "addin/ini_file.h"
#include "common/error.h"
#include "path_text.h"

namespace addin {

namespace {

// "C:\temp", a line break and "x" become "C:\\temp\nx".
std::u16string Escape(std::u16string_view value) {
  std::u16string out;
  for (const auto c : value) {
    if (c == u'\\')
      out += u"\\\\";
    else if (c == u'\n')
      out += u"\\n";
    else if (c == u'\r')
      out += u"\\r";
    else
      out += c;
  }
  return out;
}

// A backslash before anything but \, n and r stays, so that a value written
// by hand ("C:\temp") reads as it looks.
std::u16string Unescape(std::u16string_view value) {
  std::u16string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == u'\\' && i + 1 < value.size()) {
      const auto next = value[i + 1];
      if (next == u'\\' || next == u'n' || next == u'r') {
        out += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\\';
        ++i;
        continue;
      }
    }
    out += value[i];
  }
  return out;
}

}  // namespace

// Names that are empty, "." or "..", or hold a slash, backslash or NUL are refused, so the file
// stays directly in the configuration folder; "Footer" maps to Footer.ini there.
std::filesystem::path SettingsFile(std::u16string_view application) {
  if (application.empty() || application == u"." || application == u".." ||
      application.find_first_of(u"/\\") != std::u16string_view::npos ||
      application.find(u'\0') != std::u16string_view::npos)
    common::raise(common::vb::kInvalidProcedureCall, u"Duzadediv6",
                  u"not an application name for settings: \"" + std::u16string(application) +
                      u"\"");
  return ConfigFolder() / ToPath(std::u16string(application) + u".ini");
}

std::u16string GetSetting(std::u16string_view application, std::u16string_view section,
                          std::u16string_view key, std::u16string_view defaultValue) {
  try {
    const IniFile file(SettingsFile(application));
    // A missing file, section or key falls through to defaultValue.
    if (const auto value = file.Get(section, key)) return Unescape(*value);
  } catch (const common::AutomationError&) {
    // An unreadable store reads as an empty one, as a missing registry key does.
  }
  return std::u16string(defaultValue);
}

void SaveSetting(std::u16string_view application, std::u16string_view section,
                 std::u16string_view key, std::u16string_view value) {
  // The file is read first so that its other entries survive the rewrite; reading or saving errors
  // reach the caller.
  IniFile file(SettingsFile(application));
  file.Set(section, key, Escape(value));
  file.Save();
}

std::u16string StoredFooter() {
  return GetSetting(kSettingsApplication, kUserSettingsSection, kFooterKey);
}

}  // namespace addin
