// A display for a person at a terminal: the form on top is drawn as a box on
// the terminal's alternate screen and worked with the keyboard. Tab and the
// arrows move between controls, Space presses the focused button or option,
// Enter the focused button (elsewhere the default button; in a list it
// opens the highlighted item),
// Alt with the underlined letter (or the letter alone outside a text box)
// presses that button, Escape presses the cancel button, Ctrl-Q closes the
// form. The terminal is restored when the display ends, and when the process
// is interrupted, terminated or stopped.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "addin/ui/display.h"

namespace addin::ui {

class Control;
class RawTerminal;
struct Key;

class TerminalDisplay final : public Display {
 public:
  // Raises 5 when in or out is not a terminal.
  TerminalDisplay(int in, int out);
  ~TerminalDisplay() override;

  void RunModal(Form& form) override;
  void ShowMessage(std::u16string_view text, std::u16string_view title,
                   MessageIcon icon) override;
  void DoEvents() override;

 private:
  void Paint(const Form& form);
  void Handle(Form& form, const Key& key);
  bool EditText(Form& form, const Key& key);
  bool MoveInList(Form& form, const Key& key);
  void MoveFocus(Form& form, int step);

  std::unique_ptr<RawTerminal> terminal_;
  std::vector<Form*> forms_;  // the forms shown, the innermost last
  std::size_t caret_ = 0;
  const Control* caretOwner_ = nullptr;
  std::map<const Control*, int> scroll_;
  bool busy_ = false;  // code ran and drew the screen since the last key
};

}  // namespace addin::ui
