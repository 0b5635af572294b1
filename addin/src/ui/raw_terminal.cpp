/*
 * Puts a terminal into raw mode on the alternate screen and turns the bytes it sends into Key
 * values. The constructor saves the terminal's mode and descriptors in globals, installs signal,
 * exit and terminate hooks, then switches to raw mode. The destructor, the ending and stop
 * handlers and the exit and terminate hooks all restore the terminal through Restore, and the
 * active flag keeps a restore from repeating once done. A resize, or a return from being stopped,
 * sets resized, which ReadKey turns into a Resize key. The handlers are installed without
 * SA_RESTART, so a blocked poll is interrupted and sees the flag.
 */
#include "raw_terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>

#include "common/error.h"

namespace addin::ui {

namespace {

// Shared with the signal handlers, hence plain globals of lock-free types.
volatile sig_atomic_t active = 0;
// Set by OnResize and OnStop, cleared only by ReadKey when it hands out Resize.
volatile sig_atomic_t resized = 0;
// Descriptors of the live RawTerminal, kept here because the handlers cannot reach the object.
int savedIn = -1;
int savedOut = -1;
termios savedMode{};

// kEnter switches to the alternate screen and hides the cursor; kLeave resets styles, shows the
// cursor and returns to the normal screen. The writes use sizeof minus one to leave out the
// terminating NUL.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?25l";
constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// Indexed like kEndingSignals; Uninstall puts these back.
struct sigaction previousActions[4];
struct sigaction previousStop;
struct sigaction previousResize;

// A partial write continues from where it stopped and EINTR is retried; any other failure, or a
// write of zero bytes, drops the rest without reporting it.
void WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const auto n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

void Restore() {
  // The screen is left before the mode is restored; TCSAFLUSH also throws away input not yet read.
  WriteAll(savedOut, kLeave, sizeof kLeave - 1);
  tcsetattr(savedIn, TCSAFLUSH, &savedMode);
}

void EnterRaw() {
  termios raw = savedMode;
  // With ICRNL cleared, Enter arrives as '\r', and with IXON cleared, Ctrl-S and Ctrl-Q arrive as
  // bytes. With OPOST cleared, a '\n' moves down without returning to the first column, which is
  // why Draw joins rows with "\r\n".
  raw.c_iflag &= static_cast<tcflag_t>(~(BRKINT | ICRNL | INPCK | ISTRIP | IXON));
  raw.c_oflag &= static_cast<tcflag_t>(~OPOST);
  raw.c_cflag |= CS8;
  // ISIG stays on: Ctrl-C and Ctrl-Z reach the handlers below.
  raw.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON | IEXTEN));
  // read returns as soon as one byte is there, with no timer of its own; waits with a limit come
  // from poll in ReadByte.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(savedIn, TCSAFLUSH, &raw);
  WriteAll(savedOut, kEnter, sizeof kEnter - 1);
}

// The default action is put back and the signal raised again, so the process still ends by that
// signal. The raised signal stays blocked while the handler runs and takes effect once the handler
// returns.
void OnEndingSignal(int signal) {
  const int saved = errno;
  if (active) Restore();
  active = 0;
  ::signal(signal, SIG_DFL);
  raise(signal);
  errno = saved;
}

void OnStop(int) {
  const int saved = errno;
  if (active) Restore();
  ::signal(SIGTSTP, SIG_DFL);
  // The signal is blocked while its handler runs: unblock it so that the
  // process stops here rather than after the handler is back in place.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Continued: take the terminal back and have the screen drawn again.
  struct sigaction action{};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  // Raw mode is entered again only while a RawTerminal is live. Setting resized makes ReadKey
  // report Resize, so the alternate screen, which was left before stopping, gets drawn again.
  if (active) EnterRaw();
  resized = 1;
  errno = saved;
}

void OnResize(int) { resized = 1; }

// Covers exits that skip the destructor: exit() and a terminate.
void RestoreAtExit() {
  if (active) Restore();
  active = 0;
}

std::terminate_handler previousTerminate = nullptr;

// The previous terminate handler runs after the terminal is restored; abort covers there being
// none and that handler returning.
[[noreturn]] void RestoreAndTerminate() {
  RestoreAtExit();
  if (previousTerminate) previousTerminate();
  std::abort();
}

void Install() {
  // The atexit and terminate hooks are registered once per process, so a later RawTerminal neither
  // registers RestoreAtExit again nor chains RestoreAndTerminate to itself. The signal handlers
  // are installed on every call because Uninstall removes them.
  static const bool once = [] {
    std::atexit(RestoreAtExit);
    previousTerminate = std::set_terminate(RestoreAndTerminate);
    return true;
  }();
  (void)once;
  struct sigaction action{};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndingSignal;
  for (int i = 0; i < 4; ++i) sigaction(kEndingSignals[i], &action, &previousActions[i]);
  action.sa_handler = OnStop;
  sigaction(SIGTSTP, &action, &previousStop);
  // No SA_RESTART: a resize interrupts the wait for a key.
  action.sa_handler = OnResize;
  sigaction(SIGWINCH, &action, &previousResize);
}

void Uninstall() {
  for (int i = 0; i < 4; ++i) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  sigaction(SIGTSTP, &previousStop, nullptr);
  sigaction(SIGWINCH, &previousResize, nullptr);
}

}  // namespace

RawTerminal::RawTerminal(int in, int out) : in_(in), out_(out) {
  // Checked before tcgetattr, so the mode saved by the live object is not overwritten.
  if (active) common::raise(common::vb::kInvalidProcedureCall, u"Duzadediv6", u"the terminal is in use");
  if (!isatty(in) || !isatty(out) || tcgetattr(in, &savedMode) != 0)
    common::raise(common::vb::kInvalidProcedureCall, u"Duzadediv6", u"not a terminal");
  savedIn = in;
  savedOut = out;
  Install();
  EnterRaw();
  active = 1;
}

RawTerminal::~RawTerminal() {
  if (active) Restore();
  active = 0;
  Uninstall();
}

void RawTerminal::Write(std::string_view bytes) const { WriteAll(out_, bytes.data(), bytes.size()); }

int RawTerminal::Rows() const {
  winsize size{};
  // Falls back to 24 rows, and in Columns to 80, when the size cannot be read or is reported as
  // zero.
  return ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 ? size.ws_row : 24;
}

int RawTerminal::Columns() const {
  winsize size{};
  return ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

void RawTerminal::DiscardInput() const { tcflush(in_, TCIFLUSH); }

// Returns false on a timeout, an error, the end of input, or an interruption with resized set. Any
// other interruption starts the wait again with the full timeout.
bool RawTerminal::ReadByte(unsigned char& byte, int timeoutMs) const {
  for (;;) {
    pollfd wait{in_, POLLIN, 0};
    const int ready = poll(&wait, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) {
      if (resized) return false;
      continue;
    }
    if (ready <= 0) return false;
    const auto n = read(in_, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

Key RawTerminal::ReadEscape() {
  unsigned char byte = 0;
  // A lone Escape is not followed by anything within a short while.
  if (!ReadByte(byte, 40)) return {Key::Escape};
  // ESC ESC gives Escape and ESC followed by another byte gives Alt with that byte; only ESC [ and
  // ESC O start a sequence.
  if (byte != '[' && byte != 'O') {
    if (byte == 0x1b) return {Key::Escape};
    return {Key::Alt, static_cast<char32_t>(byte)};
  }
  std::string params;
  unsigned char final = 0;
  // Parameter bytes are collected until a final byte in 0x40..0x7e. For ESC [ 5 ~, params is "5"
  // and the final byte '~' gives PageUp. When the bytes stop early, final stays 0 and the key is
  // None.
  while (ReadByte(final, 40)) {
    if (final >= 0x40 && final <= 0x7e) break;
    params += static_cast<char>(final);
    final = 0;
  }
  switch (final) {
    case 'A': return {Key::Up};
    case 'B': return {Key::Down};
    case 'C': return {Key::Right};
    case 'D': return {Key::Left};
    case 'H': return {Key::Home};
    case 'F': return {Key::End};
    case 'Z': return {Key::BackTab};
    case '~':
      if (params == "1" || params == "7") return {Key::Home};
      if (params == "4" || params == "8") return {Key::End};
      if (params == "3") return {Key::Delete};
      if (params == "5") return {Key::PageUp};
      if (params == "6") return {Key::PageDown};
      break;
    default: break;
  }
  return {Key::None};
}

Key RawTerminal::ReadKey() {
  for (;;) {
    // Checked before each wait, so a resize that broke off poll is reported at once.
    if (resized) {
      resized = 0;
      return {Key::Resize};
    }
    unsigned char byte = 0;
    pollfd wait{in_, POLLIN, 0};
    const int ready = poll(&wait, 1, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return {Key::EndOfInput};
    }
    const auto n = read(in_, &byte, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return {Key::EndOfInput};
    if (byte == 0x1b) return ReadEscape();
    if (byte == '\r' || byte == '\n') return {Key::Enter};
    if (byte == '\t') return {Key::Tab};
    if (byte == 0x7f || byte == 0x08) return {Key::Backspace};
    // Maps 0x01 to 'a', so 0x11 becomes 'q'. Tab, CR, LF and 0x08 were taken above.
    if (byte < 0x20) return {Key::Control, static_cast<char32_t>('a' + byte - 1)};
    if (byte < 0x80) return {Key::Char, byte};
    // A UTF-8 sequence: its length is in the first byte.
    const int length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
    // The mask keeps the payload bits of the first byte: 0x1f for 2 bytes, 0x0f for 3, 0x07 for 4.
    // For C3 A9, ch is 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t ch = byte & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      unsigned char next = 0;
      if (!ReadByte(next, 40) || (next & 0xc0) != 0x80) return {Key::None};
      ch = (ch << 6) | (next & 0x3f);
    }
    // A continuation byte arriving without a first byte has length 1 and is dropped as None.
    return length == 1 ? Key{Key::None} : Key{Key::Char, ch};
  }
}

}  // namespace addin::ui
