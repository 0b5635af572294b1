// The controls of a terminal form: labels, text boxes, option buttons,
// command buttons, frames, images and the drive and directory lists. Each
// control tells its form when something a user can see changes, and raises
// the events that the form's code hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace addin::ui {

class Form;
class Frame;

enum class ControlKind { Label, TextBox, OptionButton, CommandButton, Frame, Image, DriveList, DirList };

class Control {
 public:
  Control(Form& form, std::u16string name, ControlKind kind, Frame* container);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The control's name, with its index for a member of a control array ("optStyle(1)").
  const std::u16string& Name() const noexcept { return name_; }
  ControlKind Kind() const noexcept { return kind_; }
  Frame* Container() const noexcept { return container_; }
  Form& Parent() const noexcept { return form_; }

  const std::u16string& Caption() const noexcept { return caption_; }
  void Caption(std::u16string caption);
  bool Visible() const noexcept { return visible_; }
  void Visible(bool visible);
  bool Enabled() const noexcept { return enabled_; }
  void Enabled(bool enabled);

  // Visible, and so is every frame around it.
  bool Shown() const;
  // Shown and enabled, and so is every frame around it: a user can reach it.
  bool Usable() const;
  // Whether the keyboard focus can rest on the control.
  virtual bool TakesFocus() const { return false; }
  // The letter after the "&" of the caption in lower case ("&&" is a plain
  // ampersand), or 0.
  char16_t AccessKey() const;

 protected:
  void Changed();

 private:
  Form& form_;
  std::u16string name_;
  ControlKind kind_;
  Frame* container_;
  std::u16string caption_;
  bool visible_ = true;
  bool enabled_ = true;
};

class Label final : public Control {
 public:
  Label(Form& form, std::u16string name, Frame* container)
      : Control(form, std::move(name), ControlKind::Label, container) {}
};

class Frame final : public Control {
 public:
  Frame(Form& form, std::u16string name, Frame* container)
      : Control(form, std::move(name), ControlKind::Frame, container) {}
};

class TextBox final : public Control {
 public:
  TextBox(Form& form, std::u16string name, Frame* container)
      : Control(form, std::move(name), ControlKind::TextBox, container) {}

  const std::u16string& Text() const noexcept { return text_; }
  void Text(std::u16string text);
  bool TakesFocus() const override { return true; }

  void OnLostFocus(std::function<void()> handler) { lostFocus_ = std::move(handler); }
  // Raised by the form when the focus moves elsewhere.
  void RaiseLostFocus();

 private:
  std::u16string text_;
  std::function<void()> lostFocus_;
};

// A control that a user presses: command buttons, option buttons and images.
class Pressable : public Control {
 public:
  using Control::Control;
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  // Raises Click; option buttons are selected first.
  virtual void Click();

 private:
  std::function<void()> click_;
};

class CommandButton final : public Pressable {
 public:
  CommandButton(Form& form, std::u16string name, Frame* container)
      : Pressable(form, std::move(name), ControlKind::CommandButton, container) {}
  bool TakesFocus() const override { return true; }
  // Enter presses the default button, Escape the cancel button.
  bool Default() const noexcept { return default_; }
  void Default(bool flag) noexcept { default_ = flag; }
  bool Cancel() const noexcept { return cancel_; }
  void Cancel(bool flag) noexcept { cancel_ = flag; }

 private:
  bool default_ = false;
  bool cancel_ = false;
};

// Selecting one option button clears the others of its container.
class OptionButton final : public Pressable {
 public:
  OptionButton(Form& form, std::u16string name, Frame* container)
      : Pressable(form, std::move(name), ControlKind::OptionButton, container) {}
  bool Value() const noexcept { return value_; }
  void Value(bool value);
  bool TakesFocus() const override { return true; }
  void Click() override;

 private:
  bool value_ = false;
};

class Image final : public Pressable {
 public:
  Image(Form& form, std::u16string name, Frame* container)
      : Pressable(form, std::move(name), ControlKind::Image, container) {}
};

// A list whose items a user walks and opens: the drive and directory lists.
class ListControl : public Control {
 public:
  using Control::Control;
  const std::vector<std::u16string>& Items() const noexcept { return items_; }
  // The highlighted item, -1 when the list is empty.
  std::int32_t ListIndex() const noexcept { return listIndex_; }
  void ListIndex(std::int32_t index);
  bool TakesFocus() const override { return true; }
  // Opens the item at index, as a double click does.
  virtual void Open(std::int32_t index) = 0;
  void OnChange(std::function<void()> handler) { change_ = std::move(handler); }

 protected:
  void SetItems(std::vector<std::u16string> items, std::int32_t highlighted);
  void RaiseChange();

 private:
  std::vector<std::u16string> items_;
  std::int32_t listIndex_ = -1;
  std::function<void()> change_;
};

// The mounted file systems, which stand for drives: every mount point that
// is a directory, or only the root when the mount table cannot be read.
class DriveListBox final : public ListControl {
 public:
  DriveListBox(Form& form, std::u16string name, Frame* container);
  // The mount point that holds the current directory.
  const std::u16string& Drive() const noexcept { return drive_; }
  // Selects a drive by its mount point, raising Change; raises 68 ("Device
  // unavailable") for one that is not in the list.
  void Drive(std::u16string_view drive);
  void Open(std::int32_t index) override;

 private:
  std::u16string drive_;
};

// A directory and its subdirectories: ".." (except at the root), then the
// subdirectories in name order.
class DirListBox final : public ListControl {
 public:
  DirListBox(Form& form, std::u16string name, Frame* container);
  // Absolute path of the directory shown.
  const std::u16string& Path() const noexcept { return path_; }
  // Shows another directory, raising Change when it differs; raises 76
  // (path not found) for one that does not exist or cannot be listed.
  void Path(std::u16string_view path);
  void Open(std::int32_t index) override;

 private:
  std::u16string path_;
};

// The mount points, as DriveListBox lists them.
std::vector<std::u16string> MountPoints();
// The mount point of the list that holds path (the longest that is a prefix).
std::u16string DriveOf(std::u16string_view path, const std::vector<std::u16string>& drives);

}  // namespace addin::ui
