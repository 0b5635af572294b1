// One component of a project broken down into what its documentation page is
// written from: the declarations section (a QmHeaderDef), the controls on its
// designer, and its procedures, filtered by scope, filed as subroutines,
// functions or properties, and classified as general, interface
// implementations, event handlers of "WithEvents" variables or control event
// handlers. The page sections only read this state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/keyed_collection.h"
#include "source/qm_header_def.h"
#include "source/qm_proc_def.h"
#include "vbide/component.h"
#include "vbide/property.h"

namespace duzadediv6 {

class QmBreakDown {
 public:
  // Receives each progress message of Extract, before the stage it names.
  using StateListener = std::function<void(const std::u16string& msg)>;
  // The "Name" property object of each control, keyed by the control's name.
  using ControlList = common::KeyedCollection<std::shared_ptr<vbide::Property>>;
  // Procedures in source order, without keys.
  using ProcList = common::KeyedCollection<QmProcDef>;

  QmBreakDown();
  // The header's progress messages reach this object's listener through a
  // reference to it, so a breakdown stays where it was made.
  QmBreakDown(const QmBreakDown&) = delete;
  QmBreakDown& operator=(const QmBreakDown&) = delete;
  ~QmBreakDown();

  // The listener of StateChanged; one at a time, replaced by the next.
  void OnStateChanged(StateListener listener) { stateChanged_ = std::move(listener); }

  // Developer documentation includes procedures of every scope; user
  // documentation (the default) only those whose scope is "Public".
  void Developer(bool developer) noexcept { developer_ = developer; }
  bool Developer() const noexcept { return developer_; }

  // Whether Extract may read a long declarations section on more than one
  // thread (see QmHeaderDef::WorkAside); off by default.
  void WorkAside(bool aside) noexcept { workAside_ = aside; }

  // The header built by Extract; raises 91 before Extract.
  const QmHeaderDef& Header() const;
  // Every control on the designer, nested ones included, depth first: a
  // container, then the controls inside it, then its next sibling. The
  // elements of a control array share a name and are listed once.
  const ControlList& Controls() const noexcept { return controls_; }
  // The component given to Extract; null before.
  const std::shared_ptr<vbide::VBComponent>& Component() const noexcept { return component_; }

  // Included Subs (kind 0).
  const ProcList& Subroutines() const noexcept { return subroutines_; }
  // Included procedures of kind 0 that are not Subs: Functions, and Subs with
  // a word other than a scope keyword in front ("Public Static Sub").
  const ProcList& Functions() const noexcept { return functions_; }
  // Included Property Get, Let and Set procedures, one entry each.
  const ProcList& Properties() const noexcept { return properties_; }

  // Whether at least one included procedure is of that category.
  bool HasGenMethods() const noexcept { return hasGen_; }
  bool HasImpMethods() const noexcept { return hasImp_; }
  bool HasWthMethods() const noexcept { return hasWth_; }
  bool HasCtlMethods() const noexcept { return hasCtl_; }

  // Reads the component: its declarations section, its controls, then its
  // procedures (the classification needs the first two). A failure of the
  // object model or of the header is raised to the caller; what was filled
  // before it stays. A null component or one without code raises 91.
  void Extract(std::shared_ptr<vbide::VBComponent> comp);

  // Whether the procedure's name starts with the name of an implemented
  // interface (or of a "WithEvents" variable, or of a control) and an
  // underscore, without regard to case; on true the procedure gets the
  // category "impl" ("with", "ctrl") and that name as its owner.
  bool IsImplementedMethod(QmProcDef& pdef) const;
  bool IsEventMethod(QmProcDef& pdef) const;
  bool IsControlMethod(QmProcDef& pdef) const;

  // The header's authors joined by ", "; empty when there are none. Raises 91
  // before Extract.
  std::u16string AuthorList() const;

 private:
  void StateChanged(std::u16string_view msg) const;
  void ExtractHeader();
  void ExtractControls(const vbide::VBComponent& comp);
  void ExtractMethods();
  void FileProcedure(QmProcDef pdef);

  StateListener stateChanged_;
  bool developer_ = false;
  bool workAside_ = false;
  std::shared_ptr<vbide::VBComponent> component_;
  std::unique_ptr<QmHeaderDef> header_;
  ControlList controls_;
  std::vector<std::u16string> controlNames_;  // the keys of controls_, in order
  ProcList subroutines_;
  ProcList functions_;
  ProcList properties_;
  bool hasGen_ = false;
  bool hasImp_ = false;
  bool hasWth_ = false;
  bool hasCtl_ = false;
};

}  // namespace duzadediv6
