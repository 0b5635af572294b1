// The C-linkage entry points of zavedurud/objects.h: creation by class identity
// and the references on the interfaces handed out.
#include "zavedurud/objects.h"

#include <memory>
#include <new>
#include <utility>

#include "common/handle_table.h"
#include "zavedurud/zavedurud.h"

namespace zavedurud {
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
  if (clsid == CLSID_VarStack) return Handle(NewVarStack());
  if (clsid == CLSID_Variables) return Handle(NewVariables());
  return {};
}

}  // namespace
}  // namespace zavedurud

using namespace zavedurud;

std::int32_t ZavedurudCreateObject(const common::Guid* clsid, const common::Guid* iid,
                                 void** object) noexcept {
  if (!object) return kErrNullPointer;
  *object = nullptr;
  if (!clsid || !iid) return kErrNullPointer;
  const ClassIdentity* known = detail::FindClass(*clsid);
  if (!known || !known->creatable) return kErrClassNotAvailable;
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

std::int32_t ZavedurudQueryInterface(void* object, const common::Guid* iid, void** result) noexcept {
  if (!result) return kErrNullPointer;
  *result = nullptr;
  if (!object || !iid) return kErrNullPointer;
  return Handles().Query(object, *iid, result);
}

std::int32_t ZavedurudAddRef(void* object) noexcept {
  if (!object) return kErrNullPointer;
  return Handles().AddRef(object);
}

std::int32_t ZavedurudRelease(void* object) noexcept {
  if (!object) return kErrNullPointer;
  return Handles().Release(object);
}

std::int32_t ZavedurudCanUnloadNow() noexcept { return Handles().Empty() ? 0 : 1; }
