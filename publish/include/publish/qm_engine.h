// QmEngine runs one documentation run over a project: it picks the
// components of the enabled groups, breaks each down, writes one page per
// breakdown into PublishPath and then the project page.
//
// Groups, in the order in which they are examined and written:
//   BrkType  group           component types  prefix  condition
//   0        Forms           5, 6, 3          frm
//   2        Modules         1                mod
//   1        Classes         2                cls     DeveloperDocs, or instancing 2 or more
//   4        Documents       9                doc
//   3        Controls        8                ctl
//   5        Property Pages  7                ppg     DeveloperDocs
// Progress is reported through MajorEvent, MinorEvent (the current
// breakdown's messages) and StateChanged (0 start, 1 examining a group,
// 2 documenting a group, 4 finished).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"
#include "publish/qm_html.h"
#include "source/qm_break_down.h"
#include "vbide/component.h"
#include "vbide/project.h"

namespace duzadediv6 {

class BreakdownPool;

using BreakdownList = std::vector<std::shared_ptr<QmBreakDown>>;

class QmEngine {
 public:
  using TextListener = std::function<void(const std::u16string& text)>;
  using StateListener = std::function<void(std::int32_t state, const std::u16string& text)>;
  // Shows a message box with the critical-message icon. The project page
  // reports its own failure this way, titled "Fatal Error".
  using MessageBox = std::function<void(const std::u16string& text, const std::u16string& title)>;
  // Asked before a page is planned: raises to refuse the file name (for
  // instance because another project already wrote a page of that name).
  using PageNameCheck = std::function<void(const std::u16string& pageName)>;
  // Told about a component left undocumented because its page was refused.
  using RefusalListener = std::function<void(const common::AutomationError& error)>;

  QmEngine();
  ~QmEngine();
  QmEngine(const QmEngine&) = delete;
  QmEngine& operator=(const QmEngine&) = delete;

  bool DocumentForms() const noexcept { return documentForms_; }
  void DocumentForms(bool flag) noexcept { documentForms_ = flag; }
  bool DocumentModules() const noexcept { return documentModules_; }
  void DocumentModules(bool flag) noexcept { documentModules_ = flag; }
  bool DocumentClasses() const noexcept { return documentClasses_; }
  void DocumentClasses(bool flag) noexcept { documentClasses_ = flag; }
  bool DocumentControls() const noexcept { return documentControls_; }
  void DocumentControls(bool flag) noexcept { documentControls_ = flag; }
  bool DocumentPropPages() const noexcept { return documentPropPages_; }
  void DocumentPropPages(bool flag) noexcept { documentPropPages_ = flag; }
  bool DocumentDocuments() const noexcept { return documentDocuments_; }
  void DocumentDocuments(bool flag) noexcept { documentDocuments_ = flag; }
  const std::u16string& PublishPath() const noexcept { return publishPath_; }
  void PublishPath(std::u16string path) { publishPath_ = std::move(path); }
  // Ignored while a run is in progress. Otherwise stores the flag, switches
  // classes, controls and documents on, and forms, modules and property
  // pages to the flag.
  void DeveloperDocs(bool flag);
  bool DeveloperDocs() const noexcept { return developerDocs_; }
  bool IsRunning() const noexcept { return isRunning_; }
  // Raw HTML written at the end of every page when not empty.
  const std::u16string& FooterHTML() const noexcept { return footerHTML_; }
  void FooterHTML(std::u16string html) { footerHTML_ = std::move(html); }
  // The breakdowns of a group by its BrkType; null for any other number.
  const BreakdownList* Breakdowns(std::int32_t brkType) const;
  // The breakdowns of every group, in the order in which pages are written.
  BreakdownList AllBreakdowns() const;
  // How many threads a run uses: 1 does everything on the calling thread;
  // more build breakdowns ahead of the run on helper threads. The results and
  // the order of the events are the same either way, and events are always
  // raised on the calling thread. One per processor unless set; 0 counts as 1.
  unsigned Threads() const noexcept { return threads_; }
  void Threads(unsigned count);
  // Whether Execute writes the pages (the default), or ends after the
  // breakdowns for a caller that only reads them through Breakdowns.
  bool WritesPages() const noexcept { return writesPages_; }
  void WritesPages(bool flag) noexcept { writesPages_ = flag; }

  // One whole run over vbp; nothing when vbp is null or a run is in
  // progress. Errors of the object model, of a breakdown or of a page reach
  // the caller; the run is over either way.
  void Execute(std::shared_ptr<vbide::VBProject> vbp);
  // Examines the enabled groups and builds the breakdowns of the run's project.
  void CreateBreakdowns();
  // Writes a page per breakdown, then the project page.
  void CreateHTML();
  // The file names of the pages that CreateHTML writes from the breakdowns
  // made so far, in its order, the project page last.
  std::vector<std::u16string> PageNames() const;
  // Breaks one component down; null for a null component.
  std::shared_ptr<QmBreakDown> CreateBreakdown(std::shared_ptr<vbide::VBComponent> vbc);

  void OnMajorEvent(TextListener listener) { majorEvent_ = std::move(listener); }
  void OnMinorEvent(TextListener listener) { minorEvent_ = std::move(listener); }
  void OnStateChanged(StateListener listener) { stateChanged_ = std::move(listener); }
  void OnMessageBox(MessageBox show) { messageBox_ = std::move(show); }
  void OnPageNameCheck(PageNameCheck check) { pageNameCheck_ = std::move(check); }
  void OnPageRefused(RefusalListener listener) { pageRefused_ = std::move(listener); }

 private:
  friend std::u16string_view PagePrefix(std::int32_t componentType);
  struct Group;
  static const std::array<Group, 6>& Groups();
  static const Group& GroupByType(std::int32_t brkType);

  void MajorEvent(const std::u16string& text) const;
  void MinorEvent(const std::u16string& text) const;
  void StateChanged(std::int32_t state, const std::u16string& text) const;

  std::shared_ptr<QmBreakDown> CreateBreakdown(std::shared_ptr<vbide::VBComponent> vbc,
                                               BreakdownPool* pool);
  // The components that CreateBreakdowns is to reach with the options as they
  // are, in its order.
  std::vector<std::shared_ptr<vbide::VBComponent>> ExpectedComponents() const;

  const vbide::VBProject& Project() const;
  BreakdownList& ListOf(const Group& group);
  bool GroupOption(const Group& group) const;
  bool BelongsTo(const Group& group, const vbide::VBComponent& component) const;
  bool IsDocumentedClass(const vbide::VBComponent& component) const;
  // Raises when the page of a component or the project cannot be written.
  void CheckPageName(const std::u16string& pageName, std::u16string_view what) const;
  bool AcceptsComponentPage(const vbide::VBComponent& component, const Group& group) const;

  // A page made in memory, to be written on the engine's thread.
  struct MadePage;
  // Safe to call on several threads at once: reads the run's settings and
  // the breakdown only.
  MadePage MakeComponentPage(const QmBreakDown& breakdown, const Group& group) const;
  static void WriteMadePage(MadePage page);
  void WritePageHeader(const vbide::VBComponent& component, QmHTML& writer,
                       const std::u16string& description) const;
  void WriteProjectPage();
  void WriteProjectHeader(QmHTML& writer) const;
  bool SummarizeComponents(QmHTML& writer) const;

  bool documentForms_ = true;
  bool documentModules_ = true;
  bool documentClasses_ = true;
  bool documentControls_ = true;
  bool documentPropPages_ = true;
  bool documentDocuments_ = true;
  bool developerDocs_ = true;
  bool isRunning_ = false;
  bool writesPages_ = true;
  unsigned threads_;
  std::u16string publishPath_;
  std::u16string footerHTML_;
  std::shared_ptr<vbide::VBProject> project_;
  std::array<BreakdownList, 6> breakdowns_;

  TextListener majorEvent_;
  TextListener minorEvent_;
  StateListener stateChanged_;
  MessageBox messageBox_;
  PageNameCheck pageNameCheck_;
  RefusalListener pageRefused_;
};

}  // namespace duzadediv6
