#include "source/qm_break_down.h"

#include <algorithm>
#include <cstdint>

#include "common/error.h"
#include "common/text.h"
#include "pattern_search.h"
#include "vbide/code_module.h"
#include "vbide/collection.h"
#include "vbide/constants.h"
#include "vbide/control.h"
#include "vbide/designer.h"

namespace duzadediv6 {

namespace {

using ControlCollection = vbide::Collection<vbide::VBControl>;

std::shared_ptr<vbide::CodeModule> CodeModuleOf(const std::shared_ptr<vbide::VBComponent>& comp) {
  auto cm = comp ? comp->CodeModule() : nullptr;
  if (!cm) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
  return cm;
}

bool IsPropertyKind(std::int32_t kind) {
  return kind == vbide::ProcKind::Let || kind == vbide::ProcKind::Set ||
         kind == vbide::ProcKind::Get;
}

// The procedure's anchor: a property's Get, Let and Set procedures share a
// name, so each gets its own suffix.
std::u16string LinkName(std::u16string_view name, std::int32_t kind) {
  std::u16string link(name);
  switch (kind) {
    case vbide::ProcKind::Let:
      return link + u"_let";
    case vbide::ProcKind::Set:
      return link + u"_set";
    case vbide::ProcKind::Get:
      return link + u"_get";
    default:
      return link;
  }
}

// Whether the designer of a component of this type holds controls: forms,
// property pages, user controls, user documents, and MDI forms, whose picture
// boxes and menus raise events like the controls of any other form.
bool HasControls(std::int32_t type) {
  switch (type) {
    case vbide::ComponentType::VBForm:
    case vbide::ComponentType::VBMDIForm:
    case vbide::ComponentType::PropPage:
    case vbide::ComponentType::UserControl:
    case vbide::ComponentType::DocObject:
      return true;
    default:
      return false;
  }
}

// Whether text starts with prefix, without regard to case.
bool StartsWithText(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() &&
         common::equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Whether the procedure's name starts with the owner's name and an underscore:
// "Timer1_Timer" belongs to "timer1", "cmdOKClick" not to "cmdOK".
bool BelongsTo(std::u16string_view procName, std::u16string_view owner) {
  return StartsWithText(procName, owner) && procName.size() > owner.size() &&
         procName[owner.size()] == u'_';
}

// The first name of names that owns the procedure; on a match the procedure
// gets the category and that name.
template <class Names>
bool ClaimByPrefix(QmProcDef& pdef, const Names& names, std::u16string_view category) {
  for (const std::u16string& name : names) {
    if (!BelongsTo(pdef.PName(), name)) continue;
    pdef.BaseName(name);
    pdef.BaseType(std::u16string(category));
    return true;
  }
  return false;
}

// The statement that starts on line, continuation lines joined: each " _" at
// a line end becomes one blank and the next line follows as it is, its
// indentation included. The walk stops at the module's last line.
std::u16string ReadLogicalLine(const vbide::CodeModule& cm, std::int32_t line, std::int32_t total) {
  std::u16string text = cm.Lines(line, 1);
  const auto continuation = Regex(Rx::ContinuationRx);
  while (line < total && continuation->FindFirst(text)) {
    continuation->Substitute(u" ");
    text = continuation->Text();
    ++line;
    text += cm.Lines(line, 1);
  }
  return text;
}

// Runs one step of the control walk; a failing object-model call only loses
// what that step would have given.
template <class Step>
void IgnoringErrors(Step&& step) {
  try {
    step();
  } catch (const common::AutomationError&) {
  }
}

// Adds the control's "Name" property under the control's name; a name already
// listed (a further element of a control array) is skipped.
void AddControl(const vbide::VBControl& control, QmBreakDown::ControlList& target,
                std::vector<std::u16string>& names) {
  IgnoringErrors([&] {
    const auto properties = control.Properties();
    if (!properties) return;
    auto property = properties->Item(u"Name");
    if (!property) return;
    auto name = property->Value().toText(kErrorSource);
    if (target.contains(name)) return;
    target.add(std::move(property), name);
    names.push_back(std::move(name));
  });
}

// Lists every control of ctls and of the containers inside it, depth first.
// The walk keeps its own stack, so a deep nesting of containers cannot
// exhaust the call stack.
void CollectControls(std::shared_ptr<ControlCollection> ctls, QmBreakDown::ControlList& target,
                     std::vector<std::u16string>& names) {
  struct Level {
    std::shared_ptr<ControlCollection> controls;
    std::int32_t count;
    std::int32_t next;
  };
  std::vector<Level> stack;
  auto enter = [&](std::shared_ptr<ControlCollection> controls) {
    if (!controls) return;
    IgnoringErrors([&] {
      const auto count = controls->Count();
      if (count > 0) stack.push_back(Level{std::move(controls), count, 1});
    });
  };

  enter(std::move(ctls));
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next > level.count) {
      stack.pop_back();
      continue;
    }
    const auto index = level.next++;
    std::shared_ptr<vbide::VBControl> control;
    IgnoringErrors([&] { control = level.controls->Item(index); });
    if (!control) continue;
    AddControl(*control, target, names);
    std::shared_ptr<ControlCollection> inner;
    IgnoringErrors([&] { inner = control->ContainedVBControls(); });
    enter(std::move(inner));
  }
}

}  // namespace

QmBreakDown::QmBreakDown()
    : controls_(std::u16string(kErrorSource)),
      subroutines_(std::u16string(kErrorSource)),
      functions_(std::u16string(kErrorSource)),
      properties_(std::u16string(kErrorSource)) {}

QmBreakDown::~QmBreakDown() = default;

const QmHeaderDef& QmBreakDown::Header() const {
  if (!header_) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
  return *header_;
}

void QmBreakDown::StateChanged(std::u16string_view msg) const {
  if (stateChanged_) stateChanged_(std::u16string(msg));
}

void QmBreakDown::Extract(std::shared_ptr<vbide::VBComponent> comp) {
  component_ = std::move(comp);
  ExtractHeader();
  ExtractControls(*component_);
  ExtractMethods();
}

void QmBreakDown::ExtractHeader() {
  StateChanged(u"extracting interfaces, constants, ...");
  const auto cm = CodeModuleOf(component_);
  header_ = std::make_unique<QmHeaderDef>();
  header_->OnStateChanged([this](const std::u16string& msg) { StateChanged(msg); });
  header_->WorkAside(workAside_);
  header_->Definition(cm->Lines(1, cm->CountOfDeclarationLines()));
}

void QmBreakDown::ExtractControls(const vbide::VBComponent& comp) {
  controls_.clear();
  controlNames_.clear();
  if (!HasControls(comp.Type())) return;
  StateChanged(u"Scanning controls...");
  const auto designer = comp.Designer();
  if (!designer) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
  CollectControls(designer->CallByName(u"VBControls").objectAs<ControlCollection>(), controls_,
                  controlNames_);
}

void QmBreakDown::ExtractMethods() {
  subroutines_.clear();
  functions_.clear();
  properties_.clear();
  hasGen_ = hasImp_ = hasWth_ = hasCtl_ = false;
  StateChanged(u"extracting methods...");

  const auto cm = CodeModuleOf(component_);
  const std::int32_t total = cm->CountOfLines();
  // Up to and including the last line: a procedure whose range starts there
  // (a one-line "Sub A(): End Sub" at the end of the module) is one too.
  for (std::int64_t line = std::int64_t{cm->CountOfDeclarationLines()} + 1; line <= total;) {
    QmProcDef p;
    std::int32_t kind = 0;
    const auto name = cm->ProcOfLine(static_cast<std::int32_t>(line), kind);
    p.PName(name);
    p.PExtType(kind);
    p.PLinkTo(LinkName(name, kind));
    p.PBodyLine(cm->ProcBodyLine(name, kind));
    p.PStartLine(cm->ProcStartLine(name, kind));
    p.PCountLines(cm->ProcCountLines(name, kind));
    p.ProcDefinition(ReadLogicalLine(*cm, p.PBodyLine(), total));
    // The environment counts at least one line per procedure; the walk moves
    // on by one line even when a model says otherwise.
    line += std::max(p.PCountLines(), std::int32_t{1});
    if (!developer_ && p.Expose() != u"Public") continue;

    // The comment and blank lines in front of the definition.
    p.Comments(p.PStartLine() == p.PBodyLine()
                   ? std::u16string()
                   : cm->Lines(p.PStartLine(), p.PBodyLine() - p.PStartLine()));
    FileProcedure(std::move(p));
  }
}

void QmBreakDown::FileProcedure(QmProcDef pdef) {
  if (IsImplementedMethod(pdef)) {
    hasImp_ = true;
  } else if (IsEventMethod(pdef)) {
    hasWth_ = true;
  } else if (IsControlMethod(pdef)) {
    hasCtl_ = true;
  } else {
    hasGen_ = true;
    pdef.BaseName(u"");
  }

  if (IsPropertyKind(pdef.PExtType()))
    properties_.add(std::move(pdef));
  else if (FirstMatch(Rx::SubDefRx, pdef.ProcDefinition()))
    subroutines_.add(std::move(pdef));
  else
    functions_.add(std::move(pdef));
}

bool QmBreakDown::IsImplementedMethod(QmProcDef& pdef) const {
  return ClaimByPrefix(pdef, Header().HImplemented(), u"impl");
}

bool QmBreakDown::IsEventMethod(QmProcDef& pdef) const {
  return ClaimByPrefix(pdef, Header().HWithEvents(), u"with");
}

bool QmBreakDown::IsControlMethod(QmProcDef& pdef) const {
  return ClaimByPrefix(pdef, controlNames_, u"ctrl");
}

std::u16string QmBreakDown::AuthorList() const {
  const auto& header = Header();
  std::u16string list;
  for (std::int16_t i = 1; i <= header.AuthorsCount(); ++i) {
    if (i > 1) list += u", ";
    list += header.Author(i);
  }
  return list;
}

}  // namespace duzadediv6
