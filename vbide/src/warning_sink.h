// Reports warnings about one file to the loader's warning handler.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "vbide/loader.h"

namespace vbide {

class WarningSink {
 public:
  WarningSink(const WarningHandler& handler, std::u16string file)
      : handler_(handler), file_(std::move(file)) {}

  // line is 1-based in the file; 0 speaks of the whole file.
  void operator()(std::int32_t line, std::u16string message) const {
    if (handler_) handler_(Warning{file_, line, std::move(message)});
  }

  const std::u16string& file() const { return file_; }

 private:
  const WarningHandler& handler_;
  std::u16string file_;
};

}  // namespace vbide
