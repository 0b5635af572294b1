// Where forms and message boxes appear: an interactive terminal, or a script
// read from a stream (script_display.h, terminal_display.h). One display is
// current for the process, as the screen is for a desktop program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace addin::ui {

class Form;

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// The title of message boxes that give none.
inline constexpr std::u16string_view kDefaultTitle = u"Duzadediv6";

class Display {
 public:
  virtual ~Display();
  // Shows the form, which is loaded and visible, and takes a user's actions
  // until the form is hidden or unloaded.
  virtual void RunModal(Form& form) = 0;
  // Shows title and text and waits until the user acknowledges them.
  virtual void ShowMessage(std::u16string_view text, std::u16string_view title,
                           MessageIcon icon) = 0;
  // Brings what the forms show up to date while code runs.
  virtual void DoEvents() = 0;

 protected:
  // Runs a handler of a form; an error that it lets through is shown in a
  // message box, as the environment shows errors of the code it runs.
  void Guarded(const std::function<void()>& handler);
};

// The current display; raises 91 when none is set.
Display& CurrentDisplay();

// Makes a display current until the scope ends.
class DisplayScope {
 public:
  explicit DisplayScope(Display& display);
  ~DisplayScope();
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;

 private:
  Display* previous_;
};

void MessageBox(std::u16string_view text, MessageIcon icon = MessageIcon::None,
                std::u16string_view title = kDefaultTitle);
void DoEvents();

}  // namespace addin::ui
