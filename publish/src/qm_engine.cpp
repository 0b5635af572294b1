/*
 * Drives a documentation run. Execute marks the engine running, keeps the project, builds one
 * breakdown list per group, then writes every component page and the project page. Groups ties
 * each breakdown type to its names, page prefix, component types and the option that enables it;
 * its order is the order of examining, of AllBreakdowns and of writing. With more than one thread,
 * helper threads build breakdowns ahead through a BreakdownPool and make pages ahead through
 * WorkAhead, while this thread takes the results in the same order. CreateBreakdowns, CreateHTML
 * and CreateBreakdown may also be called outside a run, and isRunning_ tells them whether to raise
 * their own start and finish events or to compile patterns themselves.
 */
#include "publish/qm_engine.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "breakdown_pool.h"
#include "common/work_ahead.h"
#include "engine_groups.h"
#include "made_page.h"
#include "publish/page_name.h"
#include "source/qm_globals.h"
#include "vbide/constants.h"

namespace duzadediv6 {

namespace {

// Marks a run (or a single breakdown) as in progress for its lifetime, so
// that an error cannot leave the engine marked running.
class RunningMark {
 public:
  // Nesting is handled by the callers: CreateBreakdown only sets a mark when none is active, so an
  // inner mark never clears an outer one.
  explicit RunningMark(bool& running) : running_(running) { running_ = true; }
  ~RunningMark() { running_ = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  bool& running_;
};

constexpr std::u16string_view kInitializing = u"Initializing Duzadediv...";

// How far the helper threads may make pages ahead of the one written: pages
// made and not yet written hold their whole text in memory.
constexpr std::size_t kPagesAhead = 16;

}  // namespace

// Each entry lists up to three component types, padded with 0, and points to the bool member that
// enables the group.
const std::array<QmEngine::Group, 6>& QmEngine::Groups() {
  using namespace vbide::ComponentType;
  // clang-format off
  static const std::array<Group, 6> kGroups{{
      {0, u"Forms", u"Form", u"frm", {VBForm, VBMDIForm, MSForm}, &QmEngine::documentForms_},
      {2, u"Modules", u"Module", u"mod", {StdModule, 0, 0}, &QmEngine::documentModules_},
      {1, u"Classes", u"Class", u"cls", {ClassModule, 0, 0}, &QmEngine::documentClasses_},
      {4, u"Documents", u"Document", u"doc", {DocObject, 0, 0}, &QmEngine::documentDocuments_},
      {3, u"Controls", u"Control", u"ctl", {UserControl, 0, 0}, &QmEngine::documentControls_},
      {5, u"Property Pages", u"Property Page", u"ppg", {PropPage, 0, 0},
       &QmEngine::documentPropPages_},
  }};
  // clang-format on
  return kGroups;
}

// Gives the prefix of the first group whose type list holds the type, so VBMDIForm gives "frm"; a
// 0 type gives an empty prefix rather than matching the padding.
std::u16string_view PagePrefix(std::int32_t componentType) {
  if (componentType == 0) return {};  // the filler of the groups' type lists
  for (const auto& group : QmEngine::Groups())
    if (std::find(group.types.begin(), group.types.end(), componentType) != group.types.end())
      return group.prefix;
  return {};
}

// Requires brkType to be one of the six types in Groups; the search has no fallback.
const QmEngine::Group& QmEngine::GroupByType(std::int32_t brkType) {
  const auto& groups = Groups();
  return *std::find_if(groups.begin(), groups.end(),
                       [brkType](const Group& group) { return group.brkType == brkType; });
}

// hardware_concurrency may report 0, so the count is raised to at least one thread.
QmEngine::QmEngine() : threads_(std::max(1u, std::thread::hardware_concurrency())) {
  DeveloperDocs(true);
}

void QmEngine::Threads(unsigned count) { threads_ = std::max(1u, count); }
QmEngine::~QmEngine() = default;

// Ignored during a run, so options cannot change halfway. Classes, controls and documents are
// always enabled; forms, modules and property pages follow the flag, so each call resets any
// option set before.
void QmEngine::DeveloperDocs(bool flag) {
  if (isRunning_) return;
  developerDocs_ = flag;
  documentClasses_ = documentControls_ = documentDocuments_ = true;
  documentForms_ = documentModules_ = documentPropPages_ = flag;
}

// A type outside the lists gives null instead of an error.
const BreakdownList* QmEngine::Breakdowns(std::int32_t brkType) const {
  if (brkType < 0 || brkType >= static_cast<std::int32_t>(breakdowns_.size())) return nullptr;
  return &breakdowns_[static_cast<std::size_t>(brkType)];
}

// The result follows Groups: forms, modules, classes, documents, controls, then property pages.
BreakdownList QmEngine::AllBreakdowns() const {
  BreakdownList all;
  for (const auto& group : Groups()) {
    const auto& list = breakdowns_[static_cast<std::size_t>(group.brkType)];
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

void QmEngine::MajorEvent(const std::u16string& text) const {
  if (majorEvent_) majorEvent_(text);
}
void QmEngine::MinorEvent(const std::u16string& text) const {
  if (minorEvent_) minorEvent_(text);
}
void QmEngine::StateChanged(std::int32_t state, const std::u16string& text) const {
  if (stateChanged_) stateChanged_(state, text);
}

const vbide::VBProject& QmEngine::Project() const {
  // Raises an object-not-set error when no project has been given, instead of dereferencing null.
  if (!project_) common::raiseVb(common::vb::kObjectNotSet, kErrorSource);
  return *project_;
}

BreakdownList& QmEngine::ListOf(const Group& group) {
  return breakdowns_[static_cast<std::size_t>(group.brkType)];
}

// Reads the group's option through its pointer to member, such as documentForms_ for forms.
bool QmEngine::GroupOption(const Group& group) const { return this->*group.option; }

void QmEngine::Execute(std::shared_ptr<vbide::VBProject> vbp) {
  // A second Execute during a run, or one without a project, does nothing.
  if (isRunning_ || !vbp) return;
  RunningMark running(isRunning_);
  project_ = std::move(vbp);
  // Events used: 0 starting, 1 examining a group, 2 documenting a group, 4 finished.
  StateChanged(0, std::u16string(kInitializing));
  CreateBreakdowns();
  if (writesPages_) CreateHTML();
  StateChanged(4, u"Duzadediv Finished.");
}

void QmEngine::CreateBreakdowns() {
  const bool inRun = isRunning_;
  // Outside a run this call raises its own starting and finishing events; inside Execute those
  // come from Execute.
  if (!inRun) StateChanged(0, std::u16string(kInitializing));
  CompilePatterns();
  for (auto& list : breakdowns_) list = BreakdownList();
  std::optional<BreakdownPool> pool;
  // The pool gets the components that BelongsTo picks for enabled groups, without the page-name
  // check applied below, and threads_ - 1 helpers, since this thread works as well.
  if (threads_ > 1) pool.emplace(ExpectedComponents(), developerDocs_, threads_ - 1);
  for (const auto& group : Groups()) {
    if (!GroupOption(group)) continue;
    StateChanged(1, u"Examining " + std::u16string(group.name));
    // Each enabled group walks every component; BelongsTo keeps those of its types, and a
    // component whose page name is refused is skipped, not an error.
    for (const auto& component : *Project().VBComponents()) {
      if (!BelongsTo(group, *component) || !AcceptsComponentPage(*component, group)) continue;
      ListOf(group).push_back(CreateBreakdown(component, pool ? &*pool : nullptr));
    }
  }
  // The pool goes before ReleasePatterns, the reverse of the order in which the two were set up.
  pool.reset();
  ReleasePatterns();
  if (!inRun) StateChanged(4, u"");
}

// Visits components in the same order as CreateBreakdowns, so the pool's list matches the order in
// which breakdowns are asked for.
std::vector<std::shared_ptr<vbide::VBComponent>> QmEngine::ExpectedComponents() const {
  std::vector<std::shared_ptr<vbide::VBComponent>> expected;
  for (const auto& group : Groups()) {
    if (!GroupOption(group)) continue;
    for (const auto& component : *Project().VBComponents())
      if (BelongsTo(group, *component)) expected.push_back(component);
  }
  return expected;
}

bool QmEngine::BelongsTo(const Group& group, const vbide::VBComponent& component) const {
  const auto type = component.Type();
  // Type 0 never belongs, since 0 only pads the groups' type lists.
  if (type == 0 || std::find(group.types.begin(), group.types.end(), type) == group.types.end())
    return false;
  // Classes need IsDocumentedClass; property pages belong only in developer documentation.
  if (group.brkType == 1) return IsDocumentedClass(component);
  if (group.brkType == 5) return developerDocs_;
  return true;
}

bool QmEngine::IsDocumentedClass(const vbide::VBComponent& component) const {
  if (developerDocs_) return true;
  std::int16_t instancing = vbide::Instancing::Private;
  try {
    instancing = component.Properties()->Item(u"Instancing")->Value().toInteger(kErrorSource);
  } catch (const common::AutomationError&) {
    // A class whose instancing cannot be read counts as private.
  }
  // A class counts when Instancing reads 2 or more; a value that cannot be read leaves the Private
  // constant.
  return instancing >= 2;
}

void QmEngine::CheckPageName(const std::u16string& pageName, std::u16string_view what) const {
  const std::u16string refused = std::u16string(what) + u" cannot be documented: ";
  // The built-in check comes first, giving, for example, The component "A/B" cannot be documented:
  // its page name "A/B_cls_doc.htm" holds a path separator.
  if (auto problem = PageNameProblem(pageName); !problem.empty())
    common::raise(common::vb::kBadFileName, kErrorSource,
                  refused + u"its page name \"" + pageName + u"\" " + problem);
  if (!pageNameCheck_) return;
  try {
    pageNameCheck_(pageName);
  } catch (const common::AutomationError& error) {
    // The caller's check keeps its number and source, but its text gets the same "cannot be
    // documented" lead.
    common::raise(error.number(), error.source(), refused + error.description());
  }
}

bool QmEngine::AcceptsComponentPage(const vbide::VBComponent& component, const Group& group) const {
  const auto name = component.Name();
  try {
    CheckPageName(PageFileName(name, group.prefix), u"The component \"" + name + u"\"");
    return true;
  } catch (const common::AutomationError& error) {
    // The refusal goes to pageRefused_ when set, and the component is left out instead of stopping
    // the run.
    if (pageRefused_) pageRefused_(error);
    return false;
  }
}

std::shared_ptr<QmBreakDown> QmEngine::CreateBreakdown(std::shared_ptr<vbide::VBComponent> vbc) {
  return CreateBreakdown(std::move(vbc), nullptr);
}

std::shared_ptr<QmBreakDown> QmEngine::CreateBreakdown(std::shared_ptr<vbide::VBComponent> vbc,
                                                       BreakdownPool* pool) {
  if (!vbc) return nullptr;
  std::optional<RunningMark> single;
  // Called alone, outside a run, it marks the engine running and compiles the patterns for this
  // one breakdown, releasing them at the end.
  if (!isRunning_) {
    single.emplace(isRunning_);
    CompilePatterns();
  }
  MajorEvent(u"Scanning " + vbc->Name());
  std::shared_ptr<QmBreakDown> breakdown;
  if (auto ahead = pool ? pool->Take(*vbc, developerDocs_) : std::nullopt) {
    // Built on another thread: its messages are raised now, as they would
    // have been while it was extracted here.
    breakdown = std::move(ahead->breakdown);
    for (const auto& msg : ahead->messages) MinorEvent(msg);
    // An error from the helper thread is rethrown here, on the calling thread, after its messages.
    if (ahead->error) std::rethrow_exception(ahead->error);
  } else {
    breakdown = std::make_shared<QmBreakDown>();
    breakdown->OnStateChanged([this](const std::u16string& msg) { MinorEvent(msg); });
    breakdown->Developer(developerDocs_);
    breakdown->WorkAside(threads_ > 1);
    breakdown->Extract(std::move(vbc));
    // Clearing the callback leaves the breakdown with no lambda that holds this engine.
    breakdown->OnStateChanged(nullptr);
  }
  if (single) ReleasePatterns();
  return breakdown;
}

// Lists page names in writing order, with the project page last; entries without a breakdown or
// component are skipped.
std::vector<std::u16string> QmEngine::PageNames() const {
  std::vector<std::u16string> pages;
  for (const auto& group : Groups()) {
    for (const auto& breakdown : breakdowns_[static_cast<std::size_t>(group.brkType)])
      if (breakdown && breakdown->Component())
        pages.push_back(PageFileName(breakdown->Component()->Name(), group.prefix));
  }
  pages.push_back(PageFileName(Project().Name(), u"prj"));
  return pages;
}

void QmEngine::CreateHTML() {
  const bool inRun = isRunning_;
  if (!inRun) StateChanged(0, std::u16string(kInitializing));
  // The pages in the order in which they are written; helper threads make
  // them ahead of this one, which writes each in turn.
  std::vector<std::pair<const QmBreakDown*, const Group*>> pages;
  for (const auto& group : Groups())
    for (const auto& breakdown : ListOf(group)) pages.emplace_back(breakdown.get(), &group);
  // Pages are flattened in Groups order, so index next below meets them in the same order: with 3
  // forms and 2 modules, forms are 0 to 2 and modules 3 to 4.
  const auto make = [&](std::size_t page, unsigned) {
    return MakeComponentPage(*pages[page].first, *pages[page].second);
  };
  std::optional<common::WorkAhead<MadePage>> ahead;
  if (threads_ > 1)
    ahead.emplace(pages.size(), make, threads_ - 1, PrepareHelperPatterns, kPagesAhead);
  std::size_t next = 0;
  for (const auto& group : Groups()) {
    const auto& list = ListOf(group);
    if (list.empty()) continue;
    StateChanged(2, u"Documenting " + std::u16string(group.name));
    for (std::size_t end = next + list.size(); next < end; ++next)
      WriteMadePage(ahead ? std::move(*ahead->Take(next)) : make(next, 0));
  }
  // Helper work ends before the project page, which is always written last.
  ahead.reset();
  WriteProjectPage();
  if (!inRun) StateChanged(4, u"");
}

}  // namespace duzadediv6
