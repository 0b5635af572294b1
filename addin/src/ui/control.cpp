/*
 * Holds the state of form controls and tells the owning form whenever a property changes, so the
 * form can pass it to its listener. Setters such as Caption and Visible return early on an
 * unchanged value, so only real changes are reported. Visibility and enablement are inherited
 * through the chain of containing frames.
 */
#include "addin/ui/control.h"

#include "addin/ui/form.h"
#include "common/text.h"

namespace addin::ui {

Control::Control(Form& form, std::u16string name, ControlKind kind, Frame* container)
    : form_(form), name_(std::move(name)), kind_(kind), container_(container) {}

Control::~Control() = default;

void Control::Changed() { form_.ControlChanged(this); }

void Control::Caption(std::u16string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void Control::Visible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void Control::Enabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed();
}

// Shown needs this control and every container above it visible; Usable also needs each of them
// enabled.
bool Control::Shown() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::Usable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

// "Save &As" gives the folded "a"; "R&&D" gives 0, since "&&" is a literal ampersand.
char16_t Control::AccessKey() const {
  for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
    if (caption_[i] != u'&') continue;
    if (caption_[i + 1] == u'&') {
      ++i;
      continue;
    }
    return common::foldCase(caption_[i + 1]);
  }
  return 0;
}

void TextBox::Text(std::u16string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void TextBox::RaiseLostFocus() {
  if (lostFocus_) lostFocus_();
}

void Pressable::Click() {
  if (click_) click_();
}

void OptionButton::Value(bool value) {
  if (value == value_) return;
  value_ = value;
  // Setting a button clears the other option buttons with the same container, making each
  // container one group; clearing passes false and so goes no further.
  if (value) {
    for (const auto& control : Parent().Controls()) {
      auto* other = dynamic_cast<OptionButton*>(control.get());
      if (other && other != this && other->Container() == Container()) other->Value(false);
    }
  }
  Changed();
}

void OptionButton::Click() {
  Value(true);
  Pressable::Click();
}

void ListControl::ListIndex(std::int32_t index) {
  // With 5 items, 9 becomes 4 and -3 becomes 0; an empty list always has -1.
  if (items_.empty()) index = -1;
  else if (index < 0) index = 0;
  else if (index >= static_cast<std::int32_t>(items_.size()))
    index = static_cast<std::int32_t>(items_.size()) - 1;
  if (index == listIndex_) return;
  listIndex_ = index;
  Changed();
}

void ListControl::SetItems(std::vector<std::u16string> items, std::int32_t highlighted) {
  items_ = std::move(items);
  // No index is -2, so ListIndex reports the change even where the index stays.
  listIndex_ = -2;
  ListIndex(highlighted);
}

void ListControl::RaiseChange() {
  if (change_) change_();
}

}  // namespace addin::ui
