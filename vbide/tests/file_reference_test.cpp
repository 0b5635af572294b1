/*
 * Tests how one reference line of a project file becomes a reference record, and checks the fixed
 * list of built-in references. ParseReference takes three inputs: the line, the folder the project
 * file is in, and a reader that returns a referenced project's name and description. A
 * type-library line is split at its '#' fields into GUID, version, path and description. A project
 * line is resolved against the folder, and its reference is broken only when the file is missing.
 */
#include "file_reference.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "temp_folder.h"
#include "vbide/constants.h"

namespace vbide {
namespace {

TEST(ParseReference, TypeLibraries) {
  struct Case {
    std::u16string line;
    std::u16string name;
    std::u16string description;
    std::int32_t major;
    std::int32_t minor;
  };
  // The version field is read as hexadecimal: "1.a" gives 1 and 10, and "c.1f" gives 12 and 31.
  // The last description keeps its own '#', so only the first four '#' split fields. In the last
  // two cases the expected name is the library file's stem, and the "\3" that follows the file in
  // the last path is not part of it.
  const Case cases[] = {
      {u"*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\Windows\\system32\\stdole2.tlb#OLE Automation",
       u"stdole", u"OLE Automation", 2, 0},
      {u"*\\G{420b2830-e718-11cf-893d-00a0c9054228}#1.0#0#C:\\WINDOWS\\system32\\scrrun.dll#Microsoft Scripting Runtime",
       u"Scripting", u"Microsoft Scripting Runtime", 1, 0},
      {u"*\\G{EF404E00-EDA6-101A-8DAF-00DD010F7EBB}#5.3#0#C:\\Program Files\\Common Files\\Microsoft Shared\\VBA\\VBA6\\VBE6EXT.OLB#Microsoft Visual Basic 6.0 Extensibility",
       u"VBIDE", u"Microsoft Visual Basic 6.0 Extensibility", 5, 3},
      {u"*\\G{3050F1C5-98B5-11CF-BB82-00AA00BDCE0B}#4.0#0#C:\\WINDOWS\\system32\\mshtml.tlb#Microsoft HTML Object Library",
       u"MSHTML", u"Microsoft HTML Object Library", 4, 0},
      {u"*\\G{5C0F3C4E-7A61-4D2B-9E0A-1B2C3D4E5F60}#1.a#0#..\\lib\\AcmeTools.tlb#Acme Tools",
       u"AcmeTools", u"Acme Tools", 1, 10},
      {u"*\\G{5C0F3C4E-7A61-4D2B-9E0A-1B2C3D4E5F61}#c.1f#9#C:\\Acme\\acme.dll\\3#Embedded #3",
       u"acme", u"Embedded #3", 12, 31},
  };
  for (const auto& c : cases) {
    auto reference = ParseReference(c.line, ".", {});
    // The name labels the failing case, and ASSERT ends the test before the dereferences below can
    // touch an empty optional.
    ASSERT_TRUE(reference.has_value()) << common::toUtf8(c.name);
    EXPECT_EQ(reference->name, c.name);
    EXPECT_EQ(reference->description, c.description);
    EXPECT_EQ(reference->major, c.major);
    EXPECT_EQ(reference->minor, c.minor);
    EXPECT_EQ(reference->type, ReferenceKind::TypeLib);
    EXPECT_FALSE(reference->builtIn);
    EXPECT_FALSE(reference->isBroken);
  }
}

TEST(ParseReference, LinesOfAnotherShape) {
  // Each line breaks one rule: it is empty, lacks the "*\G" prefix, has no dot in the version, has
  // a non-hex minor part, lacks the description field, gives "*\A" with no path, or has an unknown
  // letter after "*\".
  const std::u16string lines[] = {
      u"", u"{00020430-0000-0000-C000-000000000046}#2.0#0#x#y", u"*\\G{x}#2#0#p#d",
      u"*\\G{x}#2.q#0#p#d", u"*\\G{x}#2.0#0#p", u"*\\A", u"*\\Zsomething"};
  for (const auto& line : lines) EXPECT_FALSE(ParseReference(line, ".", {}).has_value()) << line.size();
}

// The written path differs in case from Lib/Lib.vbp on disk and is relative to App, a folder that
// was never created. The found reference takes its name and description from the reader. The
// missing one is broken and falls back to its file stem, "Other".
TEST(ParseReference, ProjectsAreBrokenOnlyWhenTheirFileIsMissing) {
  common::testing::TempFolder temp;
  // The file only has to exist; it stays empty because the reader stub ignores the path and
  // supplies the identity itself.
  temp.Write("Lib/Lib.vbp", "");
  auto reader = [](const std::filesystem::path&) {
    return std::optional<ProjectIdentity>(ProjectIdentity{u"AcmeLib", u"Acme library"});
  };
  auto found = ParseReference(u"*\\A..\\LIB\\lib.vbp", temp.path() / "App", reader);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->type, ReferenceKind::Project);
  EXPECT_FALSE(found->isBroken);
  EXPECT_EQ(found->name, u"AcmeLib");
  EXPECT_EQ(found->description, u"Acme library");

  auto missing = ParseReference(u"*\\A..\\Other\\Other.vbp", temp.path() / "App", reader);
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->isBroken);
  EXPECT_EQ(missing->name, u"Other");
}

// All three are version 6.0 type libraries flagged as built in, and their order is part of what is
// checked.
TEST(BuiltInReferences, TheThreeTheEnvironmentAlwaysLists) {
  auto references = BuiltInReferences();
  ASSERT_EQ(references.size(), 3u);
  EXPECT_EQ(references[0].name, u"VBA");
  EXPECT_EQ(references[0].description, u"Visual Basic For Applications");
  EXPECT_EQ(references[1].name, u"VBRUN");
  EXPECT_EQ(references[1].description, u"Visual Basic runtime objects and procedures");
  EXPECT_EQ(references[2].name, u"VB");
  EXPECT_EQ(references[2].description, u"Visual Basic objects and procedures");
  for (const auto& reference : references) {
    EXPECT_EQ(reference.major, 6);
    EXPECT_EQ(reference.minor, 0);
    EXPECT_EQ(reference.type, ReferenceKind::TypeLib);
    EXPECT_TRUE(reference.builtIn);
    EXPECT_FALSE(reference.isBroken);
  }
}

}  // namespace
}  // namespace vbide
