#include "controls_model.h"

#include <optional>

#include "common/error.h"
#include "common/text.h"
#include "source/qm_globals.h"
#include "vbide/control.h"
#include "vbide/designer.h"

namespace duzadediv6::model {

namespace {

using ControlCollection = vbide::Collection<vbide::VBControl>;

// The control's own entry; nullopt when it has no readable name.
std::optional<Control> EntryOf(const vbide::VBControl& control, std::optional<std::size_t> parent) {
  try {
    const auto properties = control.Properties();
    if (!properties) return std::nullopt;
    Control entry;
    entry.name = properties->Item(u"Name")->Value().toText(kErrorSource);
    entry.type = control.ClassName();
    entry.parent = parent;
    entry.line = control.FileLine();
    // Only the elements of a control array have an index; the others are
    // told apart without the error that asking for it would raise.
    for (const auto& property : *properties) {
      if (!common::equalsIgnoreCase(property->Name(), u"Index")) continue;
      try {
        entry.index = property->Value().toLong(kErrorSource);
      } catch (const common::AutomationError&) {
        // An index that is no number is no index.
      }
      break;
    }
    return entry;
  } catch (const common::AutomationError&) {
    return std::nullopt;
  }
}

// Whether keep wants the control's type; a type that cannot be read is
// wanted, so that the control is left out as any it cannot read.
bool Kept(const vbide::VBControl& control,
          const std::function<bool(std::u16string_view type)>& keep) {
  try {
    return keep(control.ClassName());
  } catch (const common::AutomationError&) {
    return true;
  }
}

}  // namespace

std::vector<Control> ControlsOf(const vbide::VBComponent& component,
                                const std::function<bool(std::u16string_view type)>* keep) {
  std::vector<Control> controls;
  const auto designer = component.Designer();
  if (!designer) return controls;
  // The walk keeps its own stack, so that no nesting is too deep for it.
  struct Level {
    std::shared_ptr<ControlCollection> controls;
    std::int32_t count;
    std::optional<std::size_t> parent;
    std::int32_t next = 1;
  };
  std::vector<Level> stack;
  // Steps into a collection of controls; one that cannot be read is left out.
  auto enter = [&](auto contents, std::optional<std::size_t> parent) {
    try {
      auto inner = contents();
      const auto count = inner ? inner->Count() : 0;
      if (count > 0) stack.push_back(Level{std::move(inner), count, parent});
    } catch (const common::AutomationError&) {
    }
  };
  enter([&] { return designer->VBControls(); }, std::nullopt);
  while (!stack.empty()) {
    auto& level = stack.back();
    if (level.next > level.count) {
      stack.pop_back();
      continue;
    }
    std::shared_ptr<vbide::VBControl> control;
    try {
      control = level.controls->Item(level.next++);
    } catch (const common::AutomationError&) {
      // A control that cannot be had is left out.
    }
    if (!control) continue;
    const auto parent = level.parent;
    if (keep && !Kept(*control, *keep)) {
      // Left out itself; the controls inside it are walked when its name
      // can be read, as they would be were it kept.
      enter([&] {
        auto inner = control->ContainedVBControls();
        return inner && inner->Count() > 0 && EntryOf(*control, parent) ? inner : nullptr;
      }, std::nullopt);
      continue;
    }
    auto entry = EntryOf(*control, parent);
    if (!entry) continue;
    controls.push_back(std::move(*entry));
    enter([&] { return control->ContainedVBControls(); }, controls.size() - 1);
  }
  return controls;
}

}  // namespace duzadediv6::model
