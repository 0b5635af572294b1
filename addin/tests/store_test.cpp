/*
 * Exercises the storage layer. It covers how the configuration folder is chosen from
 * XDG_CONFIG_HOME and HOME, and IniFile edits that keep every other line. It covers settings files
 * whose values are escaped to fit one line, and the class registry kept in classes.ini. EnvScope,
 * ConfigHome and TempFolder isolate each test from the real environment.
 */
#include <gtest/gtest.h>

#include "addin/class_registry.h"
#include "addin/config_folder.h"
#include "addin/ini_file.h"
#include "addin/settings.h"
#include "common/error.h"
#include "common/text.h"
#include "test_support.h"

namespace addin {
namespace {

using testing::ConfigHome;
using testing::EnvScope;
using testing::TempFolder;

// XDG_CONFIG_HOME is used only when set, non-empty and absolute; otherwise the folder is
// HOME/.config.
TEST(ConfigFolderTest, FollowsXdgRules) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/duzadediv6"},
      {std::nullopt, "/home/u", "/home/u/.config/duzadediv6"},
      {"", "/home/u", "/home/u/.config/duzadediv6"},
      {"relative/cfg", "/home/u", "/home/u/.config/duzadediv6"},
  };
  for (const auto& c : cases) {
    EnvScope xdg("XDG_CONFIG_HOME", c.xdg);
    EnvScope home("HOME", c.home);
    EXPECT_EQ(ConfigFolder().string(), c.expected) << c.xdg.value_or("(unset)");
  }
}

// Sections and keys match regardless of case. An existing key keeps its spelling but is rewritten
// as "x=2" without spaces. A new key follows the section's last key, before the blank line. A new
// section is appended after a blank line. CRLF endings are kept. Get returns an empty optional for
// a missing key or section.
TEST(IniFileTest, SetKeepsEveryOtherLine) {
  TempFolder folder;
  const auto file = folder.Write("vbaddin.ini",
                                 "; the environment's add-ins\r\n"
                                 "[Add-Ins32]\r\n"
                                 "Other.Connect=1\r\n"
                                 "\r\n"
                                 "[Later]\r\n"
                                 "x = 1\r\n");
  IniFile ini(file);
  ini.Set(u"add-ins32", u"Duzadediv6.Connect", u"0");
  ini.Set(u"later", u"X", u"2");
  ini.Set(u"New Section", u"k", u"v");
  ini.Save();
  EXPECT_EQ(folder.Read("vbaddin.ini"),
            "; the environment's add-ins\r\n"
            "[Add-Ins32]\r\n"
            "Other.Connect=1\r\n"
            "Duzadediv6.Connect=0\r\n"
            "\r\n"
            "[Later]\r\n"
            "x=2\r\n"
            "\r\n"
            "[New Section]\r\n"
            "k=v\r\n");
  const IniFile again(file);
  EXPECT_EQ(again.Get(u"ADD-INS32", u"duzadediv6.connect"), u"0");
  EXPECT_EQ(again.Get(u"Later", u"x"), u"2");
  EXPECT_FALSE(again.Get(u"Later", u"missing"));
  EXPECT_FALSE(again.Get(u"Missing", u"x"));
}

// A new file uses "\n" endings, and Save creates the missing parent folders. Each refused case
// raises kInvalidProcedureCall: a line break in the value, "=" or a leading ";" in the key, "]" in
// the section, or an empty key or section.
TEST(IniFileTest, SavingCreatesTheFolderAndRefusesWhatALineCannotHold) {
  TempFolder folder;
  IniFile ini(folder.path() / "deep" / "er" / "a.ini");
  EXPECT_FALSE(ini.HasSection(u"s"));
  ini.Set(u"s", u"k", u"v");
  ini.Save();
  EXPECT_EQ(folder.Read("deep/er/a.ini"), "[s]\nk=v\n");

  for (const auto& [section, key, value] : std::vector<std::array<std::u16string, 3>>{
           {u"s", u"k", u"two\nlines"}, {u"s", u"a=b", u"v"}, {u"s]", u"k", u"v"},
           {u"s", u"", u"v"}, {u"", u"k", u"v"}, {u"s", u";k", u"v"}}) {
    try {
      ini.Set(section, key, value);
      ADD_FAILURE() << "accepted key " << common::toUtf8(key);
    } catch (const common::AutomationError& error) {
      EXPECT_EQ(error.number(), common::vb::kInvalidProcedureCall);
    }
  }
}

// Saving below a plain file raises kPathFileAccess and leaves that file's contents as they were.
TEST(IniFileTest, AnUnwritableFolderRaisesAndLeavesNothingBehind) {
  TempFolder folder;
  folder.Write("blocker", "a file where the folder should be");
  IniFile ini(folder.path() / "blocker" / "a.ini");
  ini.Set(u"s", u"k", u"v");
  try {
    ini.Save();
    FAIL() << "saved below a file";
  } catch (const common::AutomationError& error) {
    EXPECT_EQ(error.number(), common::vb::kPathFileAccess);
  }
  EXPECT_EQ(folder.Read("blocker"), "a file where the folder should be");
}

// CR, LF and backslash are written as \r, \n and \\, so the value stays on one line and reads back
// unchanged. The file is named after the application.
TEST(SettingsTest, RoundTripOfValuesWithLineBreaksAndBackslashes) {
  ConfigHome config;
  EXPECT_EQ(GetSetting(u"Duzadediv", u"User Settings", u"Footer", u"none"), u"none");
  EXPECT_EQ(StoredFooter(), u"");
  const std::u16string footer = u"<hr>\r\n<p>C:\\docs \\n is not a break</p>";
  SaveSetting(u"Duzadediv", u"User Settings", u"Footer", footer);
  EXPECT_EQ(StoredFooter(), footer);
  EXPECT_EQ(config.Read("Duzadediv.ini"),
            "[User Settings]\nFooter=<hr>\\r\\n<p>C:\\\\docs \\\\n is not a break</p>\n");
}

// Spaces around the value are trimmed, and the hand-typed backslash before t reads back as typed.
TEST(SettingsTest, AValueWrittenByHandReadsAsItLooks) {
  ConfigHome config;
  config.Write("Duzadediv.ini", "[User Settings]\nFooter = <i>C:\\temp</i> \n");
  EXPECT_EQ(StoredFooter(), u"<i>C:\\temp</i>");
}

// SettingsFile throws for names that are not plain file names, while GetSetting falls back to its
// default.
TEST(SettingsTest, ApplicationNamesThatAreNoFileNamesAreRefused) {
  ConfigHome config;
  for (const auto* name : {u"", u"..", u"a/b", u"a\\b"})
    EXPECT_THROW(SettingsFile(name), common::AutomationError);
  EXPECT_EQ(GetSetting(u"../x", u"s", u"k", u"default"), u"default");
}

// SetDefaultValue returns false for a missing key and does not create it. Key lookups ignore case.
// The CLSID parent has no default value.
TEST(ClassRegistryTest, OnlyExistingKeysGetAValue) {
  ConfigHome config;
  const ClassRegistry store;
  EXPECT_EQ(store.Path(), config.Folder() / "classes.ini");
  EXPECT_FALSE(store.SetDefaultValue(u"CLSID\\{X}", u"name"));
  EXPECT_FALSE(store.KeyExists(u"CLSID\\{X}"));
  store.CreateKey(u"CLSID\\{X}", u"first");
  EXPECT_TRUE(store.KeyExists(u"clsid\\{x}"));
  EXPECT_EQ(store.DefaultValue(u"CLSID\\{X}"), u"first");
  EXPECT_TRUE(store.SetDefaultValue(u"CLSID\\{x}", u"second"));
  EXPECT_EQ(store.DefaultValue(u"CLSID\\{X}"), u"second");
  EXPECT_FALSE(store.DefaultValue(u"CLSID"));
}

}  // namespace
}  // namespace addin
