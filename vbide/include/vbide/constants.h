// The environment's numeric codes for project types, component types,
// procedure kinds, reference types and class instancing.
#pragma once

#include <cstdint>

namespace vbide {

namespace ProjectType {
inline constexpr std::int32_t StandardExe = 0;
inline constexpr std::int32_t ActiveXExe = 1;
inline constexpr std::int32_t ActiveXDll = 2;
inline constexpr std::int32_t ActiveXControl = 3;
}  // namespace ProjectType

namespace ComponentType {
inline constexpr std::int32_t StdModule = 1;
inline constexpr std::int32_t ClassModule = 2;
inline constexpr std::int32_t MSForm = 3;
inline constexpr std::int32_t ResFile = 4;
inline constexpr std::int32_t VBForm = 5;
inline constexpr std::int32_t VBMDIForm = 6;
inline constexpr std::int32_t PropPage = 7;
inline constexpr std::int32_t UserControl = 8;
inline constexpr std::int32_t DocObject = 9;
inline constexpr std::int32_t RelatedDocument = 10;
inline constexpr std::int32_t ActiveXDesigner = 11;
}  // namespace ComponentType

namespace ProcKind {
inline constexpr std::int32_t Proc = 0;  // Sub or Function
inline constexpr std::int32_t Let = 1;
inline constexpr std::int32_t Set = 2;
inline constexpr std::int32_t Get = 3;
}  // namespace ProcKind

namespace ReferenceKind {
inline constexpr std::int32_t TypeLib = 0;
inline constexpr std::int32_t Project = 1;
}  // namespace ReferenceKind

namespace Instancing {
inline constexpr std::int32_t Private = 1;
inline constexpr std::int32_t PublicNotCreatable = 2;
inline constexpr std::int32_t SingleUse = 3;
inline constexpr std::int32_t GlobalSingleUse = 4;
inline constexpr std::int32_t MultiUse = 5;
inline constexpr std::int32_t GlobalMultiUse = 6;
}  // namespace Instancing

}  // namespace vbide
