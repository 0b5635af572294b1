// Designer and controls over an object description read from a file. The
// control objects are views into the shared tree, made when asked for, so
// that no object owns a chain of others as deep as the nesting.
#pragma once

#include <memory>

#include "designer_tree.h"
#include "vbide/designer.h"

namespace vbide {

class FileDesigner final : public Designer {
 public:
  explicit FileDesigner(std::shared_ptr<const DesignerTree> tree) : tree_(std::move(tree)) {}

  std::shared_ptr<Collection<VBControl>> VBControls() const override;

 private:
  std::shared_ptr<const DesignerTree> tree_;
};

class FileControl final : public VBControl {
 public:
  FileControl(std::shared_ptr<const DesignerTree> tree, std::size_t node)
      : tree_(std::move(tree)), node_(node) {}

  std::u16string ClassName() const override;
  std::shared_ptr<Collection<Property>> Properties() const override;
  std::shared_ptr<Collection<VBControl>> ContainedVBControls() const override;
  std::int32_t FileLine() const override { return tree_->nodes[node_].line; }

 private:
  std::shared_ptr<const DesignerTree> tree_;
  std::size_t node_;
};

}  // namespace vbide
