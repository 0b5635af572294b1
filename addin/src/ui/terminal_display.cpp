/*
 * Runs forms on a terminal. RunModal paints the form, waits for a key and passes it to Handle,
 * which moves the focus, edits the focused text box, moves in a list or presses buttons. forms_ is
 * the stack of running forms, so DoEvents can repaint the top one during a long run. caret_ and
 * caretOwner_ track the caret of the focused text box, and scroll_ keeps each list's first shown
 * item between paints. busy_ records that DoEvents ran while a key was handled, which makes the
 * keys typed meanwhile get dropped.
 */
#include "addin/ui/terminal_display.h"

#include <string>

#include "addin/ui/form.h"
#include "form_painter.h"
#include "raw_terminal.h"

namespace addin::ui {

namespace {

// Characters above the 16-bit range become a surrogate pair: U+1F600 gives 0xF600 after the
// subtraction, then 0xD83D and 0xDE00.
std::u16string Utf16(char32_t ch) {
  if (ch < 0x10000) return std::u16string(1, static_cast<char16_t>(ch));
  ch -= 0x10000;
  return {static_cast<char16_t>(0xd800 + (ch >> 10)), static_cast<char16_t>(0xdc00 + (ch & 0x3ff))};
}

std::string Draw(const Picture& picture) {
  // Hides the cursor and starts from the top left, overwriting the previous picture in place.
  std::string out = "\x1b[?25l\x1b[H";
  for (std::size_t i = 0; i < picture.rows.size(); ++i) {
    out += picture.rows[i];
    out += "\x1b[K";
    // Each row's tail is erased, and no line break follows the last row, so writing to the bottom
    // row does not scroll the screen.
    if (i + 1 < picture.rows.size()) out += "\r\n";
  }
  out += "\x1b[J";
  // The cursor is shown again only when a caret is given; the terminal counts rows and columns
  // from 1.
  if (picture.cursorRow >= 0)
    out += "\x1b[" + std::to_string(picture.cursorRow + 1) + ";" +
           std::to_string(picture.cursorColumn + 1) + "H\x1b[?25h";
  return out;
}

}  // namespace

TerminalDisplay::TerminalDisplay(int in, int out)
    : terminal_(std::make_unique<RawTerminal>(in, out)) {}

TerminalDisplay::~TerminalDisplay() = default;

void TerminalDisplay::Paint(const Form& form) {
  const auto* box = dynamic_cast<const TextBox*>(form.ActiveControl());
  // When the focus reaches another text box, the caret starts at the end of its text.
  if (box != caretOwner_) {
    caretOwner_ = box;
    caret_ = box ? box->Text().size() : 0;
  }
  // Text changed by code rather than by typing can be shorter than the caret position, so the
  // caret is clamped.
  if (box && caret_ > box->Text().size()) caret_ = box->Text().size();
  // A new painter on each paint uses the terminal's current size.
  const FormPainter painter(terminal_->Rows(), terminal_->Columns());
  terminal_->Write(Draw(painter.Paint(form, caret_, scroll_)));
}

void TerminalDisplay::DoEvents() {
  busy_ = true;
  // Only the top form is painted, and only while it is visible.
  if (!forms_.empty() && forms_.back()->Visible()) Paint(*forms_.back());
}

void TerminalDisplay::RunModal(Form& form) {
  forms_.push_back(&form);
  while (form.Visible()) {
    form.EnsureFocus();
    Paint(form);
    const auto key = terminal_->ReadKey();
    if (key.code == Key::EndOfInput) {
      Guarded([&] { form.Close(); });
      if (form.Visible()) form.Unload();
      break;
    }
    // Cleared before each key, so only a DoEvents during this key's handling counts.
    busy_ = false;
    Guarded([&] { Handle(form, key); });
    // Keys typed while a run kept the form busy were meant for a screen
    // that has gone since.
    if (busy_) terminal_->DiscardInput();
  }
  forms_.pop_back();
  // A form shown again starts with its caret at the end of its text.
  caretOwner_ = nullptr;
}

void TerminalDisplay::ShowMessage(std::u16string_view text, std::u16string_view title,
                                  MessageIcon icon) {
  if (busy_) terminal_->DiscardInput();
  for (;;) {
    const FormPainter painter(terminal_->Rows(), terminal_->Columns());
    terminal_->Write(Draw(painter.PaintMessage(text, title, icon)));
    const auto key = terminal_->ReadKey();
    // A resize repaints the box and a key that could not be decoded is ignored; any other key, the
    // end of input included, dismisses it.
    if (key.code != Key::Resize && key.code != Key::None) break;
  }
  caretOwner_ = nullptr;
}

void TerminalDisplay::MoveFocus(Form& form, int step) {
  // The stops are the usable controls that take the focus, in the form's order of controls.
  std::vector<Control*> stops;
  int at = -1;
  for (const auto& control : form.Controls()) {
    if (!control->TakesFocus() || !control->Usable()) continue;
    if (control.get() == form.ActiveControl()) at = static_cast<int>(stops.size());
    stops.push_back(control.get());
  }
  if (stops.empty()) return;
  const int count = static_cast<int>(stops.size());
  // The double modulo wraps both ways: with 3 stops, at 0 and step -1 gives ((-1 % 3) + 3) % 3 =
  // 2. With no current stop, the first stop is chosen.
  const int next = at < 0 ? 0 : ((at + step) % count + count) % count;
  form.SetFocus(*stops[static_cast<std::size_t>(next)]);
}

bool TerminalDisplay::EditText(Form& form, const Key& key) {
  auto* box = dynamic_cast<TextBox*>(form.ActiveControl());
  if (!box) return false;
  // Edits a copy and stores it only when the text changed; keys that only move the caret return
  // before that.
  auto text = box->Text();
  caret_ = std::min(caret_, text.size());
  switch (key.code) {
    case Key::Char: {
      const auto piece = Utf16(key.ch);
      text.insert(caret_, piece);
      caret_ += piece.size();
      break;
    }
    case Key::Backspace:
      // A Backspace at the start is still consumed, so it is not treated as another key.
      if (caret_ == 0) return true;
      text.erase(--caret_, 1);
      break;
    case Key::Delete:
      if (caret_ < text.size()) text.erase(caret_, 1);
      break;
    case Key::Left: if (caret_ > 0) --caret_; return true;
    case Key::Right: if (caret_ < text.size()) ++caret_; return true;
    case Key::Home: caret_ = 0; return true;
    case Key::End: caret_ = text.size(); return true;
    case Key::Control:
      if (key.ch == 'a') caret_ = 0;
      else if (key.ch == 'e') caret_ = text.size();
      else if (key.ch == 'u') text.erase(0, caret_), caret_ = 0;
      else return false;
      break;
    default: return false;
  }
  box->Text(std::move(text));
  return true;
}

bool TerminalDisplay::MoveInList(Form& form, const Key& key) {
  auto* list = dynamic_cast<ListControl*>(form.ActiveControl());
  if (!list) return false;
  // PageUp and PageDown move by the number of rows the list shows.
  const int page = FormPainter::ListRows(*list);
  const int index = list->ListIndex();
  switch (key.code) {
    case Key::Up: list->ListIndex(index - 1); return true;
    case Key::Down: list->ListIndex(index + 1); return true;
    case Key::PageUp: list->ListIndex(index - page); return true;
    case Key::PageDown: list->ListIndex(index + page); return true;
    case Key::Home: list->ListIndex(0); return true;
    // With no items this passes -1.
    case Key::End: list->ListIndex(static_cast<std::int32_t>(list->Items().size()) - 1); return true;
    default: return false;
  }
}

void TerminalDisplay::Handle(Form& form, const Key& key) {
  Control* focus = form.ActiveControl();
  const bool inText = dynamic_cast<TextBox*>(focus) != nullptr;
  // Tab, BackTab, Escape, Alt and Enter act the same whatever has the focus, before any editing.
  switch (key.code) {
    case Key::Tab: return MoveFocus(form, 1);
    case Key::BackTab: return MoveFocus(form, -1);
    case Key::Escape:
      if (auto* cancel = form.CancelButton()) form.Press(*cancel);
      else form.Close();
      return;
    case Key::Alt: form.PressAccessKey(static_cast<char16_t>(key.ch)); return;
    case Key::Enter:
      // Enter opens the selected item of a focused list, otherwise presses a focused button,
      // otherwise presses the default button.
      if (auto* list = dynamic_cast<ListControl*>(focus); list && list->ListIndex() >= 0)
        form.Open(*list, list->ListIndex());
      else if (focus && focus->Kind() == ControlKind::CommandButton)
        form.Press(*focus);
      else if (auto* button = form.DefaultButton())
        form.Press(*button);
      return;
    default: break;
  }
  // Ctrl-Q closes the form from anywhere, even in a text box.
  if (key.code == Key::Control && key.ch == 'q') return form.Close();
  // Keys used by the focused text box or list stop here; the arrows left over move the focus.
  if (EditText(form, key) || MoveInList(form, key)) return;
  switch (key.code) {
    case Key::Up:
    case Key::Left: return MoveFocus(form, -1);
    case Key::Down:
    case Key::Right: return MoveFocus(form, 1);
    case Key::Char:
      // Space presses a focused pressable control. Outside a text box, any other character in the
      // 16-bit range tries an access key.
      if (key.ch == U' ' && focus && dynamic_cast<Pressable*>(focus)) form.Press(*focus);
      else if (!inText && key.ch < 0x10000) form.PressAccessKey(static_cast<char16_t>(key.ch));
      return;
    default: return;
  }
}

}  // namespace addin::ui
