// The documentation wizard: four pages (style, output folder, footer,
// finish), Previous, Next, Finish and Cancel. Finish runs the documentation
// engine on the project and shows its progress in three labels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "addin/ui/form.h"
#include "addin/wizard_engine.h"
#include "vbide/project.h"

namespace addin {

class fmHTML final : public ui::Form {
 public:
  // The project that Finish documents, asked for when Finish is pressed.
  using ProjectSource = std::function<std::shared_ptr<vbide::VBProject>()>;

  explicit fmHTML(ProjectSource project, EngineFactory engines = DocumentationEngine);
  ~fmHTML() override;

  // False when the wizard was cancelled (and as long as nothing else set it).
  bool WizardResult() const noexcept { return wizardResult_; }
  // The output folder's text.
  std::u16string PublishPath() const;
  // "Developer", "User", or "Custom" when no style is selected.
  std::u16string PublishType() const;
  std::int16_t CurrentPage() const noexcept { return currentPage_; }

  // The engine's events during a run.
  void qme_MajorEvent(const std::u16string& text);
  void qme_MinorEvent(const std::u16string& text);
  void qme_StateChanged(std::int32_t state, const std::u16string& text);

  // The window's close request does what the close image does, while it is enabled.
  void Close() override;

 protected:
  void Build() override;
  void OnLoad() override;

 private:
  void UpdateButtons();
  void EnterPage(std::int16_t page);
  bool ValidatePage(std::int16_t page);
  void FocusPage();

  void cmdNext_Click();
  void cmdPrev_Click();
  void cmdFinish_Click();
  void cmdCancel_Click();
  void cmdAltDir_Click();
  void imgQuit_Click();
  void txtAltDir_LostFocus();

  ProjectSource project_;
  EngineFactory engines_;
  std::int16_t currentPage_ = 0;
  std::int16_t lastPage_ = 0;
  bool wizardResult_ = false;
  std::unique_ptr<WizardEngine> qme_;

  std::array<ui::Frame*, 4> frWizard{};
  std::array<ui::OptionButton*, 2> optStyle{};
  ui::TextBox* txtAltDir = nullptr;
  ui::TextBox* txtFooter = nullptr;
  ui::Label* lblMajor = nullptr;
  ui::Label* lblMinor = nullptr;
  ui::Label* lblState = nullptr;
  ui::CommandButton* cmdPrev = nullptr;
  ui::CommandButton* cmdNext = nullptr;
  ui::CommandButton* cmdFinish = nullptr;
  ui::CommandButton* cmdCancel = nullptr;
  ui::Image* imgQuit = nullptr;
};

}  // namespace addin
