// The add-in's connection object, "Duzadediv6.Connect". The environment
// calls its four extensibility entry points. On connection it adds the
// "&Duzadediv" entry to the environment's Add-Ins menu, hooks the
// environment's event sources and compiles the shared source pattern set; a
// click on the entry shows the documentation wizard for the active project.
// Disconnection undoes all of it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "addin/environment.h"
#include "addin/fm_html.h"
#include "addin/wizard_engine.h"
#include "common/variant.h"

namespace addin {

// How the environment connected or disconnected the add-in.
inline constexpr std::int32_t ext_cm_AfterStartup = 0;
inline constexpr std::int32_t ext_cm_Startup = 1;
inline constexpr std::int32_t ext_cm_External = 2;
inline constexpr std::int32_t ext_cm_CommandLine = 3;
inline constexpr std::int32_t ext_dm_HostShutdown = 0;
inline constexpr std::int32_t ext_dm_UserClosed = 1;

class Connect final : public common::Object {
 public:
  explicit Connect(EngineFactory engines = DocumentationEngine);
  ~Connect() override;

  // VBInst is the environment; raises the environment's error (91 when
  // VBInst is not an environment) when the menu entry cannot be added.
  void IDTExtensibility_OnConnection(const common::ObjectRef& VBInst, std::int32_t ConnectMode,
                                     const common::ObjectRef& AddInInst,
                                     std::vector<common::Variant>& custom);
  void IDTExtensibility_OnDisconnection(std::int32_t RemoveMode,
                                        std::vector<common::Variant>& custom);
  void IDTExtensibility_OnAddInsUpdate(std::vector<common::Variant>& custom);
  void IDTExtensibility_OnStartupComplete(std::vector<common::Variant>& custom);

  // The state kept from connection to disconnection.
  const std::shared_ptr<Environment>& VBInstance() const noexcept { return vbInstance_; }
  const std::shared_ptr<CommandBarControl>& MenuItem() const noexcept { return menuHTML_; }
  // Set only while the wizard is shown.
  const std::shared_ptr<vbide::VBProject>& CurrentProject() const noexcept { return currentProject_; }
  // Made on the first click and kept; null before.
  const fmHTML* Wizard() const noexcept { return wizard_.get(); }

 private:
  void oeMenuHTML_Click(CommandBarControl& control, bool& handled, bool& cancelDefault);
  void evComps_ItemActivated(vbide::VBComponent& component);
  void evComps_ItemSelected(vbide::VBComponent& component);
  void evProjs_ItemActivated(vbide::VBProject& project);

  EngineFactory engines_;
  std::shared_ptr<Environment> vbInstance_;
  std::shared_ptr<CommandBarControl> menuHTML_;
  std::shared_ptr<vbide::VBProject> currentProject_;
  std::shared_ptr<CommandBarEvents> oeMenuHTML_;
  std::shared_ptr<VBComponentsEvents> evComps_;
  std::shared_ptr<VBProjectsEvents> evProjs_;
  std::unique_ptr<fmHTML> wizard_;
};

}  // namespace addin
