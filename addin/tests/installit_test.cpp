/*
 * Exercises Installit's install against a private configuration folder. Each install lists the
 * connect class in vbaddin.ini under [Add-Ins32] and writes a descriptive name into the registered
 * class's key in classes.ini. Each of the two steps reports in a message box, which the script
 * answers with "ok". The constants below are the exact lines the script display writes for those
 * boxes.
 */
#include <gtest/gtest.h>

#include "addin/class_registry.h"
#include "addin/installit.h"
#include "test_support.h"

namespace addin {
namespace {

using testing::ConfigHome;
using testing::EnvScope;
using testing::Script;
using testing::TempFolder;

using Lines = std::vector<std::string>;

// Success and failure lines for the list step, then for the naming step.
const std::string kListed = "message \"Duzadediv6\" \"Reference placed in vbaddin.ini\"";
const std::string kNotListed = "message \"Duzadediv6\" \"Error adding add-in to vbaddin.ini\"";
const std::string kNamed = "message \"Duzadediv6\" \"Registry Name Updated\"";
const std::string kNotNamed = "message \"Duzadediv6\" \"Registry Update Failed\"";
// Section header of the class key whose default value receives the descriptive name.
const std::string kConnectKey = "[CLSID\\{83B3044D-1ABE-4161-BFDD-74FBBE77968B}]";

// RegisterServer first creates the class entry. Two installs give four messages and leave both
// files byte-identical. The existing add-in line is kept, and ours is appended with value 0.
TEST(InstallitTest, InstallTwiceRewritesTheSameValues) {
  ConfigHome config;
  config.Write("vbaddin.ini", "[Add-Ins32]\nOther.Connect=1\n");
  RegisterServer();
  EXPECT_EQ(ClassRegistry().DefaultValue(u"Duzadediv6.Connect"), u"Add-In-Shell");
  Script script({"ok", "ok", "ok", "ok"});
  Installit().Install();
  const auto list = config.Read("vbaddin.ini");
  const auto classes = config.Read("classes.ini");
  Installit().Install();
  EXPECT_EQ(script.Lines("message"), (Lines{kListed, kNamed, kListed, kNamed}));
  EXPECT_EQ(config.Read("vbaddin.ini"), list);
  EXPECT_EQ(config.Read("classes.ini"), classes);
  EXPECT_EQ(list, "[Add-Ins32]\nOther.Connect=1\nDuzadediv6.Connect=0\n");
  EXPECT_NE(classes.find(kConnectKey + "\n@=Rudozorod Software's Duzadediv HTML Generator\n"),
            std::string::npos);
}

TEST(InstallitTest, WithoutARegisteredClassOnlyTheListIsWritten) {
  ConfigHome config;
  // An empty identity names no class: the root of all classes keeps its value.
  config.Write("classes.ini", "[Duzadediv6.Connect\\Clsid]\n@=\n[CLSID]\n@=root\n");
  Script script({"ok", "ok"});
  Installit().Install();
  EXPECT_EQ(script.Lines("message"), (Lines{kListed, kNotNamed}));
  EXPECT_EQ(config.Read("classes.ini"), "[Duzadediv6.Connect\\Clsid]\n@=\n[CLSID]\n@=root\n");
  EXPECT_EQ(config.Read("vbaddin.ini"), "[Add-Ins32]\nDuzadediv6.Connect=0\n");
}

// XDG_CONFIG_HOME points at a plain file, so no configuration folder can be made and both steps
// report failure.
TEST(InstallitTest, AConfigurationFolderThatCannotBeWrittenFailsBothSteps) {
  TempFolder folder;
  folder.Write("not-a-folder", "x");
  EnvScope xdg("XDG_CONFIG_HOME", (folder.path() / "not-a-folder").string());
  Script script({"ok", "ok"});
  Installit().Install();
  EXPECT_EQ(script.Lines("message"), (Lines{kNotListed, kNotNamed}));
}

}  // namespace
}  // namespace addin
