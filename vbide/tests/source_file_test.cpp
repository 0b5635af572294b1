/*
 * Tests how a form, class or module file is split into its parts. ParseSourceFile takes the split
 * lines and a warning sink that names the file. It separates the leading VERSION and Object
 * header, the tree of Begin/End object blocks, a class's BEGIN…END settings and every Attribute
 * line from the code lines the code module shows, and records each code line's line number in the
 * file. ClassInstancing then works out a class's instancing from the MultiUse setting and the VB_
 * attributes.
 */
#include "source_file.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "file_text.h"
#include "instancing.h"
#include "vbide/constants.h"

namespace vbide {
namespace {

struct Parsed {
  SourceFile file;
  std::vector<std::u16string> warnings;
};

// The sink prefixes each warning with "f.frm:" and the line number, as the expected texts below
// show.
Parsed Parse(std::u16string_view text) {
  Parsed parsed;
  WarningHandler handler = [&](const Warning& w) { parsed.warnings.push_back(w.text()); };
  parsed.file = ParseSourceFile(SplitLines(text), WarningSink(handler, u"f.frm"));
  return parsed;
}

using Lines = std::vector<std::u16string_view>;

TEST(ParseSourceFile, HidesTheHeaderAndEveryAttributeLine) {
  auto parsed = Parse(
      u"VERSION 5.00\n"
      u"Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\n"
      u"Begin VB.Form frmA \n"
      u"   Caption = \"A\"\n"
      u"End\n"
      u"Attribute VB_Name = \"frmA\"\n"
      u"Attribute VB_Exposed = False\n"
      u"Option Explicit\n"
      u"Public Property Get Value() As Long\n"
      u"Attribute Value.VB_UserMemId = 0\n"
      u"    Attribute Value.VB_Description = \"indented\"\n"
      u"End Property\n");
  EXPECT_TRUE(parsed.warnings.empty());
  EXPECT_EQ(parsed.file.codeLines,
            (Lines{u"Option Explicit", u"Public Property Get Value() As Long", u"End Property"}));
  EXPECT_EQ(parsed.file.fileLines, (std::vector<std::int32_t>{8, 9, 12}));
  // Attribute names are matched without regard to case. Member attributes such as
  // Value.VB_UserMemId are not kept among the module's attributes.
  ASSERT_NE(parsed.file.attribute(u"vb_name"), nullptr);
  EXPECT_EQ(*parsed.file.attribute(u"VB_Name"), common::Variant(u"frmA"));
  EXPECT_EQ(parsed.file.attribute(u"Value.VB_UserMemId"), nullptr);
  // Node 0 is the outermost Begin block; the trailing space after "frmA" is not part of its name.
  ASSERT_TRUE(parsed.file.designer.has_value());
  EXPECT_EQ(parsed.file.designer->nodes[0].className, u"VB.Form");
  EXPECT_EQ(parsed.file.designer->nodes[0].name, u"frmA");
}

// Once code has begun, lines that look like Object or Begin lines stay code and open no designer.
TEST(ParseSourceFile, BeginAndObjectLinesInsideTheCodeStayCode) {
  auto parsed = Parse(u"Attribute VB_Name = \"m\"\nOption Explicit\nObject = 1\nBegin X Y\n");
  EXPECT_EQ(parsed.file.codeLines, (Lines{u"Option Explicit", u"Object = 1", u"Begin X Y"}));
  EXPECT_FALSE(parsed.file.designer.has_value());
}

// The class block uses an upper-case BEGIN and END with no class name. Its values are read as
// numbers with the trailing comment dropped, and it produces no designer.
TEST(ParseSourceFile, ClassSettingsBlock) {
  auto parsed = Parse(
      u"VERSION 1.0 CLASS\nBEGIN\n  MultiUse = 0   'False\n  Persistable = 1  'Persistable\nEND\n"
      u"Attribute VB_Name = \"C\"\nOption Explicit\n");
  EXPECT_FALSE(parsed.file.designer.has_value());
  ASSERT_NE(parsed.file.classSetting(u"MultiUse"), nullptr);
  EXPECT_EQ(*parsed.file.classSetting(u"MultiUse"), common::Variant(std::int32_t{0}));
  EXPECT_EQ(parsed.file.codeLines, Lines{u"Option Explicit"});
}

// Nodes are stored flat in file order, and children are referred to by index. The form holds 1 and
// 3, and the frame holds 2. BeginProperty groups, including nested ones and the "Begin = 1" inside
// them, add neither nodes nor settings to fra.
TEST(ParseSourceFile, ControlTreeWithPropertyGroups) {
  auto parsed = Parse(
      u"VERSION 5.00\n"
      u"Begin VB.Form f\n"
      u"   Begin VB.Frame fra\n"
      u"      BeginProperty Font\n"
      u"         Name = \"Arial\"\n"
      u"         BeginProperty Inner {00000000-0000-0000-0000-000000000000}\n"
      u"            Begin = 1\n"
      u"         EndProperty\n"
      u"      EndProperty\n"
      u"      Begin VB.Label lbl\n"
      u"         Index = 2\n"
      u"      End\n"
      u"   End\n"
      u"   Begin VB.Timer tmr\n"
      u"   End\n"
      u"End\n"
      u"Attribute VB_Name = \"f\"\n");
  EXPECT_TRUE(parsed.warnings.empty());
  const auto& nodes = parsed.file.designer->nodes;
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[0].children, (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(nodes[1].name, u"fra");
  EXPECT_TRUE(nodes[1].settings.empty());
  EXPECT_EQ(nodes[1].children, std::vector<std::size_t>{2});
  EXPECT_EQ(nodes[2].settings.at(0).name, u"Index");
  EXPECT_EQ(nodes[3].className, u"VB.Timer");
  EXPECT_TRUE(parsed.file.codeLines.empty());
}

TEST(ParseSourceFile, BadObjectDescriptionsAreWarnedAboutAndStepped) {
  struct Case {
    const char* title;
    std::u16string text;
    std::vector<std::u16string> warnings;
    Lines code;
  };
  const Case cases[] = {
      {"a line that is no setting",
       u"Begin VB.Form f\n  what is this\n  Caption = \"x\"\nEnd\nSub A()\n",
       {u"f.frm:2: cannot understand this line of the object description"},
       {u"Sub A()"}},
      {"unterminated block ends before the attributes",
       u"VERSION 5.00\nBegin VB.Form f\n  Begin VB.Label l\n  End\nAttribute VB_Name = \"f\"\nOption Explicit\n",
       {u"f.frm:2: the object description that starts here has no End"},
       {u"Option Explicit"}},
      {"unterminated block at the end of the file",
       u"Begin VB.Form f\n  Begin VB.Label l\n",
       {u"f.frm:1: the object description that starts here has no End"},
       {}},
      {"Begin without names and a stray EndProperty",
       u"Begin VB.Form f\n  Begin\n  End\n  EndProperty\nEnd\n",
       {u"f.frm:2: Begin without a class and a control name",
        u"f.frm:4: EndProperty without BeginProperty"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto parsed = Parse(c.text);
    EXPECT_EQ(parsed.warnings, c.warnings);
    EXPECT_EQ(parsed.file.codeLines, c.code);
  }
}

// The 10000 nested blocks must form a chain in which every node but the last has the next as its
// only child, and the code after them must still be found.
TEST(ParseSourceFile, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 10000;
  std::u16string text = u"VERSION 5.00\n";
  for (int i = 0; i < kDepth; ++i) text += u"Begin VB.PictureBox p\n";
  for (int i = 0; i < kDepth; ++i) text += u"End\n";
  text += u"Attribute VB_Name = \"f\"\nOption Explicit\n";
  auto parsed = Parse(text);
  EXPECT_TRUE(parsed.warnings.empty());
  ASSERT_EQ(parsed.file.designer->nodes.size(), static_cast<std::size_t>(kDepth));
  EXPECT_EQ(parsed.file.designer->nodes[kDepth - 2].children,
            std::vector<std::size_t>{kDepth - 1});
  EXPECT_EQ(parsed.file.codeLines, Lines{u"Option Explicit"});
}

TEST(ClassInstancing, FromSettingsAndAttributes) {
  struct Case {
    std::u16string multiUse;
    std::u16string global;
    std::u16string creatable;
    std::u16string exposed;
    std::int32_t instancing;
  };
  // MultiUse -1 or 0 picks multi or single use, and VB_GlobalNameSpace True makes the global
  // variant. VB_Exposed False gives Private. VB_Creatable False gives PublicNotCreatable, unless
  // the class is global, where GlobalMultiUse wins.
  const Case cases[] = {
      {u"-1", u"False", u"True", u"False", Instancing::Private},
      {u"-1", u"False", u"False", u"True", Instancing::PublicNotCreatable},
      {u"0", u"False", u"True", u"True", Instancing::SingleUse},
      {u"0", u"True", u"True", u"True", Instancing::GlobalSingleUse},
      {u"-1", u"False", u"True", u"True", Instancing::MultiUse},
      {u"-1", u"True", u"False", u"True", Instancing::GlobalMultiUse},
      {u"-1", u"True", u"True", u"True", Instancing::GlobalMultiUse},
  };
  for (const auto& c : cases) {
    auto parsed = Parse(u"VERSION 1.0 CLASS\nBEGIN\n  MultiUse = " + c.multiUse +
                        u"\nEND\nAttribute VB_Name = \"C\"\nAttribute VB_GlobalNameSpace = " +
                        c.global + u"\nAttribute VB_Creatable = " + c.creatable +
                        u"\nAttribute VB_Exposed = " + c.exposed + u"\n");
    // The expected value labels the failing row.
    EXPECT_EQ(ClassInstancing(parsed.file), c.instancing) << c.instancing;
  }
  // A class with no settings block and no VB_Exposed attribute counts as Private.
  EXPECT_EQ(ClassInstancing(Parse(u"Attribute VB_Name = \"C\"\n").file), Instancing::Private);
}

}  // namespace
}  // namespace vbide
