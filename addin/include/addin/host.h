// The environment that stands in for the development environment: it holds
// the projects loaded from disk (or none), a "Menu Bar" command bar with
// the menus "&File", "&Add-Ins" and "&Help", and the event sources. The
// add-in connects to it, and whoever runs the host plays the user: clicks
// menu entries, activates components and projects.
#pragma once

#include <memory>

#include "addin/environment.h"

namespace addin {

class Host final : public Environment {
 public:
  // projects: an environment loaded by vbide::LoadEnvironment, or null for
  // an environment without projects.
  explicit Host(std::shared_ptr<vbide::VBE> projects = nullptr);
  ~Host() override;

  std::shared_ptr<vbide::VBProject> ActiveVBProject() const override;
  std::shared_ptr<vbide::Collection<vbide::VBProject>> VBProjects() const override;
  std::shared_ptr<addin::CommandBars> CommandBars() const override { return commandBars_; }
  std::shared_ptr<addin::Events> Events() const override { return events_; }

  // The "&Add-Ins" menu of the "Menu Bar".
  std::shared_ptr<CommandBarControls> AddInsMenu() const;
  // Clicks the first entry of the Add-Ins menu with that caption; false when
  // there is none.
  bool ClickAddInsEntry(std::u16string_view caption) const;

 private:
  std::shared_ptr<vbide::VBE> projects_;
  std::shared_ptr<addin::CommandBars> commandBars_;
  std::shared_ptr<addin::Events> events_;
};

}  // namespace addin
