// Creating the library's objects by class identity through a C-linkage entry
// point, so that a client binds to the interfaces of zavedurud/*.h and to
// these functions only. The functions never throw; they return 0 or an
// automation error number. Every interface they hand out holds one reference
// that the client gives back with ZavedurudRelease.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/error.h"
#include "common/guid.h"
#include "common/text.h"
#include "common/variant.h"
#include "zavedurud/export.h"
#include "zavedurud/identities.h"

namespace zavedurud {

// Error numbers of the entry points, as automation numbers them.
inline constexpr std::int32_t kErrNoInterface = static_cast<std::int32_t>(0x80004002u);
inline constexpr std::int32_t kErrNullPointer = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t kErrUnexpected = static_cast<std::int32_t>(0x8000FFFFu);
inline constexpr std::int32_t kErrOutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t kErrInvalidArgument = static_cast<std::int32_t>(0x80070057u);
inline constexpr std::int32_t kErrClassNotAvailable = static_cast<std::int32_t>(0x80040111u);

}  // namespace zavedurud

extern "C" {

// Creates an object of the class clsid and stores its interface iid into
// *object: kErrClassNotAvailable for an unknown class and for the classes
// whose objects only the library creates (Variable, VarTrace),
// kErrNoInterface when the class lacks that interface (*object is then null).
ZAVEDURUD_API std::int32_t ZavedurudCreateObject(const common::Guid* clsid, const common::Guid* iid,
                                                 void** object) noexcept;
// Stores the interface iid of an object handed out here into *result, with a
// reference of its own.
ZAVEDURUD_API std::int32_t ZavedurudQueryInterface(void* object, const common::Guid* iid,
                                                   void** result) noexcept;
// Takes one more reference on an interface handed out here.
ZAVEDURUD_API std::int32_t ZavedurudAddRef(void* object) noexcept;
// Gives one reference back; the object goes when the last one is given back
// and nobody else holds it. kErrInvalidArgument for a pointer not handed out here.
ZAVEDURUD_API std::int32_t ZavedurudRelease(void* object) noexcept;
// 0 when no interface handed out here is still referenced, 1 otherwise.
ZAVEDURUD_API std::int32_t ZavedurudCanUnloadNow() noexcept;

}  // extern "C"

namespace zavedurud {

namespace detail {

inline const ClassIdentity* FindClass(const common::Guid& clsid) {
  for (const ClassIdentity& known : kClasses)
    if (known.clsid == clsid) return &known;
  return nullptr;
}

[[noreturn]] inline void RaiseCreateError(std::int32_t number, const common::Guid& clsid,
                                          const common::Guid& iid, std::u16string_view iidName) {
  const ClassIdentity* known = FindClass(clsid);
  const std::u16string what =
      known ? std::u16string(known->name) : common::fromAscii(clsid.toString());
  std::u16string description;
  if (number == kErrClassNotAvailable && known)
    description = what + u" objects are created by the library only";
  else if (number == kErrClassNotAvailable)
    description = u"class " + what + u" is not available from Zavedurud";
  else if (number == kErrNoInterface)
    description = what + u" does not support the interface " + std::u16string(iidName) + u" " +
                  common::fromAscii(iid.toString());
  else if (number == kErrOutOfMemory)
    description = u"out of memory creating " + what;
  else
    description = u"cannot create " + what;
  common::raise(number, u"Zavedurud", description);
}

}  // namespace detail

// Creates an object of the class clsid and returns its interface I; raises
// common::AutomationError (source "Zavedurud") when that fails. The returned
// pointer gives its reference back when the last copy goes.
template <class I>
std::shared_ptr<I> CreateObject(const common::Guid& clsid) {
  const common::Guid& iid = InterfaceId<I>::value;
  void* object = nullptr;
  const std::int32_t result = ZavedurudCreateObject(&clsid, &iid, &object);
  if (result != 0) detail::RaiseCreateError(result, clsid, iid, InterfaceId<I>::name);
  return std::shared_ptr<I>(static_cast<I*>(object), [](I* p) { ZavedurudRelease(p); });
}

// The interface I of an object that a variant or a collection handed over
// (a Variable stored as an alias, say); raises kErrNoInterface when the object
// does not have it, and 91 when there is no object.
template <class I>
std::shared_ptr<I> QueryInterface(const common::ObjectRef& object) {
  if (!object) common::raiseVb(common::vb::kObjectNotSet, u"Zavedurud");
  auto result = std::dynamic_pointer_cast<I>(object);
  if (!result)
    common::raise(kErrNoInterface, u"Zavedurud",
                  u"the object does not support the interface " + std::u16string(InterfaceId<I>::name) +
                      u" " + common::fromAscii(InterfaceId<I>::value.toString()));
  return result;
}

}  // namespace zavedurud
