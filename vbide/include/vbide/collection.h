// A read-only collection of the object model: items reached by 1-based
// position or by name, in the order the environment lists them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/variant.h"

namespace vbide {

template <class T>
class Collection : public common::Object {
 public:
  virtual std::int32_t Count() const = 0;

  // Item at a 1-based position; raises 9 (subscript out of range) outside 1..Count.
  virtual std::shared_ptr<T> Item(std::int32_t index) const = 0;

  // First item with that name, compared without regard to case; raises 9
  // when no item has it.
  virtual std::shared_ptr<T> Item(std::u16string_view name) const = 0;

  // Iteration over the items in order, for range-for loops.
  class Iterator {
   public:
    Iterator(const Collection* owner, std::int32_t index) : owner_(owner), index_(index) {}
    std::shared_ptr<T> operator*() const { return owner_->Item(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const Collection* owner_;
    std::int32_t index_;
  };
  Iterator begin() const { return Iterator(this, 1); }
  Iterator end() const { return Iterator(this, Count() + 1); }
};

}  // namespace vbide
