// The breakdown of single components: what each procedure record receives
// (lines, definition, comments, documentation), the progress messages of one
// extraction, the author list, and the state before and without an extraction.
#include "source/qm_break_down.h"

#include "break_down_test_support.h"

namespace duzadediv6 {
namespace {

using testing::ErrorNumber;
using testing::Extraction;
using testing::Texts;

// Each of the two projects is loaded once per suite and held in static pointers shared by every
// test. Tests fetch components from them by name and extract a fresh breakdown each time.
class QmBreakDownTest : public testing::PatternSetTest {
 protected:
  // LoadQuietly adds a test failure for each load warning. Only the active project of each file is
  // kept.
  static void SetUpTestSuite() {
    basics_ = testing::LoadQuietly(testing::VbideFixture("basics/Basics.vbp"))->ActiveVBProject();
    edges_ = testing::LoadQuietly(testing::BreakdownFixture("edges/Edges.vbp"))->ActiveVBProject();
  }
  // Releasing the projects here means no loaded object model outlives the suite.
  static void TearDownTestSuite() {
    basics_.reset();
    edges_.reset();
  }

  static std::shared_ptr<vbide::VBComponent> Basics(std::u16string_view name) {
    return basics_->VBComponents()->Item(name);
  }
  static std::shared_ptr<vbide::VBComponent> Edges(std::u16string_view name) {
    return edges_->VBComponents()->Item(name);
  }

  // The procedure with that anchor in any of the three collections.
  static const QmProcDef& Procedure(const QmBreakDown& breakdown, std::u16string_view link) {
    // Searches subroutines, then functions, then properties, and returns the first procedure with
    // that anchor. The reference points into the breakdown, so the Extraction must outlive its
    // use.
    for (const auto* list :
         {&breakdown.Subroutines(), &breakdown.Functions(), &breakdown.Properties()})
      for (const auto& procedure : *list)
        if (procedure.PLinkTo() == link) return procedure;
    // A missing anchor throws, and gtest reports the throw as a failure of the test.
    throw std::runtime_error("no procedure " + testing::Utf8(link));
  }

  static std::shared_ptr<vbide::VBProject> basics_;
  static std::shared_ptr<vbide::VBProject> edges_;
};
// Non-inline static members need these definitions outside the class.
std::shared_ptr<vbide::VBProject> QmBreakDownTest::basics_;
std::shared_ptr<vbide::VBProject> QmBreakDownTest::edges_;

// Example: "Private Sub _" followed by "    Spread()" gives "Private Sub " plus "    Spread()",
// which is five blanks before Spread. Expose is the leading scope word.
TEST_F(QmBreakDownTest, ContinuedDefinitionsAreOneLine) {
  // One blank where each " _" was, and the next line as it is, indentation included.
  const Extraction procs(Basics(u"modProcs"), true);
  // Each run of 20 blanks is the one blank for " _" plus the continued line's 19 columns of
  // indentation.
  EXPECT_EQ(Procedure(*procs.breakdown, u"Add").ProcDefinition(),
            u"Public Function Add(ByVal a As Long, " + std::u16string(20, u' ') +
                u"ByVal b As Long) " + std::u16string(20, u' ') + u"As Long");
  EXPECT_EQ(Procedure(*procs.breakdown, u"Spread").ProcDefinition(), u"Private Sub     Spread()");
  EXPECT_EQ(Procedure(*procs.breakdown, u"Spread").Expose(), u"Private");

  const Extraction docs(Edges(u"modDocs"), true);
  EXPECT_EQ(Procedure(*docs.breakdown, u"Accumulate").ProcDefinition(),
            u"Public Function Accumulate(ByVal Value As Long,         Optional ByVal Times As "
            u"Long = 1) As Long");
}

TEST_F(QmBreakDownTest, LinesAndCommentsOfEachProcedure) {
  // modDocs, as the code window numbers it:
  //  1 Option Explicit / 3 Private mTotal / 5 plain comment / 7-10 block /
  // 11 plain comment / 13-17 Accumulate / 18-19 Tick / 20-21 Helper /
  // 23-24 block / 25-27 Total Get / 29-30 Total Let / 31-32 Owner Set / 33 Last.
  const Extraction docs(Edges(u"modDocs"), true);
  struct Case {
    std::u16string_view link;
    std::int32_t start, body, count;
    std::u16string_view descShort;
  };
  for (const Case& c :
       {Case{u"Accumulate", 4, 13, 14, u"Adds a value to the total."},
        Case{u"Tick", 18, 18, 2, u""}, Case{u"Helper", 20, 20, 2, u""},
        Case{u"Total_get", 22, 25, 6, u"The running total."}, Case{u"Total_let", 28, 29, 3, u""},
        Case{u"Owner_set", 31, 31, 2, u""}, Case{u"Last", 33, 33, 1, u""}}) {
    SCOPED_TRACE(testing::Utf8(c.link));
    const auto& p = Procedure(*docs.breakdown, c.link);
    EXPECT_EQ(p.PStartLine(), c.start);
    EXPECT_EQ(p.PBodyLine(), c.body);
    EXPECT_EQ(p.PCountLines(), c.count);
    EXPECT_EQ(p.DescShort(), c.descShort);
  }

  // The block among plain comments and blank lines documents the procedure.
  const auto& accumulate = Procedure(*docs.breakdown, u"Accumulate");
  // The block's lines are joined into one text without their comment marks.
  EXPECT_EQ(accumulate.Comments(),
            u"Adds a value to the total. @param Value what to add "
            u"@returns the new total");
  ASSERT_EQ(accumulate.ParamCount(), 1);
  EXPECT_EQ(accumulate.Param(1).PName(), u"Value");
  EXPECT_EQ(accumulate.Param(1).PDesc(), u"what to add");
  EXPECT_EQ(accumulate.Returns(), u"the new total");
  // Only plain comments and blank lines in front: nothing documented.
  EXPECT_EQ(Procedure(*docs.breakdown, u"Total_let").Comments(), u"");

  // PName is the property name without the suffix that the anchor adds for Get, Let or Set.
  const auto& total = Procedure(*docs.breakdown, u"Total_get");
  EXPECT_EQ(total.PName(), u"Total");
  EXPECT_EQ(total.PExtType(), vbide::ProcKind::Get);
  EXPECT_EQ(Procedure(*docs.breakdown, u"Total_let").PExtType(), vbide::ProcKind::Let);
  EXPECT_EQ(Procedure(*docs.breakdown, u"Owner_set").PExtType(), vbide::ProcKind::Set);
}

// None of these is owned. "cmdOKClick" lacks the underscore after the control name, Form_Resize is
// the form's own event, and Recalc names nothing.
TEST_F(QmBreakDownTest, GeneralProceduresHaveNoCategoryOrOwner) {
  const Extraction form(Edges(u"frmEdges"), true);
  for (auto link : {u"cmdOKClick", u"Form_Resize", u"Recalc"}) {
    SCOPED_TRACE(testing::Utf8(link));
    EXPECT_EQ(Procedure(*form.breakdown, link).BaseType(), u"");
    EXPECT_EQ(Procedure(*form.breakdown, link).BaseName(), u"");
  }
}

// Messages come in a fixed order, and each header message appears only when its step applies. A
// module skips "implemented interfaces" (header[4]) and control scanning. A component with no
// declarations section skips the whole header list.
TEST_F(QmBreakDownTest, ProgressMessagesInOrderOnlyThoseThatOccur) {
  const Texts header = {u"extracting authors list",           u"extracting notes list",
                        u"extracting revision list",          u"extracting constant declarations",
                        u"extracting implemented interfaces", u"extracting external declarations",
                        u"extracting variable declarations",  u"extracting event sources"};
  // Joins the expected parts into one list.
  auto expect = [](std::initializer_list<Texts> parts) {
    Texts all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // A form with a header block, an interface and controls: every message.
  EXPECT_EQ(Extraction(Edges(u"frmEdges"), false).messages,
            expect({{u"extracting interfaces, constants, ..."},
                    header,
                    {u"Scanning controls...", u"extracting methods..."}}));
  // A module: no controls and no interfaces.
  EXPECT_EQ(Extraction(Edges(u"modNoProcs"), false).messages,
            expect({{u"extracting interfaces, constants, ..."},
                    {header[0], header[1], header[2], header[3], header[5], header[6], header[7]},
                    {u"extracting methods..."}}));
  // No declarations section: the header says nothing.
  EXPECT_EQ(Extraction(Basics(u"modNoDecl"), false).messages,
            (Texts{u"extracting interfaces, constants, ...", u"extracting methods..."}));
}

// AuthorList joins the authors with ", ". DescShort keeps its trailing blank. Component returns
// the same object that was extracted.
TEST_F(QmBreakDownTest, HeaderAndAuthorList) {
  const Extraction form(Edges(u"frmEdges"), false);
  EXPECT_EQ(form->AuthorList(), u"First Author, Second Author");
  EXPECT_EQ(form->Header().DescShort(), u"The form of the edge cases. ");
  EXPECT_EQ(form->Component(), Edges(u"frmEdges"));
  EXPECT_EQ(Extraction(Edges(u"modNoProcs"), false)->AuthorList(), u"Ann, Bob");
  EXPECT_EQ(Extraction(Basics(u"modNoDecl"), false)->AuthorList(), u"");
  EXPECT_EQ(Extraction(Basics(u"modNoDecl"), false)->Header().Definition(), u"");
}

// Before Extract, the collections read empty and the flags false, but Header and AuthorList raise
// object not set.
TEST_F(QmBreakDownTest, NothingBeforeExtract) {
  QmBreakDown breakdown;
  EXPECT_FALSE(breakdown.Developer());
  EXPECT_EQ(breakdown.Component(), nullptr);
  EXPECT_TRUE(breakdown.Controls().empty());
  EXPECT_TRUE(breakdown.Subroutines().empty());
  EXPECT_TRUE(breakdown.Functions().empty());
  EXPECT_TRUE(breakdown.Properties().empty());
  EXPECT_FALSE(breakdown.HasGenMethods() || breakdown.HasImpMethods() ||
               breakdown.HasWthMethods() || breakdown.HasCtlMethods());
  EXPECT_EQ(ErrorNumber([&] { breakdown.Header(); }), common::vb::kObjectNotSet);
  EXPECT_EQ(ErrorNumber([&] { breakdown.AuthorList(); }), common::vb::kObjectNotSet);

  // Without a component, or with one that holds no code, there is nothing to read.
  Texts messages;
  breakdown.OnStateChanged([&](const std::u16string& msg) { messages.push_back(msg); });
  // The first progress message is sent before the component is checked, so a null component still
  // produces it.
  EXPECT_EQ(ErrorNumber([&] { breakdown.Extract(nullptr); }), common::vb::kObjectNotSet);
  EXPECT_EQ(messages, Texts{u"extracting interfaces, constants, ..."});
}

// The Is…Method checks write BaseType and BaseName only on a match. "IShapeDraw" has no
// underscore, so all three checks fail and leave "before". "ISHAPE_Draw" matches regardless of
// case and records the interface in its declared spelling, "IShape".
TEST_F(QmBreakDownTest, ClassificationLeavesAProcedureOfNoOneUnchanged) {
  const Extraction widget(Basics(u"CWidget"), true);
  QmProcDef p;
  p.PName(u"IShapeDraw");
  p.BaseType(u"before");
  p.BaseName(u"before");
  EXPECT_FALSE(widget->IsImplementedMethod(p));
  EXPECT_FALSE(widget->IsEventMethod(p));
  EXPECT_FALSE(widget->IsControlMethod(p));
  EXPECT_EQ(p.BaseType(), u"before");
  EXPECT_EQ(p.BaseName(), u"before");

  p.PName(u"ISHAPE_Draw");
  EXPECT_TRUE(widget->IsImplementedMethod(p));
  EXPECT_EQ(p.BaseType(), u"impl");
  EXPECT_EQ(p.BaseName(), u"IShape");
}

}  // namespace
}  // namespace duzadediv6
