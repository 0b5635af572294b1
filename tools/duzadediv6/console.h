// Standard error of the command: progress from the engine's events, and the
// messages that must be seen whatever the progress mode.
//
// On a terminal, progress is one status line that is rewritten in place;
// otherwise each phase and each component gets a plain line; with --verbose
// so does each step inside a component; with --quiet there is no progress at
// all. Messages always get a line of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace duzadediv6::cli {

class Console {
 public:
  enum class Progress { None, Lines, StepLines, StatusLine };

  // None when quiet, StepLines when verbose, StatusLine when standard error
  // is a terminal, Lines otherwise.
  static Progress Detect(bool quiet, bool verbose);

  explicit Console(Progress progress) : progress_(progress) {}
  ~Console() { ClearStatus(); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The engine's events.
  void State(std::int32_t state, const std::u16string& text);
  void Major(const std::u16string& text);
  void Minor(const std::u16string& text);

  // A line of progress in its own right, such as the project a group run
  // turns to; written in the Lines mode only.
  void Heading(const std::u16string& text);

  // A line that is always written, such as "duzadediv6: Fatal Error: ...".
  void Message(const std::u16string& text);

  // Removes the status line before something else reaches the terminal; the
  // next event draws it again.
  void ClearStatus();

 private:
  bool InLines() const { return progress_ == Progress::Lines || progress_ == Progress::StepLines; }
  void Line(const std::string& utf8);
  // Redraws the status line; a minor change only when the last redraw is
  // old enough, so that a slow terminal does not slow the run down.
  void DrawStatus(bool minorChange = false);

  Progress progress_;
  std::u16string state_;
  std::u16string major_;
  std::u16string minor_;
  bool statusShown_ = false;
  std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace duzadediv6::cli
