// An engine for the wizard's tests: it records the settings it was given and
// the runs it made, and raises a fixed list of progress events (and an
// error, when asked to) during Execute.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addin/wizard_engine.h"
#include "common/error.h"

namespace addin::testing {

struct EngineEvent {
  enum Kind { Major, Minor, State } kind;
  std::u16string text;
  std::int32_t state = 0;
};

struct EngineLog {
  int made = 0;
  struct Run {
    bool developer;
    std::u16string footer;
    std::u16string path;
    std::shared_ptr<vbide::VBProject> project;
  };
  std::vector<Run> runs;
  std::vector<EngineEvent> events;  // raised by every run
  std::optional<common::AutomationError> failure;  // raised after the events
};

class FakeEngine final : public WizardEngine {
 public:
  explicit FakeEngine(EngineLog& log) : log_(log) { ++log_.made; }

  void DeveloperDocs(bool flag) override { developer_ = flag; }
  void FooterHTML(std::u16string html) override { footer_ = std::move(html); }
  void PublishPath(std::u16string path) override { path_ = std::move(path); }
  void Execute(std::shared_ptr<vbide::VBProject> project) override {
    log_.runs.push_back({developer_, footer_, path_, project});
    for (const auto& event : log_.events) {
      if (event.kind == EngineEvent::Major) major_(event.text);
      if (event.kind == EngineEvent::Minor) minor_(event.text);
      if (event.kind == EngineEvent::State) state_(event.state, event.text);
    }
    if (log_.failure) throw *log_.failure;
  }
  void OnMajorEvent(TextListener listener) override { major_ = std::move(listener); }
  void OnMinorEvent(TextListener listener) override { minor_ = std::move(listener); }
  void OnStateChanged(StateListener listener) override { state_ = std::move(listener); }
  void OnMessageBox(MessageBoxListener) override {}

 private:
  EngineLog& log_;
  bool developer_ = true;
  std::u16string footer_;
  std::u16string path_;
  TextListener major_;
  TextListener minor_;
  StateListener state_;
};

inline EngineFactory FakeEngines(EngineLog& log) {
  return [&log] { return std::make_unique<FakeEngine>(log); };
}

}  // namespace addin::testing
