/*
 * Manages a form's lifetime and focus: Load builds the controls and calls OnLoad, ShowModal shows
 * the form and hands it to the current display's modal loop, and Unload takes the controls down.
 * SetFocus notifies the listener for the old and new control, then raises LostFocus on a text box
 * that lost it. Press, Type and Open act on controls as a user would and return false for controls
 * that cannot take the input.
 */
#include "addin/ui/form.h"

#include "addin/ui/display.h"
#include "common/text.h"

namespace addin::ui {

Form::Form(std::u16string name) : name_(std::move(name)) {}

Form::~Form() = default;

void Form::Caption(std::u16string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  ControlChanged(nullptr);
}

void Form::ControlChanged(const Control* control) const {
  if (listener_) listener_(control);
}

void Form::Load() {
  if (loaded_) return;
  // Controls set aside by the last Unload are released only here, so those objects stay alive
  // until the next Load.
  unloaded_.clear();
  controls_.clear();
  active_ = nullptr;
  Build();
  loaded_ = true;
  OnLoad();
}

void Form::Unload() {
  if (!loaded_) return;
  visible_ = false;
  loaded_ = false;
  active_ = nullptr;
  for (auto& control : controls_) unloaded_.push_back(std::move(control));
  controls_.clear();
  ControlChanged(nullptr);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  ControlChanged(nullptr);
}

void Form::ShowModal() {
  auto& display = CurrentDisplay();
  Load();
  // A form already visible is not shown again; only the call that made it visible enters the modal
  // loop.
  if (visible_) return;
  visible_ = true;
  EnsureFocus();
  display.RunModal(*this);
}

Control* Form::Find(std::u16string_view name) const {
  for (const auto& control : controls_)
    if (common::equalsIgnoreCase(control->Name(), name)) return control.get();
  return nullptr;
}

void Form::EnsureFocus() {
  if (active_ && active_->Usable()) return;
  // The next control in tab order after the one that lost its reach, as a
  // button that disables itself passes the focus on.
  std::size_t start = 0;
  // With four controls and control 2 unusable, the search tries 3, 0, 1, then 2; with no usable
  // control, active_ stays null.
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].get() == active_) start = i + 1;
  active_ = nullptr;
  for (std::size_t n = 0; n < controls_.size(); ++n) {
    auto* control = controls_[(start + n) % controls_.size()].get();
    if (control->TakesFocus() && control->Usable()) {
      active_ = control;
      ControlChanged(active_);
      return;
    }
  }
}

bool Form::SetFocus(Control& control) {
  if (!control.TakesFocus() || !control.Usable()) return false;
  if (active_ == &control) return true;
  auto* previous = active_;
  active_ = &control;
  if (previous) ControlChanged(previous);
  ControlChanged(&control);
  // LostFocus runs after focus has moved, so its handler sees the new active control.
  if (auto* box = dynamic_cast<TextBox*>(previous)) box->RaiseLostFocus();
  return true;
}

bool Form::Press(Control& control) {
  auto* pressable = dynamic_cast<Pressable*>(&control);
  if (!pressable || !control.Usable()) return false;
  // Pressing moves the focus first, so that a text box left behind sees its
  // LostFocus before the click is handled.
  if (control.TakesFocus()) SetFocus(control);
  // Checked again because the LostFocus handler run by SetFocus may have hidden or disabled the
  // control.
  if (!control.Usable()) return false;
  pressable->Click();
  return true;
}

bool Form::PressAccessKey(char16_t letter) {
  letter = common::foldCase(letter);
  for (const auto& control : controls_)
    if (dynamic_cast<Pressable*>(control.get()) && control->Usable() &&
        control->AccessKey() == letter)
      return Press(*control);
  return false;
}

bool Form::Type(TextBox& box, std::u16string text) {
  if (!SetFocus(box)) return false;
  box.Text(std::move(text));
  return true;
}

bool Form::Open(ListControl& list, std::int32_t index) {
  if (!SetFocus(list)) return false;
  if (index < 0 || index >= static_cast<std::int32_t>(list.Items().size())) return false;
  list.ListIndex(index);
  list.Open(index);
  return true;
}

CommandButton* Form::DefaultButton() const {
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control.get());
    // Only the first button marked Default counts; if it is unusable there is none, even when
    // another is marked.
    if (button && button->Default()) return button->Usable() ? button : nullptr;
  }
  return nullptr;
}

CommandButton* Form::CancelButton() const {
  for (const auto& control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control.get());
    if (button && button->Cancel()) return button->Usable() ? button : nullptr;
  }
  return nullptr;
}

void Form::Close() { Unload(); }

}  // namespace addin::ui
