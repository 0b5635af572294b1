// The terminal in raw mode on the alternate screen, with keys decoded from
// the bytes it sends. The terminal is restored when the object ends, and by
// the handlers of the signals that end or stop the process.
#pragma once

#include <string>
#include <string_view>

namespace addin::ui {

struct Key {
  enum Code {
    None, Char, Alt, Control, Enter, Escape, Tab, BackTab, Backspace, Delete,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Resize, EndOfInput
  };
  Code code = None;
  char32_t ch = 0;  // the character of Char and Alt, the letter of Control
};

class RawTerminal {
 public:
  // Raises 5 when in or out is not a terminal; a second RawTerminal while one
  // exists raises too.
  RawTerminal(int in, int out);
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  void Write(std::string_view bytes) const;
  int Rows() const;
  int Columns() const;
  // Waits for a key. Resize when the window changed size or the process came
  // back from being stopped; EndOfInput when the terminal is gone.
  Key ReadKey();
  // Drops the keys typed while the program was busy.
  void DiscardInput() const;

 private:
  bool ReadByte(unsigned char& byte, int timeoutMs) const;
  Key ReadEscape();

  int in_;
  int out_;
};

}  // namespace addin::ui
