// A page that the engine made in memory, on whichever thread, and writes on
// its own: the files it opened and closed, or the error that stopped it.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "page_file.h"
#include "publish/qm_engine.h"

namespace duzadediv6 {

struct QmEngine::MadePage {
  std::vector<std::unique_ptr<PageFile>> files;
  std::exception_ptr error;
};

}  // namespace duzadediv6
