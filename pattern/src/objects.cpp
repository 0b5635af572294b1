// The C-linkage entry points of duvidiv/objects.h: creation by class identity
// and the references on the interfaces handed out.
#include "duvidiv/objects.h"

#include <memory>
#include <new>
#include <utility>

#include "common/handle_table.h"
#include "duvidiv/duvidiv.h"

namespace duvidiv {
namespace {

using HandleTable = common::HandleTable<kErrInvalidArgument, kErrNoInterface>;

// Never destroyed: objects that clients still hold at exit stay valid for
// whatever runs after the library's static destructors (a scripting host
// that shuts down later, for one).
HandleTable& Handles() {
  static HandleTable* const table = std::make_unique<HandleTable>().release();
  return *table;
}

// The object of the class as a typed handle of its default interface.
template <class I>
std::pair<void*, std::shared_ptr<void>> Handle(std::shared_ptr<I> object) {
  void* handle = static_cast<I*>(object.get());
  return {handle, std::move(object)};
}

std::pair<void*, std::shared_ptr<void>> Create(const common::Guid& clsid) {
  if (clsid == CLSID_rxRegex) return Handle(NewRegex());
  if (clsid == CLSID_rxScanner) return Handle(NewScanner());
  if (clsid == CLSID_rxBitSet) return Handle(NewBitSet());
  return {};
}

const ClassIdentity* FindClass(const common::Guid& clsid) {
  for (const ClassIdentity& known : kClasses)
    if (known.clsid == clsid) return &known;
  return nullptr;
}

}  // namespace
}  // namespace duvidiv

using namespace duvidiv;

std::int32_t DuvidivCreateObject(const common::Guid* clsid, const common::Guid* iid,
                                 void** object) noexcept {
  if (!object) return kErrNullPointer;
  *object = nullptr;
  if (!clsid || !iid) return kErrNullPointer;
  const ClassIdentity* known = FindClass(*clsid);
  if (!known) return kErrClassNotAvailable;
  if (known->iid != *iid) return kErrNoInterface;
  try {
    auto [handle, owner] = Create(*clsid);
    if (!handle) return kErrClassNotAvailable;
    Handles().Add(handle, std::move(owner), *iid);
    *object = handle;
    return 0;
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  } catch (...) {
    return kErrUnexpected;
  }
}

std::int32_t DuvidivQueryInterface(void* object, const common::Guid* iid, void** result) noexcept {
  if (!result) return kErrNullPointer;
  *result = nullptr;
  if (!object || !iid) return kErrNullPointer;
  return Handles().Query(object, *iid, result);
}

std::int32_t DuvidivAddRef(void* object) noexcept {
  if (!object) return kErrNullPointer;
  return Handles().AddRef(object);
}

std::int32_t DuvidivRelease(void* object) noexcept {
  if (!object) return kErrNullPointer;
  return Handles().Release(object);
}

std::int32_t DuvidivCanUnloadNow() noexcept { return Handles().Empty() ? 0 : 1; }
