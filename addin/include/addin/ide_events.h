// The environment's event sources. An add-in asks the environment's Events
// object for a source and keeps it for as long as it wants the events;
// releasing the source ends them. Handlers run synchronously, in the order
// in which the sources were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "addin/command_bars.h"
#include "vbide/component.h"
#include "vbide/project.h"

namespace addin {

class CommandBarEvents final : public common::Object {
 public:
  using ClickHandler =
      std::function<void(CommandBarControl& control, bool& handled, bool& cancelDefault)>;
  void OnClick(ClickHandler handler) { click_ = std::move(handler); }
  void RaiseClick(CommandBarControl& control, bool& handled, bool& cancelDefault) const;

 private:
  ClickHandler click_;
};

class VBComponentsEvents final : public common::Object {
 public:
  using Handler = std::function<void(vbide::VBComponent& component)>;
  // Events of the components of one project, or of all projects when project is null.
  explicit VBComponentsEvents(std::shared_ptr<vbide::VBProject> project)
      : project_(std::move(project)) {}
  const std::shared_ptr<vbide::VBProject>& Project() const noexcept { return project_; }
  void OnItemActivated(Handler handler) { activated_ = std::move(handler); }
  void OnItemSelected(Handler handler) { selected_ = std::move(handler); }
  void RaiseItemActivated(vbide::VBComponent& component) const;
  void RaiseItemSelected(vbide::VBComponent& component) const;

 private:
  std::shared_ptr<vbide::VBProject> project_;
  Handler activated_;
  Handler selected_;
};

class VBProjectsEvents final : public common::Object {
 public:
  using Handler = std::function<void(vbide::VBProject& project)>;
  void OnItemActivated(Handler handler) { activated_ = std::move(handler); }
  void RaiseItemActivated(vbide::VBProject& project) const;

 private:
  Handler activated_;
};

// The environment's Events object: it makes the sources and raises their
// events for the environment.
class Events final : public common::Object {
 public:
  std::shared_ptr<addin::CommandBarEvents> CommandBarEvents(
      const std::shared_ptr<CommandBarControl>& control);
  std::shared_ptr<addin::VBComponentsEvents> VBComponentsEvents(
      std::shared_ptr<vbide::VBProject> project);
  std::shared_ptr<addin::VBProjectsEvents> VBProjectsEvents();

  // The environment's side: a component was activated or selected in
  // project, a project was activated.
  void ComponentActivated(const std::shared_ptr<vbide::VBProject>& project,
                          vbide::VBComponent& component);
  void ComponentSelected(const std::shared_ptr<vbide::VBProject>& project,
                         vbide::VBComponent& component);
  void ProjectActivated(vbide::VBProject& project);

 private:
  std::vector<std::weak_ptr<addin::VBComponentsEvents>> components_;
  std::vector<std::weak_ptr<addin::VBProjectsEvents>> projects_;
};

}  // namespace addin
