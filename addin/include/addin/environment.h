// The development environment as an add-in sees it: the object model's root
// (its projects) together with the command bars and the event sources.
#pragma once

#include <memory>

#include "addin/command_bars.h"
#include "addin/ide_events.h"
#include "vbide/vbe.h"

namespace addin {

class Environment : public vbide::VBE {
 public:
  virtual std::shared_ptr<addin::CommandBars> CommandBars() const = 0;
  virtual std::shared_ptr<addin::Events> Events() const = 0;
};

}  // namespace addin
