/*
 * A folder picker: choosing a drive points the directory list at it, choosing a directory shows
 * its path in the label, and OK or Cancel hide the form with result_ set. Folder reads the label,
 * so the caller must read it before unloading, because a form that is not loaded gives an empty
 * text.
 */
#include "addin/fm_folder.h"

#include <filesystem>

#include "common/error.h"
#include "path_text.h"

namespace addin {

fmFolder::fmFolder() : Form(u"fmFolder") {}

void fmFolder::Build() {
  auto& frFolder = Add<ui::Frame>(u"frFolder");
  frFolder.Caption(u"Folder Selection:");
  Drive1 = &Add<ui::DriveListBox>(u"Drive1", &frFolder);
  Dir1 = &Add<ui::DirListBox>(u"Dir1", &frFolder);
  auto& frSelect = Add<ui::Frame>(u"frSelect");
  frSelect.Caption(u"Folder:");
  lblFolder = &Add<ui::Label>(u"lblFolder", &frSelect);
  auto& cmdOk = Add<ui::CommandButton>(u"cmdOk");
  cmdOk.Caption(u"&OK");
  cmdOk.Default(true);
  auto& cmdCancel = Add<ui::CommandButton>(u"cmdCancel");
  cmdCancel.Caption(u"&Cancel");
  cmdCancel.Cancel(true);

  Drive1->OnChange([this] { Drive1_Change(); });
  Dir1->OnChange([this] { Dir1_Change(); });
  cmdOk.OnClick([this] { cmdOk_Click(); });
  cmdCancel.OnClick([this] { cmdCancel_Click(); });
}

void fmFolder::OnLoad() {
  // Each load starts as cancelled and shows the working folder, or nothing when that folder cannot
  // be read.
  result_ = false;
  std::error_code error;
  const auto current = std::filesystem::current_path(error);
  lblFolder->Caption(error ? std::u16string() : PathText(current));
}

std::u16string fmFolder::Folder() const { return lblFolder && Loaded() ? lblFolder->Caption() : u""; }

void fmFolder::Drive1_Change() {
  try {
    Dir1->Path(Drive1->Drive());
  } catch (const common::AutomationError&) {
    // A drive that cannot be listed leaves the directory list where it was.
  }
}

void fmFolder::Dir1_Change() { lblFolder->Caption(Dir1->Path()); }

void fmFolder::cmdOk_Click() {
  result_ = true;
  Hide();
}

void fmFolder::cmdCancel_Click() {
  result_ = false;
  Hide();
}

// Closing the window counts as Cancel.
void fmFolder::Close() { cmdCancel_Click(); }

}  // namespace addin
