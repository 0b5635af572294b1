/*
 * Exercises the add-in's connection object against a host loaded from the basics fixture project,
 * with a fake engine factory that logs every engine it makes and every run. Each fixture has its
 * own configuration folder and a temporary current directory. Connected and Disconnected drive the
 * extensibility callbacks as an external connection and a user-closed disconnection. The tests
 * follow the menu entry's lifetime, clicks with and without a project, event forwarding while
 * connected, a connection to the wrong object, and the command bar controls' Add, Item and Delete
 * rules.
 */
#include <gtest/gtest.h>

#include "addin/connect.h"
#include "addin/host.h"
#include "common/error.h"
#include "fake_engine.h"
#include "source/qm_globals.h"
#include "test_support.h"
#include "vbide/loader.h"

namespace addin {
namespace {

using testing::ConfigHome;
using testing::CurrentDirectory;
using testing::EngineLog;
using testing::Script;
using testing::Step;
using testing::TempFolder;

using Lines = std::vector<std::string>;

// A component that counts how often its type is read.
class CountingComponent final : public vbide::VBComponent {
 public:
  // Mutable so the const Type() override can still count each read.
  mutable int typeReads = 0;
  std::u16string Name() const override { return u"frmCounting"; }
  // The comma operator counts the read before the fixed type value is returned.
  std::int32_t Type() const override { return ++typeReads, 5; }
  std::int16_t FileCount() const override { return 0; }
  std::u16string FileNames(std::int16_t) const override { return u""; }
  std::shared_ptr<vbide::Collection<vbide::Property>> Properties() const override { return nullptr; }
  std::shared_ptr<vbide::CodeModule> CodeModule() const override { return nullptr; }
  std::shared_ptr<vbide::Designer> Designer() const override { return nullptr; }
};

// Members are built in declaration order, so work exists before cwd moves into it. They are
// destroyed in reverse, so the old directory comes back before the folder goes.
class ConnectTest : public ::testing::Test {
 protected:
  ConfigHome config;
  TempFolder work;
  CurrentDirectory cwd{work.path()};
  EngineLog engines;
  // Built after config, so anything the host reads or writes under XDG_CONFIG_HOME stays in the
  // private folder.
  std::shared_ptr<Host> host =
      std::make_shared<Host>(vbide::LoadEnvironment(VBIDE_FIXTURES "/basics/Basics.vbp"));
  // Every engine the connection creates writes its runs into engines, which the tests inspect.
  std::shared_ptr<Connect> connect = std::make_shared<Connect>(testing::FakeEngines(engines));
  // Kept empty and passed to both extensibility callbacks.
  std::vector<common::Variant> custom;

  void Connected() { connect->IDTExtensibility_OnConnection(host, ext_cm_External, nullptr, custom); }
  void Disconnected() { connect->IDTExtensibility_OnDisconnection(ext_dm_UserClosed, custom); }
  // Menu items are indexed from 1 through Count inclusive; each caption match adds one through the
  // bool-to-int conversion.
  int Entries() const {
    int count = 0;
    const auto menu = host->AddInsMenu();
    for (std::int32_t i = 1; i <= menu->Count(); ++i) count += menu->Item(i)->Caption() == u"&Duzadediv";
    return count;
  }
};

// Connecting and disconnecting twice checks that entries never pile up: there is one entry after
// each connection and none after each disconnection.
TEST_F(ConnectTest, EachConnectionAddsOneTemporaryEntryThatDisconnectionRemoves) {
  EXPECT_EQ(Entries(), 0);
  Connected();
  EXPECT_EQ(Entries(), 1);
  const auto entry = host->AddInsMenu()->Item(u"&Duzadediv");
  EXPECT_EQ(entry, connect->MenuItem());
  EXPECT_EQ(entry->Type(), msoControlButton);
  EXPECT_TRUE(entry->Temporary());
  EXPECT_EQ(connect->VBInstance(), host);
  EXPECT_TRUE(duzadediv6::IsCompiled(duzadediv6::Rx::ShortDescRx));

  Disconnected();
  EXPECT_EQ(Entries(), 0);
  EXPECT_TRUE(entry->Deleted());
  EXPECT_EQ(connect->VBInstance(), nullptr);
  EXPECT_EQ(connect->MenuItem(), nullptr);
  // Disconnection is expected to drop ShortDescRx while EscapedAtRx stays compiled.
  EXPECT_FALSE(duzadediv6::IsCompiled(duzadediv6::Rx::ShortDescRx));
  EXPECT_TRUE(duzadediv6::IsCompiled(duzadediv6::Rx::EscapedAtRx));

  Connected();
  EXPECT_EQ(Entries(), 1);
  EXPECT_EQ(host->AddInsMenu()->Count(), 2);  // the environment's own entry and ours
  Disconnected();
}

// A default-constructed host has no active project, and the single "ok" answers the critical
// message box.
TEST_F(ConnectTest, ClickingWithoutAProjectShowsTheMessageAndNoWizard) {
  host = std::make_shared<Host>();
  Connected();
  Script script({"ok"});
  EXPECT_TRUE(host->ClickAddInsEntry(u"&Duzadediv"));
  EXPECT_EQ(script.Lines("message"), Lines{"message \"Add in error\" \"No project selected\" critical"});
  EXPECT_EQ(connect->Wizard(), nullptr);
  Disconnected();
}

// Each time the wizard is shown, look records whether CurrentProject is the active project.
// Outside those moments CurrentProject must be null, and the engine runs exactly once, against the
// active project.
TEST_F(ConnectTest, TheWizardIsKeptBetweenClicksAndTheProjectOnlyWhileItIsShown) {
  Connected();
  const auto active = host->ActiveVBProject();
  ASSERT_NE(active, nullptr);
  std::vector<bool> projectWhileShown;
  const auto look = [&] { projectWhileShown.push_back(connect->CurrentProject() == active); };
  Script script({Step(look), "escape", Step(look), "key n", "key n", "key n", "key f"});

  host->ClickAddInsEntry(u"&Duzadediv");
  const auto* wizard = connect->Wizard();
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(connect->CurrentProject(), nullptr);
  host->ClickAddInsEntry(u"&Duzadediv");
  // The second click reuses the first wizard object rather than building a new one.
  EXPECT_EQ(connect->Wizard(), wizard);
  EXPECT_EQ(connect->CurrentProject(), nullptr);

  EXPECT_EQ(projectWhileShown, (std::vector<bool>{true, true}));
  ASSERT_EQ(engines.runs.size(), 1u);
  EXPECT_EQ(engines.runs[0].project, active);
  Disconnected();
}

// Each of the two component events reads the type once, giving 2. ProjectActivated passes no
// component. After disconnection, a further component event leaves the count at 2.
TEST_F(ConnectTest, ComponentAndProjectEventsReachTheAddInOnlyWhileConnected) {
  CountingComponent component;
  const auto project = host->ActiveVBProject();
  Connected();
  host->Events()->ComponentActivated(project, component);
  host->Events()->ComponentSelected(project, component);
  host->Events()->ProjectActivated(*project);
  EXPECT_EQ(component.typeReads, 2);
  Disconnected();
  host->Events()->ComponentActivated(project, component);
  EXPECT_EQ(component.typeReads, 2);
}

// A bare CommandBars object is no environment, so the connection raises kObjectNotSet and adds no
// menu entry.
TEST_F(ConnectTest, AnObjectThatIsNoEnvironmentFailsTheConnection) {
  try {
    connect->IDTExtensibility_OnConnection(std::make_shared<CommandBars>(), ext_cm_External,
                                           nullptr, custom);
    FAIL() << "connected to command bars";
  } catch (const common::AutomationError& error) {
    EXPECT_EQ(error.number(), common::vb::kObjectNotSet);
  }
  EXPECT_EQ(Entries(), 0);
  // A disconnection after the failure has nothing to remove.
  Disconnected();
}

// Add with no arguments makes a permanent button. Before=1 puts the popup first. Item matches
// captions regardless of case ("&MENU" finds "&Menu"). A button has no Controls. Type 4 and Before
// 4 with two controls are refused, as is an unknown caption, and a control cannot be deleted
// twice.
TEST(CommandBarsTest, ControlsAddFollowsItsNamedArguments) {
  CommandBar bar(u"Menu Bar");
  const auto controls = bar.Controls();
  const auto first = controls->Add();
  first->Caption(u"first");
  EXPECT_EQ(first->Type(), msoControlButton);
  EXPECT_FALSE(first->Temporary());
  const auto popup = controls->Add({.Type = msoControlPopup, .Before = 1});
  popup->Caption(u"&Menu");
  EXPECT_EQ(controls->Item(1), popup);
  EXPECT_EQ(controls->Item(u"&MENU"), popup);
  EXPECT_EQ(popup->Controls()->Count(), 0);
  EXPECT_THROW(first->Controls(), common::AutomationError);
  EXPECT_THROW(controls->Add({.Type = 4}), common::AutomationError);
  EXPECT_THROW(controls->Add({.Before = 4}), common::AutomationError);
  EXPECT_THROW(controls->Item(u"missing"), common::AutomationError);
  first->Delete();
  EXPECT_EQ(controls->Count(), 1);
  EXPECT_THROW(first->Delete(), common::AutomationError);
}

}  // namespace
}  // namespace addin
