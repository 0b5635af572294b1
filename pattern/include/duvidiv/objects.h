// Creating the library's objects by class identity through a C-linkage entry
// point, so that a client binds to the interfaces of duvidiv/*.h and to these
// functions only. The functions never throw; they return 0 or an automation
// error number. Every interface they hand out holds one reference that the
// client gives back with DuvidivRelease.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/error.h"
#include "common/guid.h"
#include "common/text.h"
#include "duvidiv/export.h"
#include "duvidiv/identities.h"

namespace duvidiv {

// Error numbers of the entry points, as automation numbers them.
inline constexpr std::int32_t kErrNoInterface = static_cast<std::int32_t>(0x80004002u);
inline constexpr std::int32_t kErrNullPointer = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t kErrUnexpected = static_cast<std::int32_t>(0x8000FFFFu);
inline constexpr std::int32_t kErrOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t kErrInvalidArgument = static_cast<std::int32_t>(0x80070057u);
inline constexpr std::int32_t kErrClassNotAvailable = static_cast<std::int32_t>(0x80040111u);

}  // namespace duvidiv

extern "C" {

// Creates an object of the class clsid and stores its interface iid into
// *object: kErrClassNotAvailable for an unknown class, kErrNoInterface when
// the class lacks that interface (*object is then null).
DUVIDIV_API std::int32_t DuvidivCreateObject(const common::Guid* clsid, const common::Guid* iid,
                                             void** object) noexcept;
// Stores the interface iid of an object handed out here into *result, with a
// reference of its own.
DUVIDIV_API std::int32_t DuvidivQueryInterface(void* object, const common::Guid* iid,
                                               void** result) noexcept;
// Takes one more reference on an interface handed out here.
DUVIDIV_API std::int32_t DuvidivAddRef(void* object) noexcept;
// Gives one reference back; the object goes when the last one is given back
// and nobody else holds it. kErrInvalidArgument for a pointer not handed out here.
DUVIDIV_API std::int32_t DuvidivRelease(void* object) noexcept;
// 0 when no interface handed out here is still referenced, 1 otherwise.
DUVIDIV_API std::int32_t DuvidivCanUnloadNow() noexcept;

}  // extern "C"

namespace duvidiv {

namespace detail {

inline std::u16string ClassText(const common::Guid& clsid) {
  for (const ClassIdentity& known : kClasses)
    if (known.clsid == clsid) return std::u16string(known.name);
  return common::fromAscii(clsid.toString());
}

[[noreturn]] inline void RaiseCreateError(std::int32_t number, const common::Guid& clsid,
                                          const common::Guid& iid, std::u16string_view iidName) {
  const std::u16string what = ClassText(clsid);
  std::u16string description;
  if (number == kErrClassNotAvailable)
    description = u"class " + what + u" is not available from Duvidiv";
  else if (number == kErrNoInterface)
    description = what + u" does not support the interface " + std::u16string(iidName) + u" " +
                  common::fromAscii(iid.toString());
  else if (number == kErrOutOfMemory)
    description = u"out of memory creating " + what;
  else
    description = u"cannot create " + what;
  common::raise(number, u"Duvidiv", description);
}

}  // namespace detail

// Creates an object of the class clsid and returns its interface I; raises
// common::AutomationError (source "Duvidiv") when that fails. The returned
// pointer gives its reference back when the last copy goes.
template <class I>
std::shared_ptr<I> CreateObject(const common::Guid& clsid) {
  const common::Guid& iid = InterfaceId<I>::value;
  void* object = nullptr;
  const std::int32_t result = DuvidivCreateObject(&clsid, &iid, &object);
  if (result != 0) detail::RaiseCreateError(result, clsid, iid, InterfaceId<I>::name);
  return std::shared_ptr<I>(static_cast<I*>(object), [](I* p) { DuvidivRelease(p); });
}

}  // namespace duvidiv
