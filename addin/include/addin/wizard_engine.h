// What the wizard asks of the documentation engine: the three settings of a
// run, the run itself and its progress events. DocumentationEngine makes the
// engine of the publishing subsystem; tests may hand the wizard another.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vbide/project.h"

namespace addin {

class WizardEngine {
 public:
  using TextListener = std::function<void(const std::u16string& text)>;
  using StateListener = std::function<void(std::int32_t state, const std::u16string& text)>;
  using MessageBoxListener =
      std::function<void(const std::u16string& text, const std::u16string& title)>;

  virtual ~WizardEngine();
  virtual void DeveloperDocs(bool flag) = 0;
  virtual void FooterHTML(std::u16string html) = 0;
  virtual void PublishPath(std::u16string path) = 0;
  // One whole run; nothing for a null project. Errors reach the caller.
  virtual void Execute(std::shared_ptr<vbide::VBProject> project) = 0;

  virtual void OnMajorEvent(TextListener listener) = 0;
  virtual void OnMinorEvent(TextListener listener) = 0;
  virtual void OnStateChanged(StateListener listener) = 0;
  // The engine's own message boxes (the project page's "Fatal Error").
  virtual void OnMessageBox(MessageBoxListener listener) = 0;
};

using EngineFactory = std::function<std::unique_ptr<WizardEngine>()>;

// A new QmEngine of the publishing subsystem.
std::unique_ptr<WizardEngine> DocumentationEngine();

}  // namespace addin
