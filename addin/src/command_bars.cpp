/*
 * Models a menu tree: a bar holds a list of controls, a popup control holds its own nested list,
 * and positions count from 1. A control keeps only a weak link to the list that holds it, so
 * Delete can detach it. Execute hands a click to every event source that is still held elsewhere.
 */
#include "addin/command_bars.h"

#include <algorithm>

#include "addin/ide_events.h"
#include "common/error.h"
#include "common/text.h"

namespace addin {

namespace {

constexpr std::u16string_view kSource = u"CommandBars";

[[noreturn]] void NoSuchItem(std::u16string_view what) {
  common::raise(common::vb::kInvalidProcedureCall, kSource,
                u"Invalid procedure call or argument: no " + std::u16string(what));
}

}  // namespace

CommandBarControl::CommandBarControl(std::int32_t type, bool temporary,
                                     const std::shared_ptr<CommandBarControls>& parent)
    : type_(type), temporary_(temporary), parent_(parent) {
  // Only popups get a nested list, so asking a button for Controls raises error 438.
  if (type == msoControlPopup) controls_ = std::make_shared<CommandBarControls>();
}

CommandBarControl::~CommandBarControl() = default;

std::shared_ptr<CommandBarControls> CommandBarControl::Controls() const {
  if (!controls_)
    common::raise(438, kSource, u"Object doesn't support this property or method: Controls");
  return controls_;
}

void CommandBarControl::Delete() {
  // A control already deleted, or whose list is gone, has no parent left and raises "object not
  // set".
  const auto parent = parent_.lock();
  if (!parent) common::raiseVb(common::vb::kObjectNotSet, kSource);
  // The link is cleared before removal because Remove may release the last owning pointer to this
  // control, after which nothing of it may be touched.
  parent_.reset();
  parent->Remove(this);
}

void CommandBarControl::Execute() {
  if (Deleted()) return;
  // Sources are locked into a local list first, so each stays alive while its handler runs even if
  // the handler drops its own reference.
  std::vector<std::shared_ptr<CommandBarEvents>> sources;
  for (const auto& source : sources_)
    if (auto live = source.lock()) sources.push_back(std::move(live));
  // Holding self keeps the control alive even when a handler deletes it from its menu.
  const auto self = shared_from_this();
  for (const auto& source : sources) {
    // Each source gets fresh flags, and what a handler sets in them is not read back.
    bool handled = false;
    bool cancelDefault = false;
    source->RaiseClick(*this, handled, cancelDefault);
  }
}

CommandBarControls::CommandBarControls() = default;

CommandBarControls::~CommandBarControls() = default;

std::int32_t CommandBarControls::Count() const { return static_cast<std::int32_t>(items_.size()); }

std::shared_ptr<CommandBarControl> CommandBarControls::Item(std::int32_t index) const {
  if (index < 1 || index > Count()) NoSuchItem(u"control at position " + common::toText(index));
  return items_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<CommandBarControl> CommandBarControls::Item(std::u16string_view caption) const {
  for (const auto& item : items_)
    if (common::equalsIgnoreCase(item->Caption(), caption)) return item;
  NoSuchItem(u"control \"" + std::u16string(caption) + u"\"");
}

std::shared_ptr<CommandBarControl> CommandBarControls::Add(const ControlAddArgs& args) {
  // A missing Type means a button, and only buttons and popups are accepted.
  const auto type = args.Type.isMissing() ? msoControlButton : args.Type.toLong(kSource);
  if (type != msoControlButton && type != msoControlPopup)
    common::raise(common::vb::kInvalidProcedureCall, kSource,
                  u"Invalid procedure call or argument: control type " + common::toText(type));
  const bool temporary = !args.Temporary.isMissing() && args.Temporary.toBool(kSource);
  auto at = items_.end();
  if (!args.Before.isMissing()) {
    const auto before = args.Before.toLong(kSource);
    // Before may be one past the end, which appends: with 3 items, Before 4 inserts at the end and
    // Before 1 at the front.
    if (before < 1 || before > Count() + 1) NoSuchItem(u"position " + common::toText(before));
    at = items_.begin() + (before - 1);
  }
  // shared_from_this requires this list to be owned by a shared_ptr when Add is called.
  auto control = std::make_shared<CommandBarControl>(type, temporary, shared_from_this());
  items_.insert(at, control);
  return control;
}

void CommandBarControls::Remove(const CommandBarControl* control) {
  // Matching is by address, so a control that is not in the list leaves it unchanged.
  std::erase_if(items_, [control](const auto& item) { return item.get() == control; });
}

CommandBar::CommandBar(std::u16string name)
    : name_(std::move(name)), controls_(std::make_shared<CommandBarControls>()) {}

std::shared_ptr<CommandBar> CommandBars::Item(std::int32_t index) const {
  if (index < 1 || index > Count()) NoSuchItem(u"command bar at position " + common::toText(index));
  return bars_[static_cast<std::size_t>(index - 1)];
}

std::shared_ptr<CommandBar> CommandBars::Item(std::u16string_view name) const {
  for (const auto& bar : bars_)
    if (common::equalsIgnoreCase(bar->Name(), name)) return bar;
  NoSuchItem(u"command bar \"" + std::u16string(name) + u"\"");
}

std::shared_ptr<CommandBar> CommandBars::Add(std::u16string name) {
  // Names are not checked for duplicates, and Item by name returns the first match, compared
  // without regard to case.
  return bars_.emplace_back(std::make_shared<CommandBar>(std::move(name)));
}

}  // namespace addin
