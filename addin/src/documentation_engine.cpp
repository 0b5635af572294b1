// The wizard's engine is QmEngine of the publishing subsystem.
#include "addin/wizard_engine.h"
#include "publish/qm_engine.h"

namespace addin {

namespace {

// Adapts QmEngine to WizardEngine by passing each setting, listener and run straight to the one
// engine it owns. Each call of DocumentationEngine therefore gives a separate engine with no
// listeners carried over.
class QmEngineRun final : public WizardEngine {
 public:
  void DeveloperDocs(bool flag) override { engine_.DeveloperDocs(flag); }
  void FooterHTML(std::u16string html) override { engine_.FooterHTML(std::move(html)); }
  void PublishPath(std::u16string path) override { engine_.PublishPath(std::move(path)); }
  // Errors from the run pass to the caller unchanged.
  void Execute(std::shared_ptr<vbide::VBProject> project) override {
    engine_.Execute(std::move(project));
  }
  void OnMajorEvent(TextListener listener) override { engine_.OnMajorEvent(std::move(listener)); }
  void OnMinorEvent(TextListener listener) override { engine_.OnMinorEvent(std::move(listener)); }
  void OnStateChanged(StateListener listener) override {
    engine_.OnStateChanged(std::move(listener));
  }
  void OnMessageBox(MessageBoxListener listener) override {
    engine_.OnMessageBox(std::move(listener));
  }

 private:
  duzadediv6::QmEngine engine_;
};

}  // namespace

std::unique_ptr<WizardEngine> DocumentationEngine() { return std::make_unique<QmEngineRun>(); }

}  // namespace addin
