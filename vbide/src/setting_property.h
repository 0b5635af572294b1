// A property whose value was read from a file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "designer_tree.h"
#include "item_list.h"
#include "vbide/property.h"

namespace vbide {

class SettingProperty final : public Property {
 public:
  SettingProperty(std::u16string name, common::Variant value)
      : name_(std::move(name)), value_(std::move(value)) {}

  std::u16string Name() const override { return name_; }
  common::Variant Value() const override { return value_; }

 private:
  std::u16string name_;
  common::Variant value_;
};

// A property collection: "Name" first, then the settings in their order.
inline std::shared_ptr<ItemList<Property>> MakeProperties(const std::u16string& name,
                                                          const std::vector<Setting>& settings) {
  auto list = std::make_shared<ItemList<Property>>(u"Properties");
  list->Add(u"Name", std::make_shared<SettingProperty>(u"Name", name));
  for (const auto& setting : settings)
    list->Add(setting.name, std::make_shared<SettingProperty>(setting.name, setting.value));
  return list;
}

}  // namespace vbide
