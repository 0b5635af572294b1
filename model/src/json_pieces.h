// A project's document in pieces: the frame around its list of components,
// and each component's JSON text. The frame's head, the components' texts
// separated by commas, and its tail make ProjectJson's text.
#pragma once

#include <string>

#include "json_fields.h"
#include "model/project_model.h"

namespace duzadediv6::model {

struct DocumentFrame {
  std::string head;  // up to the opening bracket of the components
  std::string tail;  // from their closing bracket to the end
};

// The frame of the project's document; its components are not read.
DocumentFrame ProjectFrame(const Project& project);

// Writes components' objects in the document, one after another. The tree
// of the last is kept and written over by the next, so that its objects,
// lists and strings serve again (see json_fields.h).
class ComponentWriter {
 public:
  std::string Text(const Component& component);

 private:
  Json tree_;
};

}  // namespace duzadediv6::model
