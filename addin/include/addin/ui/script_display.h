// A display driven by a script: it writes what the forms and message boxes
// show as lines to one stream and reads a user's actions as lines from
// another. The line protocol is described in addin/README.md.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "addin/ui/display.h"

namespace addin::ui {

class Form;
class Control;

class ScriptDisplay final : public Display {
 public:
  ScriptDisplay(std::istream& in, std::ostream& out);

  void RunModal(Form& form) override;
  void ShowMessage(std::u16string_view text, std::u16string_view title,
                   MessageIcon icon) override;
  void DoEvents() override;

 private:
  // Reads the next command line; false at the end of the input.
  bool ReadCommand(std::string& line);
  void Snapshot(const Form& form);
  void Perform(Form& form, const std::string& line);
  void Watch(const Control* control);
  void Error(const std::string& text);

  std::istream& in_;
  std::ostream& out_;
  bool ended_ = false;
  // The line last shown for each control, and the changes not yet shown.
  std::map<const Control*, std::string> shown_;
  std::vector<std::string> pending_;
};

}  // namespace addin::ui
