/*
 * Tests for QmEngine running a whole documentation pass over a project that has one component of
 * each kind. The fixture writes the project's files to a temporary folder, loads them, points the
 * engine at a second folder and turns every engine callback (state changes, major and minor
 * events, message boxes) into a line of text. Each test then runs Execute and checks three things:
 * the order of those progress lines, the page files left in the output folder, and the breakdowns
 * the engine kept per group.
 */
#include "publish/qm_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "component_support.h"
#include "publish/fill_placeholders.h"

namespace duzadediv6 {
namespace {

using testing::AlteredComponent;
using testing::LoadFiles;
using testing::ProjectWith;
using testing::ReadBytes;
using testing::TempFolder;

// VB_Exposed follows exposed, which is what separates CPub from CPriv: a user run (DeveloperDocs
// off) documents CPub and leaves CPriv out.
std::u16string ClassFile(const char16_t* name, bool exposed) {
  return u"VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1  'True\nEND\n"
         u"Attribute VB_Name = \"" + std::u16string(name) + u"\"\n"
         u"Attribute VB_Creatable = True\n"
         u"Attribute VB_Exposed = " + (exposed ? u"True" : u"False") + u"\n"
         u"Option Explicit\nPublic Sub Run()\nEnd Sub\n";
}

// The designer header "Begin VB.<kind> <name>" plus a VB_Name line, shared by the form, the user
// control, the property page and the user document.
std::u16string DesignerFile(const char16_t* kind, const char16_t* name) {
  return u"VERSION 5.00\nBegin VB." + std::u16string(kind) + u" " + name + u" \nEnd\n" +
         u"Attribute VB_Name = \"" + name + u"\"\nOption Explicit\n";
}

// A project with one component of every documented kind, and its output folder.
class Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    // LoadFiles writes into this folder, so it has to exist first.
    std::filesystem::create_directories(source.path());
    // The .vbp lists the components in the order frmA, modA, CPriv, CPub, ctlA, ppgA, docA. The
    // engine scans them in its own group order instead: forms, modules, classes, documents,
    // controls, property pages. Name="Kinds" gives the project page its name, Kinds_prj_doc.htm.
    project = LoadFiles(source, {
        {"Kinds.vbp", u"Type=OleDll\nForm=frmA.frm\nModule=modA; modA.bas\n"
                      u"Class=CPriv; CPriv.cls\nClass=CPub; CPub.cls\nUserControl=ctlA.ctl\n"
                      u"PropertyPage=ppgA.pag\nUserDocument=docA.dob\nName=\"Kinds\"\n"},
        {"frmA.frm", DesignerFile(u"Form", u"frmA")},
        {"modA.bas", u"Attribute VB_Name = \"modA\"\nOption Explicit\n"},
        {"CPriv.cls", ClassFile(u"CPriv", false)},
        {"CPub.cls", ClassFile(u"CPub", true)},
        {"ctlA.ctl", DesignerFile(u"UserControl", u"ctlA")},
        {"ppgA.pag", DesignerFile(u"PropertyPage", u"ppgA")},
        {"docA.dob", DesignerFile(u"UserDocument", u"docA")},
    });
    engine.PublishPath(out.text());
    // Each state is recorded as its number, a space and its text, for example "1 Examining Forms".
    // The numbers seen here are 0 for start, 1 for examining, 2 for documenting and 4 for
    // finished.
    engine.OnStateChanged([this](std::int32_t state, const std::u16string& text) {
      states.push_back(common::toText(state) + u" " + text);
    });
    engine.OnMajorEvent([this](const std::u16string& text) { majors.push_back(text); });
    engine.OnMinorEvent([this](const std::u16string& text) { minors.push_back(text); });
    engine.OnMessageBox([this](const std::u16string& text, const std::u16string& title) {
      boxes.push_back(title + u": " + text);
    });
  }

  // Sorted by name so the checks do not depend on directory iteration order. PageNames() is the
  // one that keeps the writing order.
  std::vector<std::string> Pages() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder source;
  TempFolder out;
  std::shared_ptr<vbide::VBProject> project;
  QmEngine engine;
  std::vector<std::u16string> states, majors, minors, boxes;
};

// A fresh engine has every group on. Turning DeveloperDocs off leaves classes, documents and
// controls on. Turning it back on sets all six again, even after one of them was changed by hand.
TEST_F(Engine, DeveloperDocsSetsTheGroupOptions) {
  QmEngine fresh;
  EXPECT_TRUE(fresh.DeveloperDocs());
  EXPECT_FALSE(fresh.IsRunning());
  EXPECT_EQ(fresh.PublishPath(), u"");
  EXPECT_EQ(fresh.FooterHTML(), u"");
  const auto options = [&] {
    return std::vector<bool>{fresh.DocumentForms(),    fresh.DocumentModules(),
                             fresh.DocumentClasses(),  fresh.DocumentDocuments(),
                             fresh.DocumentControls(), fresh.DocumentPropPages()};
  };
  EXPECT_EQ(options(), std::vector<bool>(6, true));
  fresh.DeveloperDocs(false);
  EXPECT_EQ(options(), (std::vector<bool>{false, false, true, true, true, false}));
  fresh.DocumentClasses(false);
  fresh.DeveloperDocs(true);
  EXPECT_EQ(options(), std::vector<bool>(6, true));
}

// Every group is examined before any group is documented, and both phases use the same group
// order.
TEST_F(Engine, DeveloperRunDocumentsEveryGroupInOrder) {
  engine.Execute(project);
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_EQ(states, (std::vector<std::u16string>{
                        u"0 Initializing Duzadediv...", u"1 Examining Forms",
                        u"1 Examining Modules", u"1 Examining Classes", u"1 Examining Documents",
                        u"1 Examining Controls", u"1 Examining Property Pages",
                        u"2 Documenting Forms", u"2 Documenting Modules", u"2 Documenting Classes",
                        u"2 Documenting Documents", u"2 Documenting Controls",
                        u"2 Documenting Property Pages", u"4 Duzadediv Finished."}));
  // One "Scanning" event per component in group order, then two project-level events.
  EXPECT_EQ(majors, (std::vector<std::u16string>{
                        u"Scanning frmA", u"Scanning modA", u"Scanning CPriv", u"Scanning CPub",
                        u"Scanning docA", u"Scanning ctlA", u"Scanning ppgA",
                        u"Creating project document", u"Summarizing project components"}));
  // The last six minor events name the groups in an order of their own, with controls and property
  // pages before documents.
  EXPECT_EQ(std::vector<std::u16string>(minors.end() - 6, minors.end()),
            (std::vector<std::u16string>{u"Forms", u"Modules", u"Classes", u"Controls",
                                         u"Property Pages", u"Documents"}));
  EXPECT_NE(std::find(minors.begin(), minors.end(), u"extracting methods..."), minors.end());
  // Seven component pages plus the project page, each named <name>_<prefix>_doc.htm.
  EXPECT_EQ(Pages(), (std::vector<std::string>{"CPriv_cls_doc.htm", "CPub_cls_doc.htm",
                                               "Kinds_prj_doc.htm", "ctlA_ctl_doc.htm",
                                               "docA_doc_doc.htm", "frmA_frm_doc.htm",
                                               "modA_mod_doc.htm", "ppgA_ppg_doc.htm"}));
  // Breakdowns takes a group index that does not follow the examining order: index 1 holds the two
  // classes, CPriv first. Indexes out of range, such as 7 or -1, give null.
  EXPECT_EQ(engine.Breakdowns(1)->size(), 2u);
  EXPECT_EQ(engine.Breakdowns(1)->front()->Component()->Name(), u"CPriv");
  EXPECT_EQ(engine.Breakdowns(7), nullptr);
  EXPECT_EQ(engine.Breakdowns(-1), nullptr);
  EXPECT_TRUE(boxes.empty());
}

// Unlike the sorted Pages(), PageNames lists pages in writing order: the components in group
// order, then the project page last.
TEST_F(Engine, PageNamesFollowTheWritingOrderWithTheProjectPageLast) {
  engine.Execute(project);
  EXPECT_EQ(engine.PageNames(),
            (std::vector<std::u16string>{u"frmA_frm_doc.htm", u"modA_mod_doc.htm",
                                         u"CPriv_cls_doc.htm", u"CPub_cls_doc.htm",
                                         u"docA_doc_doc.htm", u"ctlA_ctl_doc.htm",
                                         u"ppgA_ppg_doc.htm", u"Kinds_prj_doc.htm"}));
}

// Even with DocumentPropPages switched back on, a user run writes no property page, and group 5
// stays empty. CPriv is left out because it is not exposed.
TEST_F(Engine, UserRunDocumentsPublicClassesControlsAndDocuments) {
  engine.DeveloperDocs(false);
  engine.DocumentPropPages(true);
  engine.Execute(project);
  EXPECT_EQ(Pages(), (std::vector<std::string>{"CPub_cls_doc.htm", "Kinds_prj_doc.htm",
                                               "ctlA_ctl_doc.htm", "docA_doc_doc.htm"}));
  EXPECT_TRUE(engine.Breakdowns(5)->empty());
  EXPECT_FALSE(engine.Breakdowns(3)->front()->Developer());
}

// With WritesPages off, no "2 " documenting state is reported and no file is written, yet every
// component still gets a breakdown. AllBreakdowns returns them in group order.
TEST_F(Engine, RunWithoutPagesOnlyBuildsTheBreakdowns) {
  engine.WritesPages(false);
  engine.Execute(project);
  EXPECT_EQ(states.back(), u"4 Duzadediv Finished.");
  EXPECT_EQ(std::count_if(states.begin(), states.end(),
                          [](const auto& state) { return state.starts_with(u"2 "); }),
            0);
  EXPECT_TRUE(Pages().empty());
  EXPECT_EQ(engine.Breakdowns(1)->size(), 2u);
  std::vector<std::u16string> names;
  for (const auto& breakdown : engine.AllBreakdowns()) names.push_back(breakdown->Component()->Name());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"frmA", u"modA", u"CPriv", u"CPub", u"docA",
                                                u"ctlA", u"ppgA"}));
}

// With all groups off, only the start and finish states appear, but the project page is still
// written.
TEST_F(Engine, RunWithEveryGroupOffWritesTheProjectPageOnly) {
  engine.DeveloperDocs(false);
  engine.DocumentClasses(false);
  engine.DocumentControls(false);
  engine.DocumentDocuments(false);
  engine.Execute(project);
  EXPECT_EQ(states, (std::vector<std::u16string>{u"0 Initializing Duzadediv...",
                                                 u"4 Duzadediv Finished."}));
  EXPECT_EQ(Pages(), std::vector<std::string>{"Kinds_prj_doc.htm"});
}

// AlteredComponent reports the wrapped component under another type. An MDI form and an MSForm
// container both fall into the forms group and get the frm page prefix.
TEST_F(Engine, FormsOfEveryTypeArePagesOfTheFormsGroup) {
  const auto module = project->VBComponents()->Item(u"modA");
  const auto form = project->VBComponents()->Item(u"frmA");
  const auto mdi = std::make_shared<AlteredComponent>(form, vbide::ComponentType::VBMDIForm);
  const auto container = std::make_shared<AlteredComponent>(module, vbide::ComponentType::MSForm);
  engine.Execute(std::make_shared<ProjectWith>(
      project, std::vector<std::shared_ptr<vbide::VBComponent>>{mdi, container}));
  EXPECT_EQ(Pages(), (std::vector<std::string>{"Kinds_prj_doc.htm", "frmA_frm_doc.htm",
                                               "modA_frm_doc.htm"}));
  const auto page = ReadBytes(out.path() / "modA_frm_doc.htm");
  // The page title says "Form" whatever the type, while the body names the actual type:
  // "Container" for the MSForm, "VBMDIForm" for the MDI form.
  EXPECT_NE(page.find("<title>Form modA</title>"), std::string::npos);
  EXPECT_NE(page.find("\t\t\t\tContainer modA\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(out.path() / "frmA_frm_doc.htm").find("VBMDIForm frmA"), std::string::npos);
}

// Execute(nullptr) returns without reporting any state.
TEST_F(Engine, NothingHappensWithoutAProjectOrDuringARun) {
  engine.Execute(nullptr);
  EXPECT_TRUE(states.empty());
  int nested = 0;
  // This handler runs inside the first run's state-1 callbacks. There, Execute and DeveloperDocs
  // are ignored, but DocumentModules takes effect for the groups not yet reached.
  engine.OnStateChanged([&](std::int32_t state, const std::u16string&) {
    if (state != 1) return;
    ++nested;
    engine.Execute(project);       // ignored: a run is in progress
    engine.DeveloperDocs(false);   // ignored too
    engine.DocumentModules(false); // not guarded: later groups see it
  });
  engine.Execute(project);
  // The forms group was examined before modules was switched off, so modules is skipped and five
  // groups remain.
  EXPECT_EQ(nested, 5);  // the modules group is no longer examined
  EXPECT_TRUE(engine.DeveloperDocs());
  // Index 2 holds the modules and index 0 the single form.
  EXPECT_TRUE(engine.Breakdowns(2)->empty());
  EXPECT_EQ(engine.Breakdowns(0)->size(), 1u);
}

// A missing output folder ends the run with kPathNotFound. IsRunning is false afterwards, so the
// next run with a valid folder writes all eight pages.
TEST_F(Engine, AFailedRunLeavesTheEngineReadyForTheNext) {
  engine.PublishPath(out.text() + u"/missing");
  try {
    engine.Execute(project);
    ADD_FAILURE() << "a missing folder is an error";
  } catch (const common::AutomationError& error) {
    EXPECT_EQ(error.number(), common::vb::kPathNotFound);
  }
  EXPECT_FALSE(engine.IsRunning());
  engine.PublishPath(out.text());
  engine.Execute(project);
  EXPECT_EQ(Pages().size(), 8u);
}

TEST_F(Engine, AComponentThatCannotBeReadEndsTheRun) {
  const auto module = project->VBComponents()->Item(u"modA");
  // The third argument makes the component fail when read. The run throws before any page exists,
  // because all scanning comes before writing.
  const auto broken = std::make_shared<AlteredComponent>(module, module->Type(), true);
  EXPECT_THROW(engine.Execute(std::make_shared<ProjectWith>(
                   project, std::vector<std::shared_ptr<vbide::VBComponent>>{broken})),
               common::AutomationError);
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_TRUE(Pages().empty());
}

// CreateBreakdown handles one component without starting a run. It reports a single scan event,
// builds a developer breakdown, returns null for a null component and leaves ShortDescRx
// uncompiled.
TEST_F(Engine, SingleBreakdownOutsideARun) {
  const auto breakdown = engine.CreateBreakdown(project->VBComponents()->Item(u"modA"));
  ASSERT_NE(breakdown, nullptr);
  EXPECT_TRUE(breakdown->Developer());
  EXPECT_EQ(majors, std::vector<std::u16string>{u"Scanning modA"});
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_FALSE(IsCompiled(Rx::ShortDescRx));
  EXPECT_EQ(engine.CreateBreakdown(nullptr), nullptr);
}

// Without a project, CreateHTML does not throw. It reports the error through the message box
// callback titled "Fatal Error", then ends with state 4 and empty text, and writes no page.
TEST_F(Engine, ProjectPageWithoutAProjectIsAFatalError) {
  engine.CreateHTML();
  EXPECT_EQ(boxes, std::vector<std::u16string>{
                       u"Fatal Error: Object variable or With block variable not set"});
  EXPECT_EQ(states, (std::vector<std::u16string>{u"0 Initializing Duzadediv...", u"4 "}));
  EXPECT_TRUE(Pages().empty());
}

TEST_F(Engine, FooterIsTheLastLineOfEveryPageWhenGiven) {
  engine.DeveloperDocs(false);
  engine.Execute(project);
  // Returns everything after the last comment close, which is where the footer and the closing
  // tags sit.
  const auto ending = [&](const char* page) {
    const auto bytes = ReadBytes(out.path() / page);
    return bytes.substr(bytes.rfind("-->\r\n") + 5);
  };
  EXPECT_EQ(ending("CPub_cls_doc.htm"), "</font>\r\n</body>\r\n</html>\r\n");
  // The footer goes in just before the closing font tag, and U+00A9 is written as the single byte
  // 0xA9. The project page indents these lines by one tab.
  engine.FooterHTML(u"<i>\u00A9 the team</i>");
  engine.Execute(project);
  EXPECT_EQ(ending("CPub_cls_doc.htm"), "<i>\xA9 the team</i>\r\n</font>\r\n</body>\r\n</html>\r\n");
  EXPECT_EQ(ending("Kinds_prj_doc.htm"),
            "\t<i>\xA9 the team</i>\r\n\t</font>\r\n\t</body>\r\n\t</html>\r\n");
}

// A page-name check that raises takes that component out: the refusal goes to OnPageRefused with
// the component's name, its breakdown is dropped, and the project page never mentions it.
TEST_F(Engine, RefusedPagesAreReportedAndLeftOut) {
  std::vector<std::u16string> refused;
  engine.OnPageRefused(
      [&](const common::AutomationError& error) { refused.push_back(error.description()); });
  engine.OnPageNameCheck([](const std::u16string& page) {
    if (page == u"CPub_cls_doc.htm") common::raise(58, u"test", u"taken");
  });
  engine.DeveloperDocs(false);
  engine.Execute(project);
  EXPECT_EQ(refused, std::vector<std::u16string>{
                         u"The component \"CPub\" cannot be documented: taken"});
  EXPECT_TRUE(engine.Breakdowns(1)->empty());
  EXPECT_EQ(ReadBytes(out.path() / "Kinds_prj_doc.htm").find("CPub"), std::string::npos);
}

}  // namespace
}  // namespace duzadediv6
