/*
 * Builds control collections on demand from a shared DesignerTree. The children of node 0 are the
 * designer's top-level controls. Each FileControl holds only the tree and its node index, so
 * nested controls are listed only when a caller asks for them.
 */
#include "file_designer.h"

#include "item_list.h"
#include "setting_property.h"

namespace vbide {

namespace {

std::shared_ptr<Collection<VBControl>> ControlsOf(const std::shared_ptr<const DesignerTree>& tree,
                                                  std::size_t node) {
  auto list = std::make_shared<ItemList<VBControl>>(u"VBControls");
  for (auto child : tree->nodes[node].children)
    list->Add(tree->nodes[child].name, std::make_shared<FileControl>(tree, child));
  return list;
}

}  // namespace

std::shared_ptr<Collection<VBControl>> FileDesigner::VBControls() const {
  return ControlsOf(tree_, 0);
}

std::u16string FileControl::ClassName() const { return tree_->nodes[node_].className; }

std::shared_ptr<Collection<Property>> FileControl::Properties() const {
  const auto& node = tree_->nodes[node_];
  return MakeProperties(node.name, node.settings);
}

std::shared_ptr<Collection<VBControl>> FileControl::ContainedVBControls() const {
  return ControlsOf(tree_, node_);
}

}  // namespace vbide
