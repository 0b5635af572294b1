// A class module's Instancing, from its settings block and attributes.
#pragma once

#include <cstdint>

#include "source_file.h"

namespace vbide {

// VB_Exposed False: Private. Exposed and VB_GlobalNameSpace True: global,
// single use when MultiUse is 0. Exposed but not VB_Creatable:
// PublicNotCreatable. Otherwise SingleUse or MultiUse by MultiUse.
std::int32_t ClassInstancing(const SourceFile& file);

}  // namespace vbide
