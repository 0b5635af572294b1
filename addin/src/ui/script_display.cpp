/*
 * Drives forms through a line protocol on a pair of streams. Each wait for a command prints
 * "ready". RunModal prints a snapshot of the form's shown controls, reads one command and performs
 * it, repeating while the form is visible. Changes reported through Watch are compared against
 * shown_, the last line printed for each control, and queued in pending_ until DoEvents writes
 * them as "update" lines. ShowMessage blocks in the same way until a command dismisses the box.
 */
#include "addin/ui/script_display.h"

#include <algorithm>

#include "addin/ui/form.h"
#include "common/text.h"
#include "script_text.h"

namespace addin::ui {

namespace {

// The leading blank lets the name follow the quoted text directly; None adds nothing.
const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return " critical";
    case MessageIcon::Question: return " question";
    case MessageIcon::Exclamation: return " exclamation";
    case MessageIcon::Information: return " information";
    case MessageIcon::None: break;
  }
  return "";
}

// The first word of a line and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
  line = SkipBlanks(line);
  // min turns npos into the whole line. Only one separator is dropped from the rest: "click
  // cmdOk" gives "click" and " cmdOk", and the next SplitWord skips the remaining blank.
  const auto end = std::min(line.find_first_of(" \t"), line.size());
  auto rest = line.substr(end);
  if (!rest.empty()) rest.remove_prefix(1);
  return {line.substr(0, end), rest};
}

}  // namespace

ScriptDisplay::ScriptDisplay(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

bool ScriptDisplay::ReadCommand(std::string& line) {
  // "ready" is printed again after each blank or '#' line. Once input has ended, ended_ makes
  // every later call return false without printing.
  while (!ended_) {
    out_ << "ready" << std::endl;
    if (!std::getline(in_, line)) {
      ended_ = true;
      break;
    }
    // Drops a '\r' so that input with CRLF line ends reads the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    return true;
  }
  return false;
}

void ScriptDisplay::Error(const std::string& text) {
  out_ << "error " << Quote(common::fromUtf8(text)) << "\n";
}

void ScriptDisplay::Watch(const Control* control) {
  if (!control) return;
  auto line = Describe(*control, control->Parent().ActiveControl() == control);
  if (!control->Shown()) line = "hidden " + common::toUtf8(control->Name());
  // The lookup inserts an empty entry for a control not yet seen, and an empty entry means the
  // control has never been reported.
  auto& last = shown_[control];
  // Only a change from the last reported line is queued, so repeated notifications with equal
  // state print nothing.
  if (last == line) return;
  // A control that was never shown and stays hidden is nobody's news.
  if (last.empty() && !control->Shown()) return;
  last = line;
  pending_.push_back(std::move(line));
}

void ScriptDisplay::DoEvents() {
  // Queued lines are written in the order the changes happened, then the stream is flushed.
  for (const auto& line : pending_) out_ << "update " << line << "\n";
  pending_.clear();
  out_.flush();
}

void ScriptDisplay::Snapshot(const Form& form) {
  // Resets what was reported, so later Watch calls compare against the lines printed here. Items
  // of a list follow the line of that list.
  shown_.clear();
  pending_.clear();
  out_ << "form " << common::toUtf8(form.Name()) << " " << Quote(form.Caption()) << "\n";
  for (const auto& control : form.Controls()) {
    if (!control->Shown()) continue;
    const auto line = Describe(*control, form.ActiveControl() == control.get());
    shown_[control.get()] = line;
    out_ << line << "\n";
    if (const auto* list = dynamic_cast<const ListControl*>(control.get()))
      for (const auto& item : list->Items()) out_ << "item " << Quote(item) << "\n";
  }
}

void ScriptDisplay::RunModal(Form& form) {
  // Changes are caught through this callback until the empty callback is set at the end.
  form.WatchChanges([this](const Control* control) { Watch(control); });
  std::string line;
  while (form.Visible()) {
    form.EnsureFocus();
    // The snapshot is printed before every command, so each command sees the form's full current
    // state.
    Snapshot(form);
    if (!ReadCommand(line)) {
      Guarded([&] { form.Close(); });
      // A form that ignores the close request still ends with the input.
      if (form.Visible()) form.Unload();
      break;
    }
    Guarded([&] { Perform(form, line); });
  }
  form.WatchChanges({});
  shown_.clear();
  pending_.clear();
  out_ << "closed " << common::toUtf8(form.Name()) << std::endl;
}

void ScriptDisplay::ShowMessage(std::u16string_view text, std::u16string_view title,
                                MessageIcon icon) {
  // Pending updates are written first, so they come before the message line.
  DoEvents();
  std::string line;
  for (;;) {
    // The message line is printed again after each command that does not dismiss the box; the end
    // of input also dismisses it.
    out_ << "message " << Quote(title) << " " << Quote(text) << IconName(icon) << "\n";
    if (!ReadCommand(line)) return;
    const auto command = SplitWord(line).first;
    if (command == "ok" || command == "enter" || command == "escape") return;
    Error("a message box is waiting: send ok");
  }
}

void ScriptDisplay::Perform(Form& form, const std::string& line) {
  const auto split = SplitWord(line);
  const auto command = split.first;
  const auto operands = SplitWord(split.second);
  const auto name = operands.first;
  const auto argument = operands.second;
  // Every command splits as command, name, argument; the name is looked up only when given.
  Control* control = name.empty() ? nullptr : form.Find(common::fromUtf8(name));
  // Reports at most one error: no name, no such control, or a control that is hidden or disabled.
  const auto needControl = [&]() -> bool {
    if (name.empty()) Error(std::string(command) + " needs a control name");
    else if (!control) Error("no control " + std::string(name) + " on " + common::toUtf8(form.Name()));
    else if (!control->Usable()) Error(std::string(name) + " is hidden or disabled");
    return control && control->Usable();
  };

  // Changes nothing; the next pass of RunModal prints the snapshot anyway.
  if (command == "show") return;
  if (command == "ok") return Error("no message box is waiting");
  if (command == "close") return form.Close();
  if (command == "enter" || command == "escape") {
    auto* button = command == "enter" ? form.DefaultButton() : form.CancelButton();
    if (!button) return Error("no " + std::string(command == "enter" ? "default" : "cancel") +
                              " button to press");
    form.Press(*button);
    return;
  }
  if (command == "key") {
    const auto letter = common::fromUtf8(name);
    // The name must be a single UTF-16 unit with nothing after it.
    if (letter.size() != 1 || !argument.empty()) return Error("key takes one letter");
    if (!form.PressAccessKey(letter[0])) Error("no usable control has the key " + std::string(name));
    return;
  }
  if (command == "click") {
    if (!needControl()) return;
    if (!form.Press(*control)) Error(std::string(name) + " cannot be clicked");
    return;
  }
  if (command == "focus") {
    if (!needControl()) return;
    if (!form.SetFocus(*control)) Error(std::string(name) + " cannot take the focus");
    return;
  }
  if (command == "type") {
    if (!needControl()) return;
    auto* box = dynamic_cast<TextBox*>(control);
    // The text is taken whole from the argument, quoted or bare; it is checked only after the
    // control turns out to be a text box.
    const auto text = TextArgument(argument);
    if (!box) return Error(std::string(name) + " is not a text box");
    if (!text) return Error("the text is not well quoted");
    form.Type(*box, *text);
    return;
  }
  if (command == "open") {
    if (!needControl()) return;
    auto* list = dynamic_cast<ListControl*>(control);
    const auto item = TextArgument(argument);
    if (!list) return Error(std::string(name) + " is not a list");
    if (!item) return Error("the item is not well quoted");
    const auto& items = list->Items();
    // The first item equal to the text is opened; its position is passed as the index.
    const auto at = std::find(items.begin(), items.end(), *item);
    if (at == items.end()) return Error("no item " + common::toUtf8(*item) + " in " + std::string(name));
    form.Open(*list, static_cast<std::int32_t>(at - items.begin()));
    return;
  }
  Error("unknown command " + std::string(command));
}

}  // namespace addin::ui
