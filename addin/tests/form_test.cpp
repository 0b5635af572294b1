/*
 * Exercises the form toolkit through SampleForm: option buttons grouped by their frame, focus
 * moves with lost-focus events, access keys that depend on enabled and visible state, unloading
 * from inside a click handler, and the directory and drive list helpers. Each test builds its own
 * form and loads it before acting. Press, Type and PressAccessKey return false when the target
 * control cannot be used, as the disabled OK button shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "addin/ui/control.h"
#include "common/error.h"
#include "sample_form.h"
#include "test_support.h"

namespace addin {
namespace {

using testing::SampleForm;
using testing::TempFolder;

using Log = std::vector<std::string>;

// Alpha and beta share the frame group, so pressing beta clears alpha. The log shows each value as
// 1 at the moment of its click.
TEST(FormTest, OptionButtonsOfOneContainerExcludeEachOther) {
  SampleForm form;
  form.Load();
  EXPECT_TRUE(form.Press(*form.alpha));
  EXPECT_TRUE(form.Press(*form.beta));
  EXPECT_FALSE(form.alpha->Value());
  EXPECT_TRUE(form.beta->Value());
  EXPECT_EQ(form.log, (Log{"alpha 1", "beta 1"}));
}

// Type leaves the focus on txtName, so pressing OK first raises its lost-focus handler and then
// OK's click.
TEST(FormTest, PressingMovesTheFocusSoTheTextBoxHearsItLeaveFirst) {
  SampleForm form;
  form.Load();
  EXPECT_TRUE(form.Type(*form.name, u"typed"));
  EXPECT_EQ(form.ActiveControl(), form.name);
  EXPECT_TRUE(form.Press(*form.ok));
  EXPECT_EQ(form.ActiveControl(), form.ok);
  EXPECT_EQ(form.log, (Log{"lost focus", "ok"}));
}

// The status label has no caption, so its access key is 0. 'Q' matches the lowercase q. Once OK is
// disabled it no longer counts as the default button. Hiding the frame makes its option buttons
// unusable, so 'a' reaches nothing.
TEST(FormTest, AccessKeysPressButtonsThatCanBeReached) {
  SampleForm form;
  form.Load();
  EXPECT_EQ(form.quit->AccessKey(), u'q');  // "&&" is a plain ampersand
  EXPECT_EQ(form.status->AccessKey(), 0);
  EXPECT_TRUE(form.PressAccessKey(u'Q'));
  EXPECT_TRUE(form.PressAccessKey(u'b'));
  form.ok->Enabled(false);
  EXPECT_FALSE(form.PressAccessKey(u'o'));
  EXPECT_FALSE(form.Press(*form.ok));
  form.group->Visible(false);
  EXPECT_FALSE(form.alpha->Usable());
  EXPECT_FALSE(form.PressAccessKey(u'a'));
  EXPECT_EQ(form.log, (Log{"quit", "beta 1"}));
  EXPECT_EQ(form.DefaultButton(), nullptr);
  EXPECT_EQ(form.CancelButton(), form.cancel);
}

// Focus moves to quit, the control added right after OK.
TEST(FormTest, FocusPassesOnWhenTheFocusedControlIsDisabled) {
  SampleForm form;
  form.Load();
  form.SetFocus(*form.ok);
  form.ok->Enabled(false);
  form.EnsureFocus();
  EXPECT_EQ(form.ActiveControl(), form.quit);
}

// After Unload the handler still builds its log line from ok's name: "cmdOk" has 5 characters,
// hence five x's. Reloading runs Build again, so txtName returns to its design-time text.
TEST(FormTest, UnloadFromAHandlerIsSafeAndTheNextLoadStartsAfresh) {
  SampleForm form;
  form.unloadOnOk = true;
  form.Load();
  form.name->Text(u"changed");
  EXPECT_TRUE(form.Press(*form.ok));
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.Controls().size(), 0u);
  EXPECT_EQ(form.log.back(), "still running after unload: xxxxx");
  form.Load();
  EXPECT_EQ(form.loads, 2);
  EXPECT_EQ(form.name->Text(), u"design time");
}

// Only folders are listed, after "..", in the order A then b; loose.txt is left out. The change
// count of 3 comes from the first Path, Open(1) and Open(0). The "/./A/.." path normalises to the
// folder already shown and adds no change. A file path or a missing path throws and keeps the
// current path. The root has no "..".
TEST(DirListBoxTest, ListsSubdirectoriesAndWalksUpAndDown) {
  TempFolder folder;
  folder.Write("b/file.txt", "x");
  folder.Write("A/inner/file.txt", "x");
  folder.Write("loose.txt", "x");
  SampleForm form;
  ui::DirListBox list(form, u"Dir1", nullptr);
  int changes = 0;
  list.OnChange([&] { ++changes; });
  list.Path(folder.path().u16string());
  EXPECT_EQ(list.Items(), (std::vector<std::u16string>{u"..", u"A", u"b"}));
  list.Open(1);
  EXPECT_EQ(list.Path(), (folder.path() / "A").u16string());
  EXPECT_EQ(list.Items(), (std::vector<std::u16string>{u"..", u"inner"}));
  list.Open(0);
  list.Path(folder.path().u16string() + u"/./A/..");
  EXPECT_EQ(list.Path(), folder.path().u16string());
  EXPECT_EQ(changes, 3);
  EXPECT_THROW(list.Path(folder.path().u16string() + u"/loose.txt"), common::AutomationError);
  EXPECT_THROW(list.Path(folder.path().u16string() + u"/missing"), common::AutomationError);
  EXPECT_EQ(list.Path(), folder.path().u16string());
  list.Path(u"/");
  EXPECT_NE(list.Items().front(), u"..");
}

// DriveOf picks the longest mount point that covers whole path components, so "/mnt/database"
// belongs to "/mnt" and not to "/mnt/data".
TEST(DriveListBoxTest, TheRootIsAlwaysADriveAndPathsBelongToTheLongestMountPoint) {
  const auto drives = ui::MountPoints();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), u"/");
  const std::vector<std::u16string> table = {u"/", u"/mnt", u"/mnt/data"};
  EXPECT_EQ(ui::DriveOf(u"/home/x", table), u"/");
  EXPECT_EQ(ui::DriveOf(u"/mnt/data/x", table), u"/mnt/data");
  EXPECT_EQ(ui::DriveOf(u"/mnt/database", table), u"/mnt");
  EXPECT_EQ(ui::DriveOf(u"/mnt", table), u"/mnt");
}

}  // namespace
}  // namespace addin
