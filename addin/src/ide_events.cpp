/*
 * Event sources for menu clicks, component events and project events. Events keeps only weak
 * references, so a source fires only while its subscriber holds it, and dropping the source
 * unsubscribes. Each Raise method calls the one registered handler, if there is one. The Events
 * notifiers pass an event to every live source in the order the sources were made.
 */
#include "addin/ide_events.h"

namespace addin {

namespace {

// The sources still held by someone, in the order they were made; the
// others are dropped from the list.
template <class T>
std::vector<std::shared_ptr<T>> Live(std::vector<std::weak_ptr<T>>& sources) {
  std::vector<std::shared_ptr<T>> live;
  // Expired entries are erased first, so the list does not grow with sources released long ago.
  std::erase_if(sources, [](const auto& source) { return source.expired(); });
  for (const auto& source : sources)
    if (auto held = source.lock()) live.push_back(std::move(held));
  return live;
}

}  // namespace

void CommandBarEvents::RaiseClick(CommandBarControl& control, bool& handled,
                                  bool& cancelDefault) const {
  if (click_) click_(control, handled, cancelDefault);
}

void VBComponentsEvents::RaiseItemActivated(vbide::VBComponent& component) const {
  if (activated_) activated_(component);
}

void VBComponentsEvents::RaiseItemSelected(vbide::VBComponent& component) const {
  if (selected_) selected_(component);
}

void VBProjectsEvents::RaiseItemActivated(vbide::VBProject& project) const {
  if (activated_) activated_(project);
}

std::shared_ptr<CommandBarEvents> Events::CommandBarEvents(
    const std::shared_ptr<CommandBarControl>& control) {
  auto source = std::make_shared<addin::CommandBarEvents>();
  if (control) {
    // This control's expired sources are pruned each time a new one is added.
    std::erase_if(control->sources_, [](const auto& s) { return s.expired(); });
    control->sources_.push_back(source);
  }
  return source;
}

std::shared_ptr<VBComponentsEvents> Events::VBComponentsEvents(
    std::shared_ptr<vbide::VBProject> project) {
  // A source made with a null project receives the components of every project; any other source
  // receives only those whose project is the same object.
  auto source = std::make_shared<addin::VBComponentsEvents>(std::move(project));
  components_.push_back(source);
  return source;
}

std::shared_ptr<VBProjectsEvents> Events::VBProjectsEvents() {
  auto source = std::make_shared<addin::VBProjectsEvents>();
  projects_.push_back(source);
  return source;
}

void Events::ComponentActivated(const std::shared_ptr<vbide::VBProject>& project,
                                vbide::VBComponent& component) {
  // Live copies are taken first, so a handler that releases a source or adds one does not disturb
  // the loop.
  for (const auto& source : Live(components_))
    if (!source->Project() || source->Project() == project) source->RaiseItemActivated(component);
}

void Events::ComponentSelected(const std::shared_ptr<vbide::VBProject>& project,
                               vbide::VBComponent& component) {
  for (const auto& source : Live(components_))
    if (!source->Project() || source->Project() == project) source->RaiseItemSelected(component);
}

void Events::ProjectActivated(vbide::VBProject& project) {
  for (const auto& source : Live(projects_)) source->RaiseItemActivated(project);
}

}  // namespace addin
