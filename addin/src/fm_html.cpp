/*
 * A wizard whose pages are frames: the style on the first, the output folder on the second, the
 * footer on the third, and the run with its progress on the fourth. Only one frame is visible at a
 * time. Next validates the page being left, Previous does not, and the buttons are enabled from
 * the page number. Finish makes a new engine from the factory, wires its events to the progress
 * labels and runs it on the project the ProjectSource gives. Success unloads the form, while a
 * failure keeps it open on the last page.
 */
#include "addin/fm_html.h"

#include <filesystem>

#include "addin/settings.h"
#include "addin/fm_folder.h"
#include "addin/ui/display.h"
#include "blank_text.h"
#include "path_text.h"

namespace addin {

fmHTML::fmHTML(ProjectSource project, EngineFactory engines)
    : Form(u"fmHTML"), project_(std::move(project)), engines_(std::move(engines)) {}

fmHTML::~fmHTML() = default;

void fmHTML::Build() {
  Caption(u"Duzadediv HTML Documentation Generator");
  for (std::size_t i = 0; i < frWizard.size(); ++i)
    frWizard[i] = &Add<ui::Frame>(u"frWizard(" + std::u16string(1, static_cast<char16_t>(u'0' + i)) + u")");

  Add<ui::Label>(u"lblDocStyle", frWizard[0])
      .Caption(u"Please select the documentation style you would like to produce.");
  optStyle[0] = &Add<ui::OptionButton>(u"optStyle(0)", frWizard[0]);
  optStyle[0]->Caption(u"Developer, (document everything)");
  optStyle[1] = &Add<ui::OptionButton>(u"optStyle(1)", frWizard[0]);
  optStyle[1]->Caption(u"User, (document only public information)");

  Add<ui::Label>(u"lblAltDir", frWizard[1])
      .Caption(u"Enter or select the path where you would like your HTML documentation to be written.");
  txtAltDir = &Add<ui::TextBox>(u"txtAltDir", frWizard[1]);
  auto& cmdAltDir = Add<ui::CommandButton>(u"cmdAltDir", frWizard[1]);
  cmdAltDir.Caption(u"Select");

  Add<ui::Label>(u"Label3", frWizard[2]).Caption(u"Text/HTML below is placed at the end of each page:");
  txtFooter = &Add<ui::TextBox>(u"txtFooter", frWizard[2]);

  Add<ui::Label>(u"Label1", frWizard[3]).Caption(u"Please press 'Finish' to generate your HTML documentation.");
  Add<ui::Label>(u"Label2", frWizard[3]).Caption(u"Progress:");
  lblMajor = &Add<ui::Label>(u"lblMajor", frWizard[3]);
  lblMinor = &Add<ui::Label>(u"lblMinor", frWizard[3]);
  lblState = &Add<ui::Label>(u"lblState", frWizard[3]);
  for (auto* label : {lblMajor, lblMinor, lblState}) label->Caption(label->Name());

  cmdPrev = &Add<ui::CommandButton>(u"cmdPrev");
  cmdPrev->Caption(u"&Previous");
  cmdNext = &Add<ui::CommandButton>(u"cmdNext");
  cmdNext->Caption(u"&Next");
  cmdNext->Default(true);
  cmdFinish = &Add<ui::CommandButton>(u"cmdFinish");
  cmdFinish->Caption(u"&Finish");
  cmdCancel = &Add<ui::CommandButton>(u"cmdCancel");
  cmdCancel->Caption(u"&Cancel");
  cmdCancel->Cancel(true);
  imgQuit = &Add<ui::Image>(u"imgQuit");

  txtAltDir->OnLostFocus([this] { txtAltDir_LostFocus(); });
  cmdAltDir.OnClick([this] { cmdAltDir_Click(); });
  cmdPrev->OnClick([this] { cmdPrev_Click(); });
  cmdNext->OnClick([this] { cmdNext_Click(); });
  cmdFinish->OnClick([this] { cmdFinish_Click(); });
  cmdCancel->OnClick([this] { cmdCancel_Click(); });
  imgQuit->OnClick([this] { imgQuit_Click(); });
}

void fmHTML::OnLoad() {
  // The last page index is one less than the frame count, so Finish is enabled only on the final
  // frame.
  lastPage_ = static_cast<std::int16_t>(frWizard.size() - 1);
  // Only the first page shows at load; the others stay hidden until Next reaches them.
  for (std::int16_t page = 1; page <= lastPage_; ++page) frWizard[page]->Visible(false);
  currentPage_ = 0;
  wizardResult_ = false;
  lblMajor->Caption(u"");
  lblMinor->Caption(u"");
  lblState->Caption(u"");
  txtFooter->Text(StoredFooter());
  // The User style is selected again each time the form loads.
  optStyle[1]->Value(true);
  UpdateButtons();
  EnterPage(0);
  frWizard[0]->Visible(true);
}

// Before load, or after unload, the settings read as an empty path and the "Custom" style.
std::u16string fmHTML::PublishPath() const { return Loaded() ? txtAltDir->Text() : u""; }

std::u16string fmHTML::PublishType() const {
  if (!Loaded()) return u"Custom";
  if (optStyle[0]->Value()) return u"Developer";
  if (optStyle[1]->Value()) return u"User";
  return u"Custom";
}

void fmHTML::UpdateButtons() {
  cmdNext->Enabled(currentPage_ < lastPage_);
  // On the first page Previous is off; on page 2 of pages 0 to 3, Next and Previous are on and
  // Finish is off.
  cmdPrev->Enabled(currentPage_ >= 1);
  cmdFinish->Enabled(currentPage_ == lastPage_);
}

void fmHTML::EnterPage(std::int16_t page) {
  // Only the folder page has setup. Each time Next reaches it, the working folder replaces
  // whatever was typed before; going back with Previous does not.
  if (page != 1) return;
  std::error_code error;
  const auto current = std::filesystem::current_path(error);
  txtAltDir->Text(error ? std::u16string() : PathText(current));
}

bool fmHTML::ValidatePage(std::int16_t page) {
  if (page != 1) return true;
  // Blanks are trimmed before the check, and the error_code form keeps is_directory from throwing.
  // An empty text, or a path that is not an existing directory, shows a message and keeps the user
  // on the page.
  const auto folder = TrimBlanks(txtAltDir->Text());
  std::error_code error;
  if (!folder.empty() && std::filesystem::is_directory(ToPath(folder), error)) return true;
  ui::MessageBox(u"The directory specified is invalid or does not exist.", ui::MessageIcon::Critical,
                 u"Invalid or missing data");
  return false;
}

void fmHTML::cmdNext_Click() {
  // On the last page, or when the page fails validation, nothing changes.
  if (currentPage_ >= lastPage_ || !ValidatePage(currentPage_)) return;
  frWizard[currentPage_]->Visible(false);
  ++currentPage_;
  EnterPage(currentPage_);
  frWizard[currentPage_]->Visible(true);
  UpdateButtons();
  FocusPage();
}

void fmHTML::cmdPrev_Click() {
  if (currentPage_ < 1) return;
  --currentPage_;
  // Previous skips validation, so leaving the folder page backwards keeps even an invalid path.
  frWizard[currentPage_]->Visible(true);
  frWizard[currentPage_ + 1]->Visible(false);
  UpdateButtons();
  FocusPage();
}

void fmHTML::FocusPage() {
  // What a user types on a page with a text box goes into it.
  for (auto* box : {txtAltDir, txtFooter})
    if (box->Container() == frWizard[currentPage_]) SetFocus(*box);
}

void fmHTML::txtAltDir_LostFocus() {
  txtAltDir->Text(std::u16string(TrimBlanks(txtAltDir->Text())));
}

void fmHTML::cmdAltDir_Click() {
  fmFolder picker;
  // The picker is loaded before its caption is set, and it is read before Unload, since Folder
  // returns empty once the form is unloaded.
  picker.Load();
  picker.Caption(u"Select Document Folder");
  picker.ShowModal();
  const auto folder = picker.Folder();
  const bool chosen = picker.Result();
  picker.Unload();
  if (chosen) txtAltDir->Text(folder);
}

void fmHTML::cmdFinish_Click() {
  // A new engine for each run, so listeners from an earlier run are not carried over.
  qme_ = engines_();
  qme_->OnMajorEvent([this](const auto& text) { qme_MajorEvent(text); });
  qme_->OnMinorEvent([this](const auto& text) { qme_MinorEvent(text); });
  qme_->OnStateChanged([this](auto state, const auto& text) { qme_StateChanged(state, text); });
  qme_->OnMessageBox([](const auto& text, const auto& title) {
    ui::MessageBox(text, ui::MessageIcon::Critical, title);
  });
  // Close acts through imgQuit only when that image is usable, so disabling it makes closing the
  // window do nothing during the run.
  imgQuit->Enabled(false);
  // A run that fails leaves the wizard open on this page, so that the user
  // can go back and change the settings or cancel.
  struct Release {
    fmHTML& form;
    ~Release() {
      form.qme_.reset();
      // After a successful run the form is already unloaded, so the image is touched only while
      // the form is loaded.
      if (form.Loaded()) form.imgQuit->Enabled(true);
    }
  } release{*this};
  qme_->DeveloperDocs(optStyle[0]->Value());
  qme_->FooterHTML(txtFooter->Text());
  qme_->PublishPath(txtAltDir->Text());
  // Without a ProjectSource the engine gets null, which its interface treats as nothing to do.
  qme_->Execute(project_ ? project_() : nullptr);
  // The engine is dropped before Unload, so Release later finds it already empty.
  qme_.reset();
  Unload();
}

void fmHTML::cmdCancel_Click() {
  // Cancel only hides the form; it stays loaded, with its settings, for the next ShowModal.
  wizardResult_ = false;
  Hide();
}

void fmHTML::imgQuit_Click() { Unload(); }

void fmHTML::Close() {
  // Closing the window while a run holds imgQuit disabled is ignored.
  if (imgQuit && imgQuit->Usable()) imgQuit_Click();
}

void fmHTML::qme_MajorEvent(const std::u16string& text) {
  lblMinor->Caption(u"");
  lblMajor->Caption(text);
  // DoEvents lets the display repaint and take input between engine steps.
  ui::DoEvents();
}

void fmHTML::qme_MinorEvent(const std::u16string& text) {
  lblMinor->Caption(text);
  ui::DoEvents();
}

void fmHTML::qme_StateChanged(std::int32_t, const std::u16string& text) {
  // A state change clears both progress lines before it shows its own text.
  lblMajor->Caption(u"");
  lblMinor->Caption(u"");
  lblState->Caption(text);
  ui::DoEvents();
}

}  // namespace addin
