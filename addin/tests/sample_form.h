// A small form with one control of each common kind, whose handlers write
// what they saw into a log.
#pragma once

#include <string>
#include <vector>

#include "addin/ui/form.h"

namespace addin::testing {

class SampleForm final : public ui::Form {
 public:
  // The form's name fmSample is the one the script display prints and uses to resolve control
  // names.
  SampleForm() : Form(u"fmSample") {}

  // Handlers append what they saw, and the tests compare the whole sequence.
  std::vector<std::string> log;
  int loads = 0;
  // When set, OK's click unloads the form from inside its own handler.
  bool unloadOnOk = false;

  // Set on each Build to controls created by Add.
  ui::Frame* group = nullptr;
  ui::OptionButton* alpha = nullptr;
  ui::OptionButton* beta = nullptr;
  ui::TextBox* name = nullptr;
  ui::Label* status = nullptr;
  ui::CommandButton* ok = nullptr;
  ui::CommandButton* quit = nullptr;
  ui::CommandButton* cancel = nullptr;

 protected:
  // Add order sets the focus order and the snapshot order; alpha and beta take group as their
  // container.
  void Build() override {
    Caption(u"Sample");
    group = &Add<ui::Frame>(u"frGroup");
    group->Caption(u"Group:");
    alpha = &Add<ui::OptionButton>(u"optKind(0)", group);
    alpha->Caption(u"&Alpha");
    beta = &Add<ui::OptionButton>(u"optKind(1)", group);
    beta->Caption(u"&Beta");
    name = &Add<ui::TextBox>(u"txtName");
    name->Text(u"design time");
    status = &Add<ui::Label>(u"lblStatus");
    ok = &Add<ui::CommandButton>(u"cmdOk");
    ok->Caption(u"&OK");
    ok->Default(true);
    quit = &Add<ui::CommandButton>(u"cmdQuit");
    // "&&" shows a plain ampersand, so q is the access key.
    quit->Caption(u"Save && &Quit");
    cancel = &Add<ui::CommandButton>(u"cmdCancel");
    cancel->Caption(u"&Cancel");
    cancel->Cancel(true);

    alpha->OnClick([this] { log.push_back("alpha " + std::to_string(alpha->Value())); });
    beta->OnClick([this] { log.push_back("beta " + std::to_string(beta->Value())); });
    name->OnLostFocus([this] { log.push_back("lost focus"); });
    ok->OnClick([this] {
      log.push_back("ok");
      if (unloadOnOk) {
        Unload();
        // Shows the handler still runs after Unload, building a line from ok's name length.
        log.push_back("still running after unload: " + std::string(ok->Name().size(), 'x'));
      }
    });
    quit->OnClick([this] { log.push_back("quit"); });
    cancel->OnClick([this] {
      log.push_back("cancel");
      // Hide keeps the form loaded, unlike Unload.
      Hide();
    });
  }
  void OnLoad() override { ++loads; }
};

}  // namespace addin::testing
