// Every component of every fixture project broken down: a group of projects
// of every kind (standard executable, library of classes with several
// instancing values, control library with a user control and a property
// page, user document), the object model's basic shapes of code, and the
// breakdown's own edge cases. Each component's procedures, controls and
// categories are what its source says.
#include <map>
#include <set>

#include "break_down_test_support.h"

namespace duzadediv6 {
namespace {

using testing::Summary;
using testing::Texts;

const Summary kDescribeOnly{{}, {u"Describe"}, {}, {}, {}, u"G---", {u"Describe"}};

const std::map<std::u16string, Summary>& Expected() {
  static const std::map<std::u16string, Summary> expected = {
      // Kinds.vbg, App: a standard module, an MDI form, an MDI child without code.
      {u"modApp", {{u"Main"}, {}, {}, {}, {}, u"G---", {u"Main"}}},
      {u"frmShell",
       {{u"MDIForm_Load"}, {}, {}, {u"picStatus", u"lblStatus", u"mnuWindow"}, {}, u"G---", {}}},
      {u"frmChild", {{}, {}, {}, {u"txtNote"}, {}, u"----", {}}},
      // Lib and Docs: classes of every instancing value.
      {u"CGlobal", kDescribeOnly},
      {u"CMulti", kDescribeOnly},
      {u"CNotCreatable", kDescribeOnly},
      {u"CPrivate", kDescribeOnly},
      {u"CGlobalSingle", kDescribeOnly},
      {u"CSingle", kDescribeOnly},
      // Gauges: the user control's own events are general; the page's text box is a control.
      {u"ctlGauge",
       {{u"UserControl_Resize"},
        {},
        {u"Value_get", u"Value_let"},
        {u"shpBar", u"lblValue"},
        {},
        u"G---",
        {u"Value_get", u"Value_let"}}},
      {u"ppgGauge",
       {{u"PropertyPage_ApplyChanges", u"PropertyPage_SelectionChanged", u"txtValue_Change"},
        {},
        {},
        {u"txtValue", u"lblValue"},
        {u"txtValue_Change ctrl txtValue"},
        u"G--C",
        {}}},
      {u"docHome",
       {{u"cmdGo_Click"}, {}, {}, {u"cmdGo"}, {u"cmdGo_Click ctrl cmdGo"}, u"---C", {}}},

      // Basics.vbp: controls in a frame, a picture box and a menu tree, listed
      // after their container; the control array optSize once.
      {u"frmMain",
       {{u"cmdOK_Click", u"Form_Load", u"mnuFileExit_Click"},
        {},
        {},
        {u"fraOptions", u"optSize", u"chkBold", u"cmdOK", u"lvItems", u"picTools", u"cmdTool",
         u"mnuFile", u"mnuFileOpen", u"mnuFileRecent", u"mnuFileRecentItem", u"mnuFileSep",
         u"mnuFileExit", u"mnuHelp", u"mnuHelpAbout"},
        {u"cmdOK_Click ctrl cmdOK", u"mnuFileExit_Click ctrl mnuFileExit"},
        u"G--C",
        {}}},
      {u"modNoDecl", {{u"Main"}, {u"Twice"}, {}, {}, {}, u"G---", {u"Twice", u"Main"}}},
      // "Public Static Sub Tick" is a function; "Private Sub _ / Spread()" a subroutine.
      {u"modProcs",
       {{u"Spread"},
        {u"Tick", u"Add", u"Twice"},
        {u"Value_get", u"Value_let", u"Target_set"},
        {},
        {},
        u"G---",
        {u"Value_get", u"Value_let", u"Target_set", u"Tick", u"Add"}}},
      {u"IShape", {{u"Draw"}, {}, {u"Area_get"}, {}, {}, u"G---", {u"Area_get", u"Draw"}}},
      {u"CWidget",
       {{u"Class_Initialize", u"IShape_Draw", u"mButton_Click"},
        {},
        {u"IShape_Area_get"},
        {},
        {u"IShape_Area_get impl IShape", u"IShape_Draw impl IShape", u"mButton_Click with mButton"},
        u"GIW-",
        {}}},

      // Edges.vbp: names compared without regard to case ("tmrpoll_Timer",
      // "ithing_Refresh"), an underscore required after the owner's name
      // ("cmdOKClick", "mLogWritten"), an interface before a variable of the
      // same name ("mConn_Closed").
      {u"frmEdges",
       {{u"tmrpoll_Timer", u"cmdOKClick", u"Form_Resize", u"mTicker_Tick", u"txtName_Change",
         u"IThing_Refresh", u"Recalc"},
        {},
        {},
        {u"tmrPoll", u"cmdOK", u"picBar", u"fraInner", u"txtName", u"lblHint", u"lblTail"},
        {u"tmrpoll_Timer ctrl tmrPoll", u"mTicker_Tick with mTicker",
         u"txtName_Change ctrl txtName", u"IThing_Refresh impl IThing"},
        u"GIWC",
        {u"Recalc"}}},
      {u"CConn",
       {{u"ithing_Refresh", u"mConn_Closed", u"mLog_Written", u"mLogWritten"},
        {},
        {},
        {},
        {u"ithing_Refresh impl IThing", u"mConn_Closed impl mConn", u"mLog_Written with mLog"},
        u"GIW-",
        {}}},
      {u"modDocs",
       {{u"Helper", u"Last"},
        {u"Accumulate", u"Tick"},
        {u"Total_get", u"Total_let", u"Owner_set"},
        {},
        {},
        u"G---",
        {u"Total_get", u"Accumulate", u"Tick", u"Last"}}},
      // A procedure that starts on the module's only line.
      {u"modOneLine", {{u"A"}, {}, {}, {}, {}, u"G---", {}}},
      {u"modNoProcs", {{}, {}, {}, {}, {}, u"----", {}}},
  };
  return expected;
}

TEST(BreakDownWalk, EveryComponentOfEveryFixtureProject) {
  CompilePatterns();
  std::set<std::u16string> seen;
  for (const auto& path :
       {testing::VbideFixture("kinds/Kinds.vbg"), testing::VbideFixture("basics/Basics.vbp"),
        testing::BreakdownFixture("edges/Edges.vbp")}) {
    SCOPED_TRACE(path.string());
    const auto vbe = testing::LoadQuietly(path);
    for (const auto& project : *vbe->VBProjects()) {
      for (const auto& component : *project->VBComponents()) {
        if (!component->CodeModule()) continue;  // a resource file holds no code
        const auto name = component->Name();
        SCOPED_TRACE(testing::Utf8(name));
        const auto expected = Expected().find(name);
        ASSERT_NE(expected, Expected().end()) << "no expectation for the component";
        EXPECT_EQ(testing::Summarize(component), expected->second);
        seen.insert(name);
      }
    }
  }
  std::set<std::u16string> listed;
  for (const auto& [name, summary] : Expected()) listed.insert(name);
  EXPECT_EQ(seen, listed) << "components expected but not found";
}

}  // namespace
}  // namespace duzadediv6
