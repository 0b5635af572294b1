// The folder picker: a drive list and a directory list, the chosen folder
// below them, OK and Cancel. The caller sets the caption, shows it modally,
// then reads Result and Folder.
#pragma once

#include <string>

#include "addin/ui/form.h"

namespace addin {

class fmFolder final : public ui::Form {
 public:
  fmFolder();

  // True when the user pressed OK.
  bool Result() const noexcept { return result_; }
  // The folder shown below the lists; empty while the form is not loaded.
  std::u16string Folder() const;
  // Closing the window counts as Cancel.
  void Close() override;

 protected:
  void Build() override;
  void OnLoad() override;

 private:
  void Drive1_Change();
  void Dir1_Change();
  void cmdOk_Click();
  void cmdCancel_Click();

  bool result_ = false;
  ui::DriveListBox* Drive1 = nullptr;
  ui::DirListBox* Dir1 = nullptr;
  ui::Label* lblFolder = nullptr;
};

}  // namespace addin
