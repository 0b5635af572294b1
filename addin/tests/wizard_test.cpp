/*
 * Drives the fmHTML wizard with scripted input (keys, clicks, typed text and answers to messages)
 * and checks three things: the form snapshots the script records, the wizard's getters, and what
 * the fake engines logged. Each test gets its own config home and a temporary work folder that is
 * the current directory. Snapshots splits the script output into one list of lines per time a form
 * was shown. LineOf and PageOf then pick a control's line or the visible page out of one snapshot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "addin/fm_html.h"
#include "addin/settings.h"
#include "common/text.h"
#include "fake_engine.h"
#include "test_support.h"
#include "ui/script_text.h"

namespace addin {
namespace {

using testing::ConfigHome;
using testing::CurrentDirectory;
using testing::EngineEvent;
using testing::EngineLog;
using testing::Script;
using testing::TempFolder;

using Lines = std::vector<std::string>;

// The whole message line Next writes each time it refuses the folder; tests compare script message
// lines against it verbatim.
const std::string kFolderMessage =
    "message \"Invalid or missing data\" \"The directory specified is invalid or does not exist.\" "
    "critical";

// Quotes UTF-8 text the way the script prints captions, going through UTF-16 as the wizard's own
// strings do, so expected lines built from paths match exactly.
std::string Quoted(const std::string& text) { return ui::Quote(common::fromUtf8(text)); }

// The snapshots of a form in the script's output, each without its "form" line.
std::vector<Lines> Snapshots(const Script& script, const std::string& form) {
  std::vector<Lines> snapshots;
  bool inside = false;
  for (const auto& line : script.Output()) {
    // A line starting "form <name> " opens a new snapshot; the trailing space keeps a longer form
    // name with the same prefix from matching.
    if (line.rfind("form " + form + " ", 0) == 0) {
      snapshots.emplace_back();
      inside = true;
    } else if (line == "ready") {
      inside = false;
    } else if (inside) {
      snapshots.back().push_back(line);
    }
  }
  return snapshots;
}

// The line of a control in a snapshot, "" when it is not shown.
std::string LineOf(const Lines& snapshot, const std::string& kind, const std::string& name) {
  for (const auto& line : snapshot)
    if (line.rfind(kind + " " + name + " ", 0) == 0 || line == kind + " " + name) return line;
  return "";
}

// The page a snapshot shows.
int PageOf(const Lines& snapshot) {
  // Pages run from 0 to 3; the first frWizard(n) frame found gives the page, and -1 means no
  // wizard frame was in the snapshot.
  for (int page = 0; page < 4; ++page)
    if (!LineOf(snapshot, "frame", "frWizard(" + std::to_string(page) + ")").empty()) return page;
  return -1;
}

// Members are built in declaration order. cwd needs work to exist already, and wizard is built
// last so its fake engines write into engines.
class WizardTest : public ::testing::Test {
 protected:
  ConfigHome config;
  TempFolder work;
  CurrentDirectory cwd{work.path()};
  EngineLog engines;
  fmHTML wizard{[] { return nullptr; }, testing::FakeEngines(engines)};

  // With no name, gives the work folder itself; otherwise gives a path inside it, both as UTF-8
  // strings for building expected lines.
  std::string Work(const std::string& name = "") const {
    return name.empty() ? work.str() : (work.path() / name).string();
  }
};

// Escape on the first page closes the wizard without a run. The only snapshot shows the User style
// selected with focus on the first option, Previous and Finish disabled, and WizardResult stays
// false.
TEST_F(WizardTest, OpensOnTheStylePageWithUserSelected) {
  Script script({"escape"});
  wizard.ShowModal();
  EXPECT_EQ(script.Output(), (Lines{
      "form fmHTML \"Duzadediv HTML Documentation Generator\"",
      "frame frWizard(0) \"\"",
      "label lblDocStyle \"Please select the documentation style you would like to produce.\"",
      "option optStyle(0) \"Developer, (document everything)\" off focus",
      "option optStyle(1) \"User, (document only public information)\" on",
      "button cmdPrev \"&Previous\" disabled",
      "button cmdNext \"&Next\"",
      "button cmdFinish \"&Finish\" disabled",
      "button cmdCancel \"&Cancel\"",
      "image imgQuit",
      "ready",
      "closed fmHTML",
  }));
  EXPECT_EQ(wizard.PublishType(), u"User");
  EXPECT_FALSE(wizard.WizardResult());
}

TEST_F(WizardTest, EveryPageShowsItsControlsAndTheButtonsThatApply) {
  // The stored footer must show up in the footer text box on page 2, proving the wizard reads this
  // setting when it opens.
  SaveSetting(u"Duzadediv", u"User Settings", u"Footer", u"<hr>stored footer");
  Script script({"key n", "key n", "key n", "key p", "escape"});
  wizard.ShowModal();
  const auto snapshots = Snapshots(script, "fmHTML");
  // One snapshot for the first showing and one after each of the four keys; escape closes the form
  // without adding another.
  ASSERT_EQ(snapshots.size(), 5u);
  struct Page {
    int page;
    Lines shown;  // lines of the page's own controls
    bool previous, next, finish;
  };
  // Pages 0, 1, 2 and 3 in turn, then page 2 again after "key p". The last row checks only the
  // buttons, so it lists no lines.
  const Page pages[] = {
      {0, {"option optStyle(1) \"User, (document only public information)\" on"}, false, true, false},
      {1, {"label lblAltDir \"Enter or select the path where you would like your HTML documentation to be written.\"",
           "text txtAltDir " + Quoted(Work()) + " focus", "button cmdAltDir \"Select\""}, true, true, false},
      {2, {"label Label3 \"Text/HTML below is placed at the end of each page:\"",
           "text txtFooter \"<hr>stored footer\" focus"}, true, true, false},
      {3, {"label Label1 \"Please press 'Finish' to generate your HTML documentation.\"",
           "label Label2 \"Progress:\"", "label lblMajor \"\"", "label lblMinor \"\"",
           "label lblState \"\""}, true, false, true},
      {2, {}, true, true, false},
  };
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    const auto& snapshot = snapshots[i];
    const auto& page = pages[i];
    EXPECT_EQ(PageOf(snapshot), page.page) << "snapshot " << i;
    for (const auto& line : page.shown)
      EXPECT_NE(std::find(snapshot.begin(), snapshot.end(), line), snapshot.end()) << line;
    // A button whose line is missing gives "" from LineOf, contains no " disabled", and so counts
    // as enabled.
    const auto disabled = [&](const std::string& name) {
      return LineOf(snapshot, "button", name).find(" disabled") != std::string::npos;
    };
    EXPECT_EQ(!disabled("cmdPrev"), page.previous) << "snapshot " << i;
    EXPECT_EQ(!disabled("cmdNext"), page.next) << "snapshot " << i;
    EXPECT_EQ(!disabled("cmdFinish"), page.finish) << "snapshot " << i;
  }
}

// Names are relative to the current directory, which is the work folder. So "missing" does not
// exist, and "file.txt" exists but is not a folder. Blank, spaces-only, missing and file entries
// each raise the message and stay on page 1. Only "  sub  " passes and reaches page 2, which makes
// four messages in all.
TEST_F(WizardTest, NextRefusesAFolderThatIsBlankMissingOrNoDirectory) {
  work.Write("sub/keep.txt", "x");
  work.Write("file.txt", "x");
  Script script({"click cmdNext",
                 "type txtAltDir \"\"", "click cmdNext", "ok",
                 "type txtAltDir \"   \"", "click cmdNext", "ok",
                 "type txtAltDir \"missing\"", "click cmdNext", "ok",
                 "type txtAltDir \"file.txt\"", "click cmdNext", "ok",
                 "type txtAltDir \"  sub  \"", "click cmdNext", "escape"});
  wizard.ShowModal();
  EXPECT_EQ(script.Lines("message"), Lines(4, kFolderMessage));
  const auto snapshots = Snapshots(script, "fmHTML");
  std::vector<int> pages;
  for (const auto& snapshot : snapshots) pages.push_back(PageOf(snapshot));
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
  // Leaving the text box trimmed the folder before Next checked it.
  EXPECT_EQ(wizard.PublishPath(), u"sub");
}

TEST_F(WizardTest, PreviousKeepsTheFolderAndNextChecksItAgain) {
  work.Write("out/keep.txt", "x");
  const auto out = work.path() / "out";
  // The function steps run between script steps, removing and then recreating "out". The same text
  // box value therefore fails Next once and then passes it.
  Script script({"click cmdNext", "type txtAltDir out", "click cmdNext", "click cmdPrev",
                 std::function<void()>([&] { std::filesystem::remove_all(out); }),
                 "click cmdNext", "ok",
                 std::function<void()>([&] { std::filesystem::create_directory(out); }),
                 "click cmdNext", "escape"});
  wizard.ShowModal();
  const auto snapshots = Snapshots(script, "fmHTML");
  ASSERT_EQ(snapshots.size(), 7u);
  EXPECT_EQ(PageOf(snapshots[4]), 1);
  EXPECT_EQ(LineOf(snapshots[4], "text", "txtAltDir"), "text txtAltDir \"out\" focus");
  EXPECT_EQ(script.Lines("message"), Lines{kFolderMessage});
  EXPECT_EQ(PageOf(snapshots[5]), 1);
  EXPECT_EQ(PageOf(snapshots[6]), 2);
}

// After Previous back to the style page and Next again, the folder is the current directory again;
// the typed "elsewhere" is not kept.
TEST_F(WizardTest, ComingBackFromTheStylePageResetsTheFolderToTheCurrentDirectory) {
  work.Write("elsewhere/keep.txt", "x");
  Script script({"click cmdNext", "type txtAltDir elsewhere", "click cmdNext", "click cmdPrev",
                 "click cmdPrev", "click cmdNext", "escape"});
  wizard.ShowModal();
  EXPECT_EQ(wizard.CurrentPage(), 1);
  EXPECT_EQ(wizard.PublishPath(), common::fromUtf8(Work()));
}

// The picker is opened twice. The first time it is dismissed with escape after picking, and the
// text box keeps "kept". The second time cmdOk confirms the pick, and PublishPath becomes the full
// path of "picked".
TEST_F(WizardTest, TheFolderPickerSetsTheFolderOnlyOnOk) {
  work.Write("kept/keep.txt", "x");
  work.Write("picked/keep.txt", "x");
  Script script({"click cmdNext", "type txtAltDir kept", "click cmdAltDir", "open Dir1 picked",
                 "escape", "click cmdAltDir", "open Dir1 picked", "click cmdOk", "escape"});
  wizard.ShowModal();
  const auto pickers = Snapshots(script, "fmFolder");
  ASSERT_EQ(pickers.size(), 4u);
  const auto& first = pickers[0];
  EXPECT_EQ(first[0], "frame frFolder \"Folder Selection:\"");
  EXPECT_EQ(LineOf(first, "dirs", "Dir1"), "dirs Dir1 " + Quoted(Work()));
  // The picker's folder entries are the lines between the Dir1 line and the frSelect frame: ".."
  // first, then the subfolders in name order.
  const auto items = std::vector<std::string>(std::find(first.begin(), first.end(), LineOf(first, "dirs", "Dir1")) + 1,
                                              std::find(first.begin(), first.end(), "frame frSelect \"Folder:\""));
  EXPECT_EQ(items, (Lines{"item \"..\"", "item \"kept\"", "item \"picked\""}));
  EXPECT_EQ(LineOf(first, "label", "lblFolder"), "label lblFolder " + Quoted(Work()));
  EXPECT_EQ(LineOf(pickers[1], "label", "lblFolder"), "label lblFolder " + Quoted(Work("picked")));
  EXPECT_EQ(script.Lines("form fmFolder").front(), "form fmFolder \"Select Document Folder\"");
  const auto wizards = Snapshots(script, "fmHTML");
  EXPECT_EQ(LineOf(wizards[3], "text", "txtAltDir"), "text txtAltDir \"kept\"");
  // The confirmed pick is stored as the full path, unlike the relative name typed earlier.
  EXPECT_EQ(wizard.PublishPath(), common::fromUtf8(Work("picked")));
}

TEST_F(WizardTest, FinishRunsTheEngineWithTheSettingsAndShowsItsProgress) {
  SaveSetting(u"Duzadediv", u"User Settings", u"Footer", u"<hr>footer");
  // State events go to lblState, Major to lblMajor and Minor to lblMinor. The expected updates
  // show a new Major line blanking a filled Minor line, and the closing State blanking the Major
  // line.
  engines.events = {{EngineEvent::State, u"Initializing Duzadediv...", 0},
                    {EngineEvent::State, u"Examining Classes", 1},
                    {EngineEvent::Major, u"Scanning CBook"},
                    {EngineEvent::Minor, u"Reading declarations"},
                    {EngineEvent::Major, u"Scanning CShelf"},
                    {EngineEvent::State, u"Duzadediv Finished.", 4}};
  Script script({"key n", "key n", "key n", "key f"});
  wizard.ShowModal();
  ASSERT_EQ(engines.runs.size(), 1u);
  EXPECT_FALSE(engines.runs[0].developer);
  EXPECT_EQ(engines.runs[0].footer, u"<hr>footer");
  EXPECT_EQ(engines.runs[0].path, common::fromUtf8(Work()));
  EXPECT_EQ(script.Lines("update label"), (Lines{
      "update label lblState \"Initializing Duzadediv...\"",
      "update label lblState \"Examining Classes\"",
      "update label lblMajor \"Scanning CBook\"",
      "update label lblMinor \"Reading declarations\"",
      "update label lblMinor \"\"",
      "update label lblMajor \"Scanning CShelf\"",
      "update label lblMajor \"\"",
      "update label lblState \"Duzadediv Finished.\"",
  }));
  // Only one image update is recorded: imgQuit disabled while the run goes on.
  EXPECT_EQ(script.Lines("update image"), Lines{"update image imgQuit disabled"});
  EXPECT_FALSE(wizard.Loaded());
  EXPECT_EQ(script.Output().back(), "closed fmHTML");
}

TEST_F(WizardTest, TheDeveloperStyleSetsTheDeveloperFlag) {
  // "enter" moves forward like Next, and choosing the first option before the run sets the
  // developer flag in the engine call.
  Script script({"click optStyle(0)", "enter", "enter", "enter", "click cmdFinish"});
  wizard.ShowModal();
  ASSERT_EQ(engines.runs.size(), 1u);
  EXPECT_TRUE(engines.runs[0].developer);
}

TEST_F(WizardTest, AFailedRunIsReportedAndLeavesTheWizardOpen) {
  // The engine throws this error. The wizard reports it as a critical message titled with the
  // error's source, whose text carries the run-time error number and the description.
  engines.failure = common::AutomationError(common::vb::kPathFileAccess, u"QmHTML",
                                            u"Path/File access error: cannot write page");
  // After the message, "show" displays the wizard again and "key c" cancels it. The wizard must
  // still be on the progress page with imgQuit enabled, loaded but hidden.
  Script script({"key n", "key n", "key n", "key f", "ok", "show", "key c"});
  wizard.ShowModal();
  EXPECT_EQ(script.Lines("message"),
            (Lines{"message \"QmHTML\" \"Run-time error '75':\\n\\nPath/File access error: cannot "
                   "write page\" critical"}));
  const auto last = Snapshots(script, "fmHTML").back();
  EXPECT_EQ(PageOf(last), 3);
  EXPECT_EQ(LineOf(last, "image", "imgQuit"), "image imgQuit");
  EXPECT_TRUE(wizard.Loaded());
  EXPECT_FALSE(wizard.Visible());
}

TEST_F(WizardTest, CancelKeepsTheWizardAsItWasAndTheCloseImageStartsItOver) {
  // Cancel only hides the form, so the second ShowModal resumes on page 1. Clicking imgQuit
  // unloads it, so the third ShowModal starts over on page 0.
  Script script({"key n", "key c", "show", "click imgQuit", "show", "escape"});
  wizard.ShowModal();
  EXPECT_EQ(wizard.CurrentPage(), 1);
  wizard.ShowModal();
  EXPECT_FALSE(wizard.Loaded());
  wizard.ShowModal();
  EXPECT_EQ(wizard.CurrentPage(), 0);
  const auto snapshots = Snapshots(script, "fmHTML");
  std::vector<int> pages;
  for (const auto& snapshot : snapshots) pages.push_back(PageOf(snapshot));
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 1, 1, 0, 0}));
  // No step reaches Finish, so no engine is ever created.
  EXPECT_EQ(engines.made, 0);
}

}  // namespace
}  // namespace addin
