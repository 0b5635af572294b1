/*
 * Connects the add-in to the environment. On connection it adds a temporary "&Duzadediv" entry to
 * the Add-Ins menu, subscribes to that entry's clicks and to component and project events, and
 * compiles the patterns; disconnection undoes each of these. A click runs the wizard modally on
 * the active project, which is held in currentProject_ only while the wizard is shown. The wizard
 * form is made on the first click and kept for later ones.
 */
#include "addin/connect.h"

#include "addin/ui/display.h"
#include "common/error.h"
#include "source/qm_globals.h"

namespace addin {

Connect::Connect(EngineFactory engines) : engines_(std::move(engines)) {}

Connect::~Connect() = default;

void Connect::IDTExtensibility_OnConnection(const common::ObjectRef& VBInst, std::int32_t,
                                            const common::ObjectRef&,
                                            std::vector<common::Variant>&) {
  // An object that is not an environment leaves it empty, and the steps
  // below fail on it as the environment's own error.
  vbInstance_ = std::dynamic_pointer_cast<Environment>(VBInst);
  if (!vbInstance_) common::raiseVb(common::vb::kObjectNotSet, u"Duzadediv6");

  // A menu bar without an Add-Ins popup makes Item raise here, before anything is added or
  // subscribed.
  const auto addIns = vbInstance_->CommandBars()->Item(u"Menu Bar")->Controls()->Item(u"&Add-Ins");
  menuHTML_ = addIns->Controls()->Add({.Type = msoControlButton, .Temporary = true});
  menuHTML_->Caption(u"&Duzadediv");

  const auto events = vbInstance_->Events();
  oeMenuHTML_ = events->CommandBarEvents(menuHTML_);
  oeMenuHTML_->OnClick([this](CommandBarControl& control, bool& handled, bool& cancelDefault) {
    oeMenuHTML_Click(control, handled, cancelDefault);
  });
  evComps_ = events->VBComponentsEvents(nullptr);
  evComps_->OnItemActivated([this](vbide::VBComponent& c) { evComps_ItemActivated(c); });
  evComps_->OnItemSelected([this](vbide::VBComponent& c) { evComps_ItemSelected(c); });
  evProjs_ = events->VBProjectsEvents();
  evProjs_->OnItemActivated([this](vbide::VBProject& p) { evProjs_ItemActivated(p); });

  duzadediv6::CompilePatterns();
}

void Connect::IDTExtensibility_OnDisconnection(std::int32_t, std::vector<common::Variant>&) {
  // Dropping the sources stops their handlers, which capture this, from being raised, since the
  // event lists hold them only weakly.
  evComps_.reset();
  evProjs_.reset();
  oeMenuHTML_.reset();
  // A disconnection without a connection before has no entry to delete.
  if (menuHTML_ && !menuHTML_->Deleted()) menuHTML_->Delete();
  menuHTML_.reset();
  duzadediv6::ReleasePatterns();
  vbInstance_.reset();
  currentProject_.reset();
}

void Connect::IDTExtensibility_OnAddInsUpdate(std::vector<common::Variant>&) {}

void Connect::IDTExtensibility_OnStartupComplete(std::vector<common::Variant>&) {}

void Connect::oeMenuHTML_Click(CommandBarControl&, bool&, bool&) {
  const auto project = vbInstance_ ? vbInstance_->ActiveVBProject() : nullptr;
  if (!project) {
    ui::MessageBox(u"No project selected", ui::MessageIcon::Critical, u"Add in error");
    return;
  }
  // The wizard reads the project through the callback below, so each click shows it the project
  // that is active now.
  currentProject_ = project;
  // The project is cleared however the wizard ends, an error included.
  struct Clear {
    std::shared_ptr<vbide::VBProject>& project;
    ~Clear() { project.reset(); }
  } clear{currentProject_};
  // The form and its engine factory are built once, and later clicks reuse them.
  if (!wizard_)
    wizard_ = std::make_unique<fmHTML>([this] { return currentProject_; }, engines_);
  wizard_->ShowModal();
}

void Connect::evComps_ItemActivated(vbide::VBComponent& component) { (void)component.Type(); }

void Connect::evComps_ItemSelected(vbide::VBComponent& component) { (void)component.Type(); }

void Connect::evProjs_ItemActivated(vbide::VBProject&) {}

}  // namespace addin
