// The object model's collections: a vector of items, each under a name that
// need not be unique (elements of a control array share theirs).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "vbide/collection.h"

namespace vbide {

template <class T>
class ItemList final : public Collection<T> {
 public:
  explicit ItemList(std::u16string errorSource) : errorSource_(std::move(errorSource)) {}

  void Add(std::u16string name, std::shared_ptr<T> item) {
    items_.push_back(Entry{std::move(name), std::move(item)});
  }

  std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }

  std::shared_ptr<T> Item(std::int32_t index) const override {
    if (index < 1 || index > Count()) common::raiseVb(common::vb::kSubscriptOutOfRange, errorSource_);
    return items_[static_cast<std::size_t>(index - 1)].item;
  }

  std::shared_ptr<T> Item(std::u16string_view name) const override {
    for (const auto& entry : items_)
      if (common::equalsIgnoreCase(entry.name, name)) return entry.item;
    common::raiseVb(common::vb::kSubscriptOutOfRange, errorSource_);
  }

 private:
  struct Entry {
    std::u16string name;
    std::shared_ptr<T> item;
  };
  std::u16string errorSource_;
  std::vector<Entry> items_;
};

}  // namespace vbide
