// The breakdown on odd input: an object model whose calls fail, controls that
// cannot be read, containers nested ten thousand deep, and procedures far
// beyond the lines a 16-bit number can count.
#include <utility>

#include "break_down_test_support.h"

namespace duzadediv6 {
namespace {

using testing::ErrorNumber;
using testing::Extraction;
using testing::Texts;

// The error number every injected failure carries; the tests compare against it to tell an
// injected failure from any other error the breakdown might raise.
constexpr std::int32_t kInjected = 1004;

// Raises kInjected with a message naming the member, so a failing fake never returns to its
// caller.
[[noreturn]] void Fail(std::u16string_view member) {
  common::raise(kInjected, u"FakeModel", u"injected failure of " + std::u16string(member));
}

// A code module that passes every call on to a real one, except that the
// n-th call of one member fails.
class FaultyCodeModule : public vbide::CodeModule {
 public:
  // call counts from 1 among the calls of member only, so a call of 0 or below never fails and
  // calls of other members always pass through.
  FaultyCodeModule(std::shared_ptr<vbide::CodeModule> inner, std::u16string member, int call)
      : inner_(std::move(inner)), member_(std::move(member)), call_(call) {}

  // Each override counts first and forwards afterwards, so the failing call never reaches the
  // wrapped module.
  std::int32_t CountOfLines() const override {
    Count(u"CountOfLines");
    return inner_->CountOfLines();
  }
  std::int32_t CountOfDeclarationLines() const override {
    Count(u"CountOfDeclarationLines");
    return inner_->CountOfDeclarationLines();
  }
  std::u16string Lines(std::int32_t start, std::int32_t count) const override {
    Count(u"Lines");
    return inner_->Lines(start, count);
  }
  std::u16string ProcOfLine(std::int32_t line, std::int32_t& kind) const override {
    Count(u"ProcOfLine");
    return inner_->ProcOfLine(line, kind);
  }
  std::int32_t ProcStartLine(std::u16string_view name, std::int32_t kind) const override {
    Count(u"ProcStartLine");
    return inner_->ProcStartLine(name, kind);
  }
  std::int32_t ProcBodyLine(std::u16string_view name, std::int32_t kind) const override {
    Count(u"ProcBodyLine");
    return inner_->ProcBodyLine(name, kind);
  }
  std::int32_t ProcCountLines(std::u16string_view name, std::int32_t kind) const override {
    Count(u"ProcCountLines");
    return inner_->ProcCountLines(name, kind);
  }

 private:
  // Only calls of member_ raise calls_; with call_ 3, the first two calls go through and the third
  // raises.
  void Count(std::u16string_view member) const {
    if (member == member_ && ++calls_ == call_) Fail(member);
  }

  std::shared_ptr<vbide::CodeModule> inner_;
  std::u16string member_;
  int call_;
  // Mutable because the counting happens inside const overrides.
  mutable int calls_ = 0;
};

// Items reached by position or by name; the item at failAt fails.
template <class T>
class FakeCollection : public vbide::Collection<T> {
 public:
  // Positions run from 1, so the default failAt of 0 leaves every valid position readable.
  explicit FakeCollection(std::vector<std::pair<std::u16string, std::shared_ptr<T>>> items,
                          std::int32_t failAt = 0)
      : items_(std::move(items)), failAt_(failAt) {}

  std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }
  std::shared_ptr<T> Item(std::int32_t index) const override {
    // The injected failure is checked before the range, so Item(failAt) fails with kInjected even
    // when failAt is out of range.
    if (index == failAt_) Fail(u"Item");
    if (index < 1 || index > Count())
      common::raiseVb(common::vb::kSubscriptOutOfRange, u"FakeModel");
    return items_[static_cast<std::size_t>(index - 1)].second;
  }
  // The lookup by name ignores case, returns the first key that matches and never fails through
  // failAt.
  std::shared_ptr<T> Item(std::u16string_view name) const override {
    for (const auto& [key, item] : items_)
      if (common::equalsIgnoreCase(key, name)) return item;
    common::raiseVb(common::vb::kSubscriptOutOfRange, u"FakeModel");
  }

 private:
  std::vector<std::pair<std::u16string, std::shared_ptr<T>>> items_;
  std::int32_t failAt_;
};

class FakeProperty : public vbide::Property {
 public:
  FakeProperty(std::u16string name, common::Variant value)
      : name_(std::move(name)), value_(std::move(value)) {}
  std::u16string Name() const override { return name_; }
  common::Variant Value() const override { return value_; }

 private:
  std::u16string name_;
  common::Variant value_;
};

// A control whose "Name" property holds name, or which has no "Name" when
// name is empty; Properties, ContainedVBControls or one of the contained
// controls fail where asked to.
struct FakeControlShape {
  std::u16string name;
  std::vector<FakeControlShape> children = {};
  bool failProperties = false;
  bool failContained = false;
  // 0 makes no contained control fail, since positions start at 1.
  std::int32_t failChild = 0;  // position of a contained control that fails
};

class FakeControl : public vbide::VBControl {
 public:
  explicit FakeControl(const FakeControlShape& shape) : shape_(shape) {}
  std::u16string ClassName() const override { return u"VB.Frame"; }
  // Caption is always present, and Name only when the shape's name is non-empty, so an empty name
  // gives a control without a Name property.
  std::shared_ptr<vbide::Collection<vbide::Property>> Properties() const override {
    if (shape_.failProperties) Fail(u"Properties");
    std::vector<std::pair<std::u16string, std::shared_ptr<vbide::Property>>> properties = {
        {u"Caption", std::make_shared<FakeProperty>(u"Caption", u"x")}};
    if (!shape_.name.empty())
      properties.emplace_back(u"Name", std::make_shared<FakeProperty>(u"Name", shape_.name));
    return std::make_shared<FakeCollection<vbide::Property>>(std::move(properties));
  }
  std::shared_ptr<vbide::Collection<vbide::VBControl>> ContainedVBControls() const override;

 private:
  FakeControlShape shape_;
};

// Each control is keyed by its shape's name, and failAt makes the control at that position fail
// when it is fetched.
std::shared_ptr<vbide::Collection<vbide::VBControl>> Controls(
    const std::vector<FakeControlShape>& shapes, std::int32_t failAt = 0) {
  std::vector<std::pair<std::u16string, std::shared_ptr<vbide::VBControl>>> items;
  for (const auto& shape : shapes)
    items.emplace_back(shape.name, std::make_shared<FakeControl>(shape));
  return std::make_shared<FakeCollection<vbide::VBControl>>(std::move(items), failAt);
}

// The contained collection is built anew from the children on each call, so nesting is only as
// deep as the tree actually visited.
std::shared_ptr<vbide::Collection<vbide::VBControl>> FakeControl::ContainedVBControls() const {
  if (shape_.failContained) Fail(u"ContainedVBControls");
  return Controls(shape_.children, shape_.failChild);
}

// A designer whose controls are given, or whose control collection fails when null.
class FakeDesigner : public vbide::Designer {
 public:
  explicit FakeDesigner(std::shared_ptr<vbide::Collection<vbide::VBControl>> controls)
      : controls_(std::move(controls)) {}
  // A designer built with null controls fails here, so the breakdown gets no control collection at
  // all.
  std::shared_ptr<vbide::Collection<vbide::VBControl>> VBControls() const override {
    if (!controls_) Fail(u"VBControls");
    return controls_;
  }

 private:
  std::shared_ptr<vbide::Collection<vbide::VBControl>> controls_;
};

// A real component with its code module or its designer replaced.
class FakeComponent : public vbide::VBComponent {
 public:
  // A null code module or a null designer falls back to the real component's own, so one fake can
  // replace just one part.
  FakeComponent(std::shared_ptr<vbide::VBComponent> inner, std::shared_ptr<vbide::CodeModule> code,
                std::shared_ptr<vbide::Designer> designer)
      : inner_(std::move(inner)), code_(std::move(code)), designer_(std::move(designer)) {}
  std::u16string Name() const override { return inner_->Name(); }
  std::int32_t Type() const override { return inner_->Type(); }
  std::int16_t FileCount() const override { return inner_->FileCount(); }
  std::u16string FileNames(std::int16_t index) const override { return inner_->FileNames(index); }
  std::shared_ptr<vbide::Collection<vbide::Property>> Properties() const override {
    return inner_->Properties();
  }
  std::shared_ptr<vbide::CodeModule> CodeModule() const override {
    return code_ ? code_ : inner_->CodeModule();
  }
  std::shared_ptr<vbide::Designer> Designer() const override {
    return designer_ ? designer_ : inner_->Designer();
  }

 private:
  std::shared_ptr<vbide::VBComponent> inner_;
  std::shared_ptr<vbide::CodeModule> code_;
  std::shared_ptr<vbide::Designer> designer_;
};

class BreakDownOddInput : public testing::PatternSetTest {
 protected:
  // The project is loaded once for the suite and shared by its tests; the fakes only wrap its
  // frmEdges form and never change it.
  static void SetUpTestSuite() {
    edges_ = testing::LoadQuietly(testing::BreakdownFixture("edges/Edges.vbp"))->ActiveVBProject();
  }
  static void TearDownTestSuite() { edges_.reset(); }
  static std::shared_ptr<vbide::VBComponent> Form() {
    return edges_->VBComponents()->Item(u"frmEdges");
  }

  static std::shared_ptr<vbide::VBProject> edges_;
};
std::shared_ptr<vbide::VBProject> BreakDownOddInput::edges_;

TEST_F(BreakDownOddInput, AFailingCallEndsExtractAndKeepsWhatWasFilled) {
  // frmEdges in developer documentation: seven procedures, seven controls.
  struct Case {
    std::u16string member;
    int call;
    bool header;  // the declarations were read
    std::size_t controls;
    Texts procedures;
  };
  // The expectations fix the order of Extract's work: declarations are read before the controls,
  // and the controls before the procedures. Failing the third ProcBodyLine call keeps two
  // procedures, and failing the seventh ProcCountLines call keeps six, consistent with one call
  // per procedure.
  for (const Case& c : {
           Case{u"CountOfDeclarationLines", 1, false, 0, {}},
           Case{u"Lines", 1, false, 0, {}},
           Case{u"CountOfLines", 1, true, 7, {}},
           Case{u"ProcOfLine", 1, true, 7, {}},
           Case{u"ProcBodyLine", 3, true, 7, {u"tmrpoll_Timer", u"cmdOKClick"}},
           Case{u"ProcCountLines",
                7,
                true,
                7,
                {u"tmrpoll_Timer", u"cmdOKClick", u"Form_Resize", u"mTicker_Tick",
                 u"txtName_Change", u"IThing_Refresh"}},
       }) {
    SCOPED_TRACE(testing::Utf8(c.member) + " call " + std::to_string(c.call));
    auto code = std::make_shared<FaultyCodeModule>(Form()->CodeModule(), c.member, c.call);
    QmBreakDown breakdown;
    breakdown.Developer(true);
    EXPECT_EQ(ErrorNumber([&] {
                breakdown.Extract(std::make_shared<FakeComponent>(Form(), code, nullptr));
              }),
              kInjected);
    // A header that was read shows one WithEvents declaration, and a header that was not read
    // shows none.
    EXPECT_EQ(breakdown.Header().HWithEvents().count(), c.header ? 1 : 0);
    EXPECT_EQ(breakdown.Controls().count(), static_cast<std::int32_t>(c.controls));
    EXPECT_EQ(testing::Links(breakdown.Subroutines()), c.procedures);
  }

  // The designer's control collection cannot be had.
  QmBreakDown breakdown;
  // With the code module left real, the declarations are read before VBControls fails, so the
  // header is filled while controls and procedures stay empty.
  auto component =
      std::make_shared<FakeComponent>(Form(), nullptr, std::make_shared<FakeDesigner>(nullptr));
  EXPECT_EQ(ErrorNumber([&] { breakdown.Extract(component); }), kInjected);
  EXPECT_EQ(breakdown.Header().HImplemented().count(), 1);
  EXPECT_TRUE(breakdown.Controls().empty());
  EXPECT_TRUE(breakdown.Subroutines().empty());
}

TEST_F(BreakDownOddInput, ControlsThatCannotBeReadAreSkipped) {
  // Only the failing step is lost: a control whose properties fail, one
  // without a name, a name already listed (in other case), a collection item
  // that fails, and a container whose contents fail.
  const std::vector<FakeControlShape> shapes = {
      {u"cmdOK"},
      {u"lost", {}, true},
      {u""},
      {u"picBar", {{u"txtName"}, {u"CMDOK"}, {u"broken"}, {u"gone"}}, false, false, 3},
      {u"fraOuter", {{u"hidden"}}, false, true},
      {u"lblTail"},
  };
  auto designer = std::make_shared<FakeDesigner>(Controls(shapes));
  const Extraction form(std::make_shared<FakeComponent>(Form(), nullptr, designer), true);
  // The order is depth first. lost (its properties fail), the nameless control, CMDOK (a repeat of
  // cmdOK), broken (position 3 in picBar) and hidden (its container's contents fail) drop out,
  // while fraOuter itself is still listed.
  EXPECT_EQ(testing::ControlNames(*form.breakdown),
            (Texts{u"cmdOK", u"picBar", u"txtName", u"gone", u"fraOuter", u"lblTail"}));
  // The form's handlers of the controls that were listed still belong to them.
  EXPECT_EQ(form->Subroutines().item(5).BaseName(), u"txtName");
}

TEST_F(BreakDownOddInput, TenThousandNestedContainers) {
  constexpr int kDepth = 10000;
  std::string frm = "VERSION 5.00\r\nBegin VB.Form frmDeep\r\n";
  // Each frame opens inside the previous one, so fra9999 lies ten thousand levels deep.
  for (int i = 0; i < kDepth; ++i) frm += "Begin VB.Frame fra" + std::to_string(i) + "\r\n";
  for (int i = 0; i < kDepth; ++i) frm += "End\r\n";
  // lblLast comes after all frames are closed, so it sits directly in the form, beside fra0.
  frm += "Begin VB.Label lblLast\r\nEnd\r\n";
  frm += "End\r\nAttribute VB_Name = \"frmDeep\"\r\nOption Explicit\r\n\r\n";
  frm += "Private Sub fra9999_Click()\r\nEnd Sub\r\n\r\nPrivate Sub lblLast_Click()\r\nEnd Sub\r\n";
  testing::TempFolder folder;
  folder.Write("frmDeep.frm", frm);
  const auto project =
      testing::LoadQuietly(folder.Write("Deep.vbp", "Type=Exe\r\nForm=frmDeep.frm\r\n"));

  // The names run from the outermost frame to the innermost, and lblLast comes last.
  const Extraction deep(project->ActiveVBProject()->VBComponents()->Item(u"frmDeep"), true);
  Texts expected;
  for (int i = 0; i < kDepth; ++i) expected.push_back(common::fromAscii("fra" + std::to_string(i)));
  expected.push_back(u"lblLast");
  EXPECT_EQ(testing::ControlNames(*deep.breakdown), expected);
  // The handler of the deepest frame is still tied to it.
  EXPECT_EQ(deep->Subroutines().item(1).BaseName(), u"fra9999");
  EXPECT_EQ(deep->Subroutines().item(2).BaseName(), u"lblLast");
}

TEST_F(BreakDownOddInput, ProceduresBeyondLine32767AreDocumented) {
  // A first procedure of 70 000 lines pushes the second past both 32 767 and 65 535.
  std::string bas =
      "Attribute VB_Name = \"modLong\"\r\nOption Explicit\r\n\r\nPublic Sub First()\r\n";
  // The 70 000 body lines push Far past 32 767 and 65 535, the largest signed and unsigned 16-bit
  // values.
  for (int i = 0; i < 70000; ++i) bas += "    n = n + 1\r\n";
  bas +=
      "End Sub\r\n\r\n'** Far away.\r\n'*\r\nPublic Sub Far(ByVal a As Long, _\r\n    ByVal b As "
      "Long)\r\nEnd Sub\r\n";
  testing::TempFolder folder;
  folder.Write("modLong.bas", bas);
  const auto project =
      testing::LoadQuietly(folder.Write("Long.vbp", "Type=Exe\r\nModule=modLong; modLong.bas\r\n"));

  const Extraction module(project->ActiveVBProject()->VBComponents()->Item(u"modLong"), false);
  ASSERT_EQ(testing::Links(module->Subroutines()), (Texts{u"First", u"Far"}));
  const auto& far = module->Subroutines().item(2);
  EXPECT_EQ(far.PStartLine(), 70005);
  EXPECT_EQ(far.PBodyLine(), 70008);
  EXPECT_EQ(far.ProcDefinition(), u"Public Sub Far(ByVal a As Long,     ByVal b As Long)");
  // Removing the markers turns "'** Far away." into "Far away." and "'*" into an empty line, and
  // joining and trimming the two lines leaves "Far away.".
  EXPECT_EQ(far.DescShort(), u"Far away.");
}

}  // namespace
}  // namespace duzadediv6
