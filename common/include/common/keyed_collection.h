// An ordered collection whose items are reached by 1-based position or by a
// text key compared without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/error.h"
#include "common/text.h"

namespace common {

template <class T>
class KeyedCollection {
 public:
  // errorSource names the deliverable in the errors the collection raises.
  explicit KeyedCollection(std::u16string errorSource) : errorSource_(std::move(errorSource)) {}

  std::int32_t count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
  bool empty() const noexcept { return items_.empty(); }

  // Appends an item, under a key when one is given; a key already present
  // raises 457 and leaves the collection unchanged.
  void add(T item, std::optional<std::u16string_view> key = std::nullopt) {
    if (key) {
      auto folded = foldCase(*key);
      if (index_.count(folded)) raiseVb(vb::kKeyExists, errorSource_);
      index_.emplace(std::move(folded), items_.size());
    }
    items_.push_back(std::make_unique<Entry>(
        Entry{std::move(item), key ? std::u16string(*key) : std::u16string(), key.has_value()}));
  }

  // Item at 1-based position; raises 5 when out of range.
  T& item(std::int32_t position) { return items_[checkedIndex(position)]->value; }
  const T& item(std::int32_t position) const { return items_[checkedIndex(position)]->value; }

  // Item under a key; raises 5 when no item has it.
  T& item(std::u16string_view key) { return items_[checkedIndex(key)]->value; }
  const T& item(std::u16string_view key) const { return items_[checkedIndex(key)]->value; }

  bool contains(std::u16string_view key) const { return index_.count(foldCase(key)) != 0; }

  // Pointer to the item under a key, or null.
  T* find(std::u16string_view key) {
    auto it = index_.find(foldCase(key));
    return it == index_.end() ? nullptr : &items_[it->second]->value;
  }
  const T* find(std::u16string_view key) const {
    auto it = index_.find(foldCase(key));
    return it == index_.end() ? nullptr : &items_[it->second]->value;
  }

  void remove(std::int32_t position) { eraseAt(checkedIndex(position)); }
  void remove(std::u16string_view key) { eraseAt(checkedIndex(key)); }

  void clear() noexcept {
    items_.clear();
    index_.clear();
  }

 private:
  // Declared before Iterator, which names it: Clang requires that.
  struct Entry {
    T value;
    std::u16string key;
    bool hasKey;
  };

 public:
  // Iteration over the items in order.
  class Iterator {
   public:
    using Inner = typename std::vector<std::unique_ptr<Entry>>::const_iterator;
    explicit Iterator(Inner it) : it_(it) {}
    const T& operator*() const { return (*it_)->value; }
    const T* operator->() const { return &(*it_)->value; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return it_ == other.it_; }

   private:
    Inner it_;
  };
  Iterator begin() const { return Iterator(items_.begin()); }
  Iterator end() const { return Iterator(items_.end()); }

 private:
  std::size_t checkedIndex(std::int32_t position) const {
    if (position < 1 || position > count()) raiseVb(vb::kInvalidProcedureCall, errorSource_);
    return static_cast<std::size_t>(position - 1);
  }
  std::size_t checkedIndex(std::u16string_view key) const {
    auto it = index_.find(foldCase(key));
    if (it == index_.end()) raiseVb(vb::kInvalidProcedureCall, errorSource_);
    return it->second;
  }
  void eraseAt(std::size_t index) {
    if (items_[index]->hasKey) index_.erase(foldCase(items_[index]->key));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& [key, at] : index_)
      if (at > index) --at;
  }

  std::u16string errorSource_;
  // Each item on its own: adding never moves the items already held, which
  // are large, and an empty collection, as most of a component's are, holds
  // no memory (a deque holds a block from the start).
  std::vector<std::unique_ptr<Entry>> items_;
  std::unordered_map<std::u16string, std::size_t> index_;
};

}  // namespace common
