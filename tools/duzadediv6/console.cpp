/*
 * Writes progress and messages to standard error in one of four modes that Detect chooses. The
 * State, Major and Minor events keep a three-level status, and each level clears the levels below
 * it. The status is either printed as indented lines or redrawn as one status line. A message
 * clears that line first with a carriage return and an erase-to-end-of-line. Every text has its
 * control characters escaped before it reaches the terminal.
 */
#include "console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "common/text.h"

namespace duzadediv6::cli {

namespace {

// Asks the terminal behind standard error for its column count. It gives 80 when the ioctl fails
// or reports 0, as when standard error is not a terminal.
std::size_t TerminalWidth() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// At most width characters, so that the status line never wraps.
std::u16string Fit(std::u16string text, std::size_t width) {
  // Cuts by UTF-16 code units, not by displayed width.
  if (text.size() > width) text.resize(width);
  return text;
}

// Control characters of a text (a hostile component name may hold an escape
// sequence) are shown as \xNN instead of reaching the terminal.
std::u16string Escaped(const std::u16string& text) {
  std::u16string shown;
  for (char16_t c : text) {
    // Keeps everything from space upward except DEL. For example, ESC (0x1B) is shown as \x1B.
    if (c >= 0x20 && c != 0x7F) {
      shown += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    shown += u"\\x";
    // Here c is below 0x20 or equal to 0x7F, so c >> 4 is 0, 1 or 7 and stays inside kHex.
    shown += static_cast<char16_t>(kHex[c >> 4]);
    shown += static_cast<char16_t>(kHex[c & 0xF]);
  }
  return shown;
}

std::string Printable(const std::u16string& text) { return common::toUtf8(Escaped(text)); }

void WriteStderr(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

Console::Progress Console::Detect(bool quiet, bool verbose) {
  if (quiet) return Progress::None;
  if (verbose) return Progress::StepLines;
  return isatty(STDERR_FILENO) ? Progress::StatusLine : Progress::Lines;
}

void Console::State(std::int32_t, const std::u16string& text) {
  state_ = text;
  major_.clear();
  minor_.clear();
  // An empty state text resets the levels without printing a line.
  if (InLines() && !text.empty()) Line(Printable(text));
  if (progress_ == Progress::StatusLine) DrawStatus();
}

void Console::Major(const std::u16string& text) {
  major_ = text;
  minor_.clear();
  if (InLines()) Line("  " + Printable(text));
  if (progress_ == Progress::StatusLine) DrawStatus();
}

void Console::Minor(const std::u16string& text) {
  minor_ = text;
  if (progress_ == Progress::StepLines) Line("    " + Printable(text));
  if (progress_ == Progress::StatusLine) DrawStatus(true);
}

void Console::Heading(const std::u16string& text) {
  if (InLines()) Line(Printable(text));
}

void Console::Message(const std::u16string& text) {
  ClearStatus();
  Line(Printable(text));
}

void Console::Line(const std::string& utf8) { WriteStderr(utf8 + "\n"); }

void Console::DrawStatus(bool minorChange) {
  constexpr auto kMinorInterval = std::chrono::milliseconds(40);
  const auto now = std::chrono::steady_clock::now();
  // Only minor changes are throttled, and only while a status line is on screen. The first draw,
  // and every state or major change, always redraws.
  if (minorChange && statusShown_ && now - lastDrawn_ < kMinorInterval) return;
  lastDrawn_ = now;
  std::u16string status = state_;
  for (const auto* part : {&major_, &minor_}) {
    if (part->empty()) continue;
    if (!status.empty()) status += u" - ";
    status += *part;
  }
  // Fitted once escaped, as escapes widen the text.
  WriteStderr("\r" + common::toUtf8(Fit(Escaped(status), TerminalWidth() - 1)) + "\x1b[K");
  statusShown_ = true;
}

void Console::ClearStatus() {
  if (!statusShown_) return;
  WriteStderr("\r\x1b[K");
  statusShown_ = false;
}

}  // namespace duzadediv6::cli
