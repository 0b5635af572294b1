// Numbers of the errors that the library raises itself. Beside these it raises
// the runtime's own: 5 (unknown collection key or position), 6 (overflow),
// 9 (scope index out of range) and 13 (type mismatch), with source "Zavedurud".
#pragma once

#include <cstdint>

#include "common/error.h"

namespace zavedurud {

// A variable refused a value: it is read-only, or the value would make it refer
// to itself. Source "Variable".
inline constexpr std::int32_t kErrRefused = common::kErrObject;

// A name that no variable has. Source "VarStack".
inline constexpr std::int32_t kErrUnknownName = static_cast<std::int32_t>(0x80040001u);

}  // namespace zavedurud
