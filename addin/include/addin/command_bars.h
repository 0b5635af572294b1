// The environment's command bars: named bars whose controls are buttons and
// popup menus; a popup holds controls of its own. Controls are found by
// caption or by 1-based position, and added through Controls.Add with the
// named arguments of that call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/variant.h"

namespace addin {

class CommandBarControls;
class CommandBarEvents;

// Control types of Controls.Add.
inline constexpr std::int32_t msoControlButton = 1;
inline constexpr std::int32_t msoControlPopup = 10;

// The named arguments of Controls.Add; each may be left out (Missing).
struct ControlAddArgs {
  common::Variant Type = common::Missing{};
  common::Variant Id = common::Missing{};
  common::Variant Parameter = common::Missing{};
  common::Variant Before = common::Missing{};
  common::Variant Temporary = common::Missing{};
};

class CommandBarControl final : public common::Object,
                                public std::enable_shared_from_this<CommandBarControl> {
 public:
  CommandBarControl(std::int32_t type, bool temporary,
                    const std::shared_ptr<CommandBarControls>& parent);
  ~CommandBarControl() override;

  std::int32_t Type() const noexcept { return type_; }
  bool Temporary() const noexcept { return temporary_; }
  const std::u16string& Caption() const noexcept { return caption_; }
  void Caption(std::u16string caption) { caption_ = std::move(caption); }
  // The controls of a popup; raises 438 for a button.
  std::shared_ptr<CommandBarControls> Controls() const;
  // Removes the control from the bar or menu that holds it; raises 91 when
  // it was deleted already.
  void Delete();
  bool Deleted() const noexcept { return parent_.expired(); }
  // What a click does: raises Click on every event source hooked to the
  // control, in the order they were made. Nothing for a deleted control.
  void Execute();

 private:
  friend class Events;
  friend class CommandBarControls;

  std::int32_t type_;
  bool temporary_;
  std::u16string caption_;
  std::weak_ptr<CommandBarControls> parent_;
  std::shared_ptr<CommandBarControls> controls_;
  std::vector<std::weak_ptr<CommandBarEvents>> sources_;
};

class CommandBarControls final : public common::Object,
                                 public std::enable_shared_from_this<CommandBarControls> {
 public:
  CommandBarControls();
  ~CommandBarControls() override;

  std::int32_t Count() const;
  // By 1-based position or by caption (compared without regard to case);
  // raises 5 when there is no such control.
  std::shared_ptr<CommandBarControl> Item(std::int32_t index) const;
  std::shared_ptr<CommandBarControl> Item(std::u16string_view caption) const;
  // Adds a button (Type 1, the default) or a popup (Type 10) at the end, or
  // before the 1-based position Before. Raises 5 for another type or a
  // position outside the bar.
  std::shared_ptr<CommandBarControl> Add(const ControlAddArgs& args = {});

 private:
  friend class CommandBarControl;
  void Remove(const CommandBarControl* control);

  std::vector<std::shared_ptr<CommandBarControl>> items_;
};

class CommandBar final : public common::Object {
 public:
  explicit CommandBar(std::u16string name);
  const std::u16string& Name() const noexcept { return name_; }
  std::shared_ptr<CommandBarControls> Controls() const { return controls_; }

 private:
  std::u16string name_;
  std::shared_ptr<CommandBarControls> controls_;
};

class CommandBars final : public common::Object {
 public:
  std::int32_t Count() const { return static_cast<std::int32_t>(bars_.size()); }
  // By 1-based position or by name; raises 5 when there is no such bar.
  std::shared_ptr<CommandBar> Item(std::int32_t index) const;
  std::shared_ptr<CommandBar> Item(std::u16string_view name) const;
  std::shared_ptr<CommandBar> Add(std::u16string name);

 private:
  std::vector<std::shared_ptr<CommandBar>> bars_;
};

}  // namespace addin
