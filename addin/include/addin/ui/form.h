// A form: a captioned set of controls in tab order, loaded and unloaded as a
// whole, shown modally on the current display. The form's own code builds
// its controls and hooks their events; the displays feed a user's actions in
// through the operations below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addin/ui/control.h"

namespace addin::ui {

class Form {
 public:
  explicit Form(std::u16string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::u16string& Name() const noexcept { return name_; }
  const std::u16string& Caption() const noexcept { return caption_; }
  void Caption(std::u16string caption);

  bool Loaded() const noexcept { return loaded_; }
  bool Visible() const noexcept { return visible_; }
  // Creates the controls afresh and runs the form's load code; nothing when
  // the form is loaded already.
  void Load();
  // Drops the controls and hides the form; the form object stays and loads
  // again when it is next shown.
  void Unload();
  void Hide();
  // Loads the form when needed, shows it on the current display and returns
  // when it is hidden or unloaded.
  void ShowModal();

  // The controls in tab order.
  const std::vector<std::unique_ptr<Control>>& Controls() const noexcept { return controls_; }
  // The control with that name, compared without regard to case, or null.
  Control* Find(std::u16string_view name) const;
  // The control that has the focus, or null.
  Control* ActiveControl() const noexcept { return active_; }
  // Moves the focus to the next usable control in tab order when the one
  // that has it can no longer be reached (to the first when none has it).
  void EnsureFocus();

  // What a user does. Each returns false, and does nothing, when the control
  // cannot be reached (hidden, disabled, or not of the right kind).
  bool SetFocus(Control& control);
  bool Press(Control& control);
  // Presses the usable button or option whose access key is letter.
  bool PressAccessKey(char16_t letter);
  // Moves the focus to the text box and replaces its text.
  bool Type(TextBox& box, std::u16string text);
  // Moves the focus to the list and opens its item.
  bool Open(ListControl& list, std::int32_t index);
  // The default and cancel buttons when usable, else null.
  CommandButton* DefaultButton() const;
  CommandButton* CancelButton() const;
  // The window's close request; unloads the form unless the form says otherwise.
  virtual void Close();

  // Told of every change of a control or of the caption, while set.
  using ChangeListener = std::function<void(const Control*)>;
  void WatchChanges(ChangeListener listener) { listener_ = std::move(listener); }
  void ControlChanged(const Control* control) const;

 protected:
  // Creates the controls with their design-time properties.
  virtual void Build() = 0;
  // Runs after Build when the form loads.
  virtual void OnLoad() {}

  template <class C>
  C& Add(std::u16string name, Frame* container = nullptr) {
    auto control = std::make_unique<C>(*this, std::move(name), container);
    auto& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }

 private:
  std::u16string name_;
  std::u16string caption_;
  bool loaded_ = false;
  bool visible_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  // Controls of an unload, kept until the next load: an unload runs from
  // inside the handler of one of them.
  std::vector<std::unique_ptr<Control>> unloaded_;
  Control* active_ = nullptr;
  ChangeListener listener_;
};

}  // namespace addin::ui
