// The Kinds fixture: a project group with a project of every kind, whose
// project files name paths in another case than the files on disk.
#include <gtest/gtest.h>

#include "fixture_support.h"

namespace vbide {
namespace {

using testing::ControlNames;
using testing::Fixture;
using testing::PathString;
using Names = std::vector<std::u16string>;

// The whole suite loads the group once, and every test reads that one shared environment through
// Project and Component.
class Kinds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WarningLog log;
    // The log is local to this function, so its texts are copied out before it goes away. 1252 is
    // the code page the project files are read with.
    vbe_ = LoadEnvironment(Fixture("kinds/Kinds.vbg"), 1252, log.handler());
    warnings_ = log.texts;
  }
  // Resetting here releases the environment when the suite ends instead of leaving it to static
  // destruction.
  static void TearDownTestSuite() { vbe_.reset(); }

  static std::shared_ptr<VBProject> Project(std::u16string_view name) {
    return vbe_->VBProjects()->Item(name);
  }
  static std::shared_ptr<VBComponent> Component(std::u16string_view project,
                                                std::u16string_view name) {
    return Project(project)->VBComponents()->Item(name);
  }

  // These are static so that the single load in SetUpTestSuite serves every test. They are defined
  // out of class just below.
  static std::shared_ptr<VBE> vbe_;
  static std::vector<std::u16string> warnings_;
};
std::shared_ptr<VBE> Kinds::vbe_;
std::vector<std::u16string> Kinds::warnings_;

TEST_F(Kinds, EveryProjectOfTheGroupLoadsWithoutWarnings) {
  EXPECT_EQ(warnings_, Names{});
  Names names;
  for (auto project : *vbe_->VBProjects()) names.push_back(project->Name());
  // Projects are listed in group-file order, so Lib comes first even though App is the active
  // project.
  EXPECT_EQ(names, (Names{u"Lib", u"Gauges", u"Docs", u"App"}));
  ASSERT_NE(vbe_->ActiveVBProject(), nullptr);
  EXPECT_EQ(vbe_->ActiveVBProject()->Name(), u"App");
}

// ReadProjectGroup parses only the group file and returns normalized project paths. startup is the
// zero-based index 3, the fourth entry, App, which matches ActiveVBProject above.
TEST_F(Kinds, ReadProjectGroupListsTheProjectFiles) {
  auto group = ReadProjectGroup(Fixture("kinds/Kinds.vbg"));
  ASSERT_EQ(group.projects.size(), 4u);
  EXPECT_EQ(group.projects[1], Fixture("kinds/Ocx/Controls.vbp").lexically_normal());
  EXPECT_EQ(group.startup, 3);
}

TEST_F(Kinds, ProjectTypesAndSettings) {
  struct Expected {
    std::u16string name;
    std::int32_t type;
    std::int32_t startMode;
    std::string build;
  };
  const Expected expected[] = {
      {u"App", ProjectType::StandardExe, 0, "kinds/Exe/App.exe"},
      {u"Lib", ProjectType::ActiveXDll, 1, "kinds/bin/Lib.dll"},
      {u"Gauges", ProjectType::ActiveXControl, 1, "kinds/Ocx/Gauges.ocx"},
      {u"Docs", ProjectType::ActiveXExe, 1, "kinds/Doc/Docs.exe"},
  };
  for (const auto& e : expected) {
    auto project = Project(e.name);
    EXPECT_EQ(project->Type(), e.type);
    EXPECT_EQ(project->StartMode(), e.startMode);
    // BuildFileName comes back absolute and normalized, with the on-disk case, in the
    // forward-slash form that PathString produces.
    EXPECT_EQ(project->BuildFileName(), PathString(Fixture(e.build)));
  }
  auto lib = Project(u"Lib");
  // HelpFile and CompatibleOLEServer, unlike BuildFileName, are returned exactly as the project
  // file writes them and are not resolved.
  EXPECT_EQ(lib->HelpFile(), u"..\\help\\Lib.hlp");
  EXPECT_EQ(lib->CompatibleOLEServer(), u"..\\bin\\Lib.dll");
  EXPECT_EQ(lib->FileName(), PathString(Fixture("kinds/Dll/Lib.vbp")));
}

// Components are looked up by name, but FileNames(1) gives the spelling on disk. For example, the
// document named "readme.TXT" resolves to kinds/readme.txt, one folder above App's own.
TEST_F(Kinds, ComponentTypesAndFilesFoundWhatsoeverTheCase) {
  struct Expected {
    std::u16string project;
    std::u16string name;
    std::int32_t type;
    std::string file;
  };
  const Expected expected[] = {
      {u"App", u"frmShell", ComponentType::VBMDIForm, "kinds/Exe/frmShell.frm"},
      {u"App", u"frmChild", ComponentType::VBForm, "kinds/Exe/frmChild.frm"},
      {u"App", u"modApp", ComponentType::StdModule, "kinds/Exe/ModApp.bas"},
      {u"App", u"readme.TXT", ComponentType::RelatedDocument, "kinds/readme.txt"},
      {u"App", u"App.res", ComponentType::ResFile, "kinds/Exe/App.res"},
      {u"Gauges", u"ctlGauge", ComponentType::UserControl, "kinds/Ocx/ctlGauge.ctl"},
      {u"Gauges", u"ppgGauge", ComponentType::PropPage, "kinds/Ocx/ppgGauge.pag"},
      {u"Docs", u"docHome", ComponentType::DocObject, "kinds/Doc/docHome.dob"},
  };
  for (const auto& e : expected) {
    auto component = Component(e.project, e.name);
    EXPECT_EQ(component->Type(), e.type) << e.file;
    EXPECT_EQ(component->FileNames(1), PathString(Fixture(e.file)));
    // Related documents and resource files have no code module; every other component kind here
    // has one.
    const bool holdsCode = e.type != ComponentType::RelatedDocument && e.type != ComponentType::ResFile;
    EXPECT_EQ(component->CodeModule() != nullptr, holdsCode) << e.file;
  }
  // Five components: the two forms, the module, the related document and the resource file.
  EXPECT_EQ(Project(u"App")->VBComponents()->Count(), 5);
}

TEST_F(Kinds, InstancingOfEveryClass) {
  struct Expected {
    std::u16string project;
    std::u16string name;
    std::int32_t instancing;
  };
  const Expected expected[] = {
      {u"Lib", u"CPrivate", Instancing::Private},
      {u"Lib", u"CNotCreatable", Instancing::PublicNotCreatable},
      {u"Docs", u"CSingle", Instancing::SingleUse},
      {u"Docs", u"CGlobalSingle", Instancing::GlobalSingleUse},
      {u"Lib", u"CMulti", Instancing::MultiUse},
      {u"Lib", u"CGlobal", Instancing::GlobalMultiUse},
  };
  for (const auto& e : expected) {
    auto value = Component(e.project, e.name)->Properties()->Item(u"Instancing")->Value();
    EXPECT_EQ(value.toLong(u"test"), e.instancing) << common::toUtf8(e.name);
  }
}

TEST_F(Kinds, DesignersOfEveryKind) {
  struct Expected {
    std::u16string project;
    std::u16string name;
    Names controls;
  };
  const Expected expected[] = {
      {u"App", u"frmShell", {u"picStatus", u"mnuWindow"}},
      {u"App", u"frmChild", {u"txtNote"}},
      {u"Gauges", u"ctlGauge", {u"shpBar", u"lblValue"}},
      {u"Gauges", u"ppgGauge", {u"txtValue", u"lblValue"}},
      {u"Docs", u"docHome", {u"cmdGo"}},
  };
  for (const auto& e : expected)
    EXPECT_EQ(ControlNames(*Component(e.project, e.name)->Designer()->VBControls()), e.controls);
  // Controls placed inside a container are not in the designer's top-level list. lblStatus is
  // reached only through picStatus's ContainedVBControls.
  auto status = Component(u"App", u"frmShell")->Designer()->VBControls()->Item(u"picStatus");
  EXPECT_EQ(ControlNames(*status->ContainedVBControls()), Names{u"lblStatus"});
  // The cast makes the expected value a 32-bit signed Long, so with its high bit set it is
  // negative, as the property's Variant holds it.
  EXPECT_EQ(Component(u"App", u"frmShell")->Properties()->Item(u"BackColor")->Value(),
            common::Variant(static_cast<std::int32_t>(0x8000000C)));
}

TEST_F(Kinds, ProjectReferencesNameTheReferencedProject) {
  auto references = Project(u"App")->References();
  ASSERT_EQ(references->Count(), 5);
  // Item is 1-based, so Item(5) is the last of the five references, the project reference to Lib.
  auto lib = references->Item(5);
  EXPECT_EQ(lib->Name(), u"Lib");
  EXPECT_EQ(lib->Description(), u"ActiveX DLL of the kinds group");
  EXPECT_EQ(lib->Type(), ReferenceKind::Project);
  EXPECT_FALSE(lib->IsBroken());
  EXPECT_FALSE(lib->BuiltIn());
  // FullPath is resolved to the absolute, on-disk spelling of Lib's project file.
  EXPECT_EQ(lib->FullPath(), PathString(Fixture("kinds/Dll/Lib.vbp")));
}

TEST_F(Kinds, MemberAttributesOfAUserControlAreHidden) {
  auto code = Component(u"Gauges", u"ctlGauge")->CodeModule();
  EXPECT_EQ(code->CountOfDeclarationLines(), 3);
  EXPECT_EQ(code->Lines(5, 2), u"Public Property Get Value() As Long\r\n    Value = mValue");
  EXPECT_EQ(code->ProcCountLines(u"Value", ProcKind::Get), 4);
}

}  // namespace
}  // namespace vbide
