// The interfaces that a library's C-linkage entry points hand out, each with
// the object it keeps alive and its count of references. Both libraries keep
// one table each; the error numbers are theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "common/guid.h"

namespace common {

template <std::int32_t kErrInvalidArgument, std::int32_t kErrNoInterface>
class HandleTable {
 public:
  void Add(void* handle, std::shared_ptr<void> object, const Guid& iid) {
    const std::lock_guard lock(mutex_);
    entries_.emplace(handle, Entry{std::move(object), iid, 1});
  }

  std::int32_t Query(void* handle, const Guid& iid, void** result) {
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find(handle);
    if (it == entries_.end()) return kErrInvalidArgument;
    if (it->second.iid != iid) return kErrNoInterface;
    ++it->second.references;
    *result = handle;
    return 0;
  }

  std::int32_t AddRef(void* handle) {
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find(handle);
    if (it == entries_.end()) return kErrInvalidArgument;
    ++it->second.references;
    return 0;
  }

  std::int32_t Release(void* handle) {
    std::shared_ptr<void> last;
    {
      const std::lock_guard lock(mutex_);
      const auto it = entries_.find(handle);
      if (it == entries_.end()) return kErrInvalidArgument;
      if (--it->second.references > 0) return 0;
      last = std::move(it->second.object);
      entries_.erase(it);
    }
    // The object goes outside the lock: its destruction may reach other objects.
    return 0;
  }

  bool Empty() {
    const std::lock_guard lock(mutex_);
    return entries_.empty();
  }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    Guid iid;
    std::uint32_t references = 0;
  };
  std::mutex mutex_;
  std::unordered_map<void*, Entry> entries_;
};

}  // namespace common
