// Reading all the components of a project file, on several threads at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "component_loader.h"
#include "vbide/component.h"
#include "warning_sink.h"

namespace vbide {

// Hands take each entry's index and component (null where ComponentReader::Load
// gives null), in the order of entries, right after the warnings of that
// component. With more than one thread each has a reader of its own and the
// warnings are kept until the entry's turn, so that warnings and calls come
// out as if the files had been read one after another.
void LoadComponents(const std::filesystem::path& folder, int codePage,
                    const std::vector<ComponentEntry>& entries, const WarningSink& projectWarn,
                    const WarningHandler& handler, unsigned threads,
                    const std::function<void(std::size_t, std::shared_ptr<VBComponent>)>& take);

}  // namespace vbide
