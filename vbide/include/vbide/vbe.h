// The root of the object model: the projects the environment holds and the
// active one. Command bars and event sources belong to the environment that
// hosts the add-in; such a host derives from this interface and adds them.
#pragma once

#include <memory>

#include "vbide/collection.h"
#include "vbide/project.h"

namespace vbide {

class VBE : public common::Object {
 public:
  // The open project, or null when there is none.
  virtual std::shared_ptr<VBProject> ActiveVBProject() const = 0;
  virtual std::shared_ptr<Collection<VBProject>> VBProjects() const = 0;
};

}  // namespace vbide
