/*
 * Stands in for the development environment. It serves projects from the VBE it was given and
 * builds its own menu bar with File, Add-Ins and Help popups, the Add-Ins popup holding an Add-In
 * Manager entry. ClickAddInsEntry acts as a click on a menu entry chosen by caption. Without a VBE
 * there is no active project, and the project list is empty, with Item always raising subscript
 * out of range.
 */
#include "addin/host.h"

#include "common/error.h"

namespace addin {

namespace {

class NoProjects final : public vbide::Collection<vbide::VBProject> {
 public:
  std::int32_t Count() const override { return 0; }
  std::shared_ptr<vbide::VBProject> Item(std::int32_t) const override {
    common::raiseVb(common::vb::kSubscriptOutOfRange, u"VBProjects");
  }
  std::shared_ptr<vbide::VBProject> Item(std::u16string_view) const override {
    common::raiseVb(common::vb::kSubscriptOutOfRange, u"VBProjects");
  }
};

}  // namespace

Host::Host(std::shared_ptr<vbide::VBE> projects)
    : projects_(std::move(projects)),
      commandBars_(std::make_shared<addin::CommandBars>()),
      events_(std::make_shared<addin::Events>()) {
  const auto menu = commandBars_->Add(u"Menu Bar")->Controls();
  for (const auto* caption : {u"&File", u"&Add-Ins", u"&Help"})
    menu->Add({.Type = msoControlPopup})->Caption(caption);
  AddInsMenu()->Add({.Type = msoControlButton})->Caption(u"&Add-In Manager...");
}

Host::~Host() = default;

std::shared_ptr<vbide::VBProject> Host::ActiveVBProject() const {
  return projects_ ? projects_->ActiveVBProject() : nullptr;
}

std::shared_ptr<vbide::Collection<vbide::VBProject>> Host::VBProjects() const {
  return projects_ ? projects_->VBProjects() : std::make_shared<NoProjects>();
}

std::shared_ptr<CommandBarControls> Host::AddInsMenu() const {
  return commandBars_->Item(u"Menu Bar")->Controls()->Item(u"&Add-Ins")->Controls();
}

bool Host::ClickAddInsEntry(std::u16string_view caption) const {
  const auto menu = AddInsMenu();
  for (std::int32_t i = 1; i <= menu->Count(); ++i) {
    const auto entry = menu->Item(i);
    // Captions match exactly here, case included, unlike Item by name, and only the first match is
    // executed.
    if (entry->Caption() == caption) {
      entry->Execute();
      return true;
    }
  }
  return false;
}

}  // namespace addin
