// A project written to compile as 32-bit and as 64-bit code: procedures whose
// header repeats under #If, #ElseIf and #Else are one procedure each, as the
// environment lists them.
#include <gtest/gtest.h>

#include "fixture_support.h"

namespace vbide {
namespace {

using testing::WarningLog;

struct ProcedureLines {
  std::u16string name;
  std::int32_t kind;
  std::int32_t start;
  std::int32_t body;
  std::int32_t count;
  bool operator==(const ProcedureLines&) const = default;
};

// The procedures in the order a walk over the code module meets them.
std::vector<ProcedureLines> Walk(const CodeModule& code) {
  std::vector<ProcedureLines> procedures;
  for (auto line = code.CountOfDeclarationLines() + 1; line < code.CountOfLines();) {
    std::int32_t kind = 0;
    auto name = code.ProcOfLine(line, kind);
    ProcedureLines p{name, kind, code.ProcStartLine(name, kind), code.ProcBodyLine(name, kind),
                     code.ProcCountLines(name, kind)};
    line += p.count;
    procedures.push_back(std::move(p));
  }
  return procedures;
}

TEST(Conditional, RepeatedHeadersMakeOneProcedure) {
  WarningLog log;
  auto project = LoadProject(std::filesystem::path(REALWORLD_FIXTURES) / "Conditional/Conditional.vbp",
                             1252, log.handler());
  EXPECT_EQ(log.texts, std::vector<std::u16string>{});
  const auto window = project->VBComponents()->Item(u"CWindow")->CodeModule();
  EXPECT_EQ(window->CountOfDeclarationLines(), 8);
  EXPECT_EQ(Walk(*window), (std::vector<ProcedureLines>{
                               {u"hWnd", ProcKind::Get, 9, 14, 11},
                               {u"hWnd", ProcKind::Let, 20, 25, 11},
                               {u"Document", ProcKind::Set, 31, 36, 11},
                               {u"ISubclass_Message", ProcKind::Proc, 42, 44, 10},
                               {u"mDoc_onclick", ProcKind::Proc, 52, 54, 8},
                               {u"Move", ProcKind::Proc, 60, 66, 11},
                               {u"Class_Initialize", ProcKind::Proc, 71, 72, 4},
                           }));
  std::int32_t kind = 0;
  EXPECT_EQ(window->ProcOfLine(16, kind), u"hWnd");  // the #Else header
  EXPECT_EQ(kind, ProcKind::Get);
  EXPECT_EQ(window->ProcOfLine(48, kind), u"ISubclass_Message");  // the third header

  const auto module = project->VBComponents()->Item(u"modApi")->CodeModule();
  std::vector<std::u16string> names;
  for (const auto& p : Walk(*module)) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"PointerSize", u"Touch"}));
  EXPECT_EQ(module->Lines(module->ProcStartLine(u"Touch", 0), 1), u"");
  EXPECT_EQ(module->Lines(module->ProcBodyLine(u"Touch", 0), 1),
            u"Public Sub Touch(ByVal hWnd As LongPtr)");
}

}  // namespace
}  // namespace vbide
