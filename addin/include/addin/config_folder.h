// Where the per-user files of the add-in and of the environment that stands
// in for the development environment live.
#pragma once

#include <filesystem>

namespace addin {

// $XDG_CONFIG_HOME/duzadediv6, or ~/.config/duzadediv6 when XDG_CONFIG_HOME is
// unset, empty or relative. Raises 76 (path not found) when neither it nor a
// home folder can be found. The folder is not created here.
std::filesystem::path ConfigFolder();

}  // namespace addin
