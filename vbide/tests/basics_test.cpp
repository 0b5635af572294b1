// The Basics fixture: one Standard EXE with a form, two standard modules and
// two classes, some files with CR LF and some with LF line ends.
#include <gtest/gtest.h>

#include "fixture_support.h"

namespace vbide {
namespace {

using testing::ControlNames;
using testing::ErrorNumber;
using testing::Fixture;
using testing::PathString;
using Names = std::vector<std::u16string>;

// Loads the Basics fixture once for the whole suite and keeps its warnings. Every test reads the
// same project_, so a test that changed it would affect the others.
class Basics : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WarningLog log;
    project_ = LoadProject(Fixture("basics/Basics.vbp"), 1252, log.handler());
    warnings_ = log.texts;
  }
  // Drops the shared project so it does not outlive the suite.
  static void TearDownTestSuite() { project_.reset(); }

  // Item throws subscript out of range for an unknown name, so a misspelled component fails the
  // test at once.
  static std::shared_ptr<CodeModule> Code(std::u16string_view component) {
    return project_->VBComponents()->Item(component)->CodeModule();
  }

  static std::shared_ptr<VBProject> project_;
  static std::vector<std::u16string> warnings_;
};
// Static members of the fixture need these definitions outside the class.
std::shared_ptr<VBProject> Basics::project_;
std::vector<std::u16string> Basics::warnings_;

// Any warning from the shared load fails this test.
TEST_F(Basics, LoadsWithoutWarnings) { EXPECT_EQ(warnings_, Names{}); }

TEST_F(Basics, ProjectSettings) {
  EXPECT_EQ(project_->Name(), u"Basics");
  EXPECT_EQ(project_->Description(), u"Basic shapes of Visual Basic code");
  EXPECT_EQ(project_->FileName(), PathString(Fixture("basics/Basics.vbp")));
  EXPECT_EQ(project_->BuildFileName(), PathString(Fixture("basics/bin/Basics.exe")));
  EXPECT_EQ(project_->HelpFile(), u"Basics.chm");
  EXPECT_EQ(project_->CompatibleOLEServer(), u"");
  EXPECT_EQ(project_->StartMode(), 0);
  EXPECT_EQ(project_->Type(), ProjectType::StandardExe);
}

// Components keep the order of the .vbp. Each has one file, a Name property equal to its name and
// a code module, and only a form has a designer.
TEST_F(Basics, ComponentsInProjectOrder) {
  struct Expected {
    std::u16string name;
    std::int32_t type;
    std::string file;
  };
  const Expected expected[] = {
      {u"frmMain", ComponentType::VBForm, "frmMain.frm"},
      {u"modNoDecl", ComponentType::StdModule, "modNoDecl.bas"},
      {u"modProcs", ComponentType::StdModule, "modProcs.bas"},
      {u"IShape", ComponentType::ClassModule, "IShape.cls"},
      {u"CWidget", ComponentType::ClassModule, "CWidget.cls"},
  };
  auto components = project_->VBComponents();
  ASSERT_EQ(components->Count(), 5);
  // Item counts from 1, so expected[i - 1] pairs with Item(i).
  for (std::int32_t i = 1; i <= 5; ++i) {
    const auto& e = expected[i - 1];
    auto component = components->Item(i);
    EXPECT_EQ(component->Name(), e.name);
    EXPECT_EQ(component->Type(), e.type);
    EXPECT_EQ(component->FileNames(1), PathString(Fixture("basics/" + e.file)));
    EXPECT_EQ(component->Properties()->Item(u"Name")->Value(), common::Variant(e.name));
    EXPECT_NE(component->CodeModule(), nullptr);
    EXPECT_EQ(component->Designer() != nullptr, e.type == ComponentType::VBForm);
  }
  // Lookup by name ignores case and returns the name as stored.
  EXPECT_EQ(components->Item(u"CWIDGET")->Name(), u"CWidget");
  // Index 6, an unknown name and a second file name all raise subscript out of range.
  EXPECT_EQ(ErrorNumber([&] { components->Item(6); }), common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumber([&] { components->Item(u"frmOther"); }), common::vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumber([&] { components->Item(1)->FileNames(2); }),
            common::vb::kSubscriptOutOfRange);
}

// References list VBA, VBRUN and VB first, flagged as built in, then the .vbp's own references in
// file order. All six are type libraries and none is broken.
TEST_F(Basics, ReferencesStartWithTheBuiltInOnes) {
  struct Expected {
    std::u16string name;
    std::u16string description;
    std::int32_t major;
    std::int32_t minor;
    bool builtIn;
  };
  const Expected expected[] = {
      {u"VBA", u"Visual Basic For Applications", 6, 0, true},
      {u"VBRUN", u"Visual Basic runtime objects and procedures", 6, 0, true},
      {u"VB", u"Visual Basic objects and procedures", 6, 0, true},
      {u"stdole", u"OLE Automation", 2, 0, false},
      {u"Scripting", u"Microsoft Scripting Runtime", 1, 0, false},
      {u"AcmeTools", u"Acme Tools 1.10", 1, 10, false},
  };
  auto references = project_->References();
  ASSERT_EQ(references->Count(), 6);
  std::int32_t i = 0;
  // Iteration yields the references in Item order, so the counter i walks expected in step.
  for (auto reference : *references) {
    const auto& e = expected[i++];
    EXPECT_EQ(reference->Name(), e.name);
    EXPECT_EQ(reference->Description(), e.description);
    EXPECT_EQ(reference->Major(), e.major);
    // For AcmeTools, Minor is 10, matching version 1.10.
    EXPECT_EQ(reference->Minor(), e.minor);
    EXPECT_EQ(reference->Type(), ReferenceKind::TypeLib);
    EXPECT_EQ(reference->BuiltIn(), e.builtIn);
    EXPECT_FALSE(reference->IsBroken());
  }
  // The name matches in any case, and the GUID comes back with its braces.
  EXPECT_EQ(references->Item(u"scripting")->Guid(), u"{420B2830-E718-11CF-893D-00A0C9054228}");
}

struct ProcLines {
  std::u16string name;
  std::int32_t kind;
  std::int32_t start;
  std::int32_t body;
  std::int32_t count;
};

// The expected shape of one module: its counts of lines and of declaration lines, and its
// procedures in order.
struct ModuleLines {
  std::u16string component;
  std::int32_t lines;
  std::int32_t declarations;
  std::vector<ProcLines> procedures;
};

// Walks the module as the documentation engine does: from the line after the
// declarations, procedure by procedure, asking ProcOfLine for each.
TEST_F(Basics, ProcedureLinesOfEveryModule) {
  using namespace ProcKind;
  // The two Value procedures of modProcs share a name and differ only by kind, and Twice appears
  // in two modules, each with its own lines.
  const ModuleLines modules[] = {
      {u"frmMain", 16, 3,
       {{u"cmdOK_Click", Proc, 4, 5, 5},
        {u"Form_Load", Proc, 9, 10, 4},
        {u"mnuFileExit_Click", Proc, 13, 14, 4}}},
      {u"modNoDecl", 9, 0, {{u"Main", Proc, 1, 3, 5}, {u"Twice", Proc, 6, 7, 4}}},
      {u"modProcs", 46, 7,
       {{u"Value", Get, 8, 11, 6},
        {u"Value", Let, 14, 16, 5},
        {u"Target", Set, 19, 19, 3},
        {u"Tick", Proc, 22, 23, 5},
        {u"Add", Proc, 27, 32, 10},
        {u"Twice", Proc, 37, 37, 3},
        {u"Spread", Proc, 40, 41, 7}}},
      {u"IShape", 7, 1, {{u"Draw", Proc, 2, 3, 3}, {u"Area", Get, 5, 6, 3}}},
      {u"CWidget", 23, 7,
       {{u"Class_Initialize", Proc, 8, 9, 4},
        {u"IShape_Draw", Proc, 12, 13, 4},
        {u"IShape_Area", Get, 16, 17, 4},
        {u"mButton_Click", Proc, 20, 21, 4}}},
  };
  for (const auto& m : modules) {
    SCOPED_TRACE(common::toUtf8(m.component));
    auto code = Code(m.component);
    EXPECT_EQ(code->CountOfLines(), m.lines);
    EXPECT_EQ(code->CountOfDeclarationLines(), m.declarations);
    // The walk starts on the first line after the declarations and jumps by each count, so it
    // meets every procedure only if procedures cover the rest of the module without gaps.
    std::int32_t line = m.declarations + 1;
    for (const auto& p : m.procedures) {
      std::int32_t kind = -1;
      ASSERT_EQ(code->ProcOfLine(line, kind), p.name) << line;
      EXPECT_EQ(kind, p.kind);
      EXPECT_EQ(code->ProcStartLine(p.name, p.kind), p.start);
      EXPECT_EQ(code->ProcBodyLine(p.name, p.kind), p.body);
      EXPECT_EQ(code->ProcCountLines(p.name, p.kind), p.count);
      line += p.count;
    }
    EXPECT_EQ(line, m.lines + 1);
  }
}

// Lines shows only the code window's lines, with no header and no Attribute line, and joins
// several lines with CR LF.
TEST_F(Basics, LinesShowNeitherHeaderNorAttributes) {
  auto form = Code(u"frmMain");
  EXPECT_EQ(form->Lines(1, 3), u"Option Explicit\r\n\r\nPrivate mCount As Long");
  auto procs = Code(u"modProcs");
  EXPECT_EQ(procs->Lines(10, 3), u"' Gets the value.\r\nPublic Property Get Value() As Long\r\n"
                                 u"    Value = mValue");
  EXPECT_EQ(procs->Lines(32, 3), u"Public Function Add(ByVal a As Long, _\r\n"
                                 u"                    ByVal b As Long) _\r\n"
                                 u"                    As Long");
  auto all = procs->Lines(1, procs->CountOfLines());
  EXPECT_EQ(all.find(u"Attribute"), std::u16string::npos);
  EXPECT_EQ(Code(u"modNoDecl")->Lines(1, 1), u"' Helpers without module-level declarations.");
  EXPECT_EQ(Code(u"IShape")->Lines(1, 1), u"Option Explicit");
}

TEST_F(Basics, LinesAndProcOfLineAtTheEdges) {
  auto code = Code(u"modProcs");
  EXPECT_EQ(code->Lines(1, 0), u"");
  EXPECT_EQ(code->Lines(46, 5), u"' A comment after the last procedure.");
  EXPECT_EQ(code->Lines(47, 1), u"");
  EXPECT_EQ(ErrorNumber([&] { code->Lines(0, 1); }), common::vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumber([&] { code->Lines(1, -1); }), common::vb::kInvalidProcedureCall);

  std::int32_t kind = -1;
  // A declaration line belongs to no procedure: the name is empty, and kind is still set to Proc.
  EXPECT_EQ(code->ProcOfLine(3, kind), u"");
  EXPECT_EQ(kind, ProcKind::Proc);
  EXPECT_EQ(code->ProcOfLine(46, kind), u"Spread");
  EXPECT_EQ(ErrorNumber([&] { code->ProcOfLine(0, kind); }), common::vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorNumber([&] { code->ProcOfLine(47, kind); }), common::vb::kInvalidProcedureCall);
}

// Names match in any case, but the kind must match too. A wrong kind and an unknown name both
// raise error 35.
TEST_F(Basics, ProceduresAreFoundByNameInAnyCaseButOnlyWithTheirKind) {
  auto code = Code(u"modProcs");
  EXPECT_EQ(code->ProcBodyLine(u"VALUE", ProcKind::Let), 16);
  EXPECT_EQ(code->ProcBodyLine(u"tick", ProcKind::Proc), 23);
  EXPECT_EQ(ErrorNumber([&] { code->ProcBodyLine(u"Value", ProcKind::Set); }), 35);
  EXPECT_EQ(ErrorNumber([&] { code->ProcStartLine(u"Tick", ProcKind::Get); }), 35);
  EXPECT_EQ(ErrorNumber([&] { code->ProcCountLines(u"Missing", ProcKind::Proc); }), 35);
}

// The form's controls form a tree: the designer lists the top-level ones in file order, and each
// control lists the ones it contains.
TEST_F(Basics, ControlTreeOfTheForm) {
  auto designer = project_->VBComponents()->Item(u"frmMain")->Designer();
  auto controls = designer->VBControls();
  EXPECT_EQ(ControlNames(*controls),
            (Names{u"fraOptions", u"cmdOK", u"lvItems", u"picTools", u"mnuFile", u"mnuHelp"}));

  auto frame = controls->Item(u"fraOptions");
  EXPECT_EQ(frame->ClassName(), u"VB.Frame");
  auto inFrame = frame->ContainedVBControls();
  // Both elements of the optSize control array appear in file order, told apart by their Index
  // property, so the element with Index 1 comes before Index 0.
  EXPECT_EQ(ControlNames(*inFrame), (Names{u"optSize", u"optSize", u"chkBold"}));
  EXPECT_EQ(inFrame->Item(1)->Properties()->Item(u"Index")->Value(), common::Variant(std::int32_t{1}));
  EXPECT_EQ(inFrame->Item(2)->Properties()->Item(u"Index")->Value(), common::Variant(std::int32_t{0}));

  auto menu = controls->Item(u"mnuFile");
  auto items = menu->ContainedVBControls();
  // Menus nest like containers, and mnuFileRecent holds its own item.
  EXPECT_EQ(ControlNames(*items),
            (Names{u"mnuFileOpen", u"mnuFileRecent", u"mnuFileSep", u"mnuFileExit"}));
  EXPECT_EQ(ControlNames(*items->Item(u"mnuFileRecent")->ContainedVBControls()),
            Names{u"mnuFileRecentItem"});
  EXPECT_EQ(ControlNames(*controls->Item(u"mnuHelp")->ContainedVBControls()),
            Names{u"mnuHelpAbout"});
  EXPECT_EQ(ControlNames(*controls->Item(u"picTools")->ContainedVBControls()), Names{u"cmdTool"});

  // Property groups are neither controls nor properties of the control.
  auto button = controls->Item(u"cmdOK");
  EXPECT_EQ(button->ContainedVBControls()->Count(), 0);
  EXPECT_EQ(button->Properties()->Item(u"Caption")->Value(), common::Variant(u"OK"));
  // Height comes back as a 32-bit integer, not as text.
  EXPECT_EQ(button->Properties()->Item(u"Height")->Value(), common::Variant(std::int32_t{375}));
  EXPECT_EQ(ErrorNumber([&] { button->Properties()->Item(u"Size"); }),
            common::vb::kSubscriptOutOfRange);
  // A control outside VB keeps its library prefix in ClassName and contains no controls.
  EXPECT_EQ(controls->Item(u"lvItems")->ClassName(), u"MSComctlLib.ListView");
  EXPECT_EQ(controls->Item(u"lvItems")->ContainedVBControls()->Count(), 0);

  // Late-bound, as the add-in asks for it.
  auto late = designer->CallByName(u"vbcontrols").objectAs<Collection<VBControl>>();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->Count(), 6);
  EXPECT_EQ(ErrorNumber([&] { designer->CallByName(u"Controls"); }), 438);
}

TEST_F(Basics, FormAndClassProperties) {
  auto form = project_->VBComponents()->Item(u"frmMain")->Properties();
  // The caption comes back with its embedded quotes as plain characters, and StartUpPosition as a
  // 32-bit integer. A form has no Instancing property, which classes do have.
  EXPECT_EQ(form->Item(u"Caption")->Value(), common::Variant(u"Main \"window\""));
  EXPECT_EQ(form->Item(u"StartUpPosition")->Value(), common::Variant(std::int32_t{3}));
  EXPECT_EQ(ErrorNumber([&] { form->Item(u"Instancing"); }), common::vb::kSubscriptOutOfRange);

  for (auto name : {u"IShape", u"CWidget"}) {
    auto properties = project_->VBComponents()->Item(name)->Properties();
    // Both classes report Instancing Private and Persistable 0.
    EXPECT_EQ(properties->Item(u"Instancing")->Value(), common::Variant(Instancing::Private));
    EXPECT_EQ(properties->Item(u"Persistable")->Value(), common::Variant(std::int32_t{0}));
  }
}

}  // namespace
}  // namespace vbide
