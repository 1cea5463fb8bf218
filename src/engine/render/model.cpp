/*
 * Turns the loaded node tree into scene objects and looks up nodes and clips by name. Instantiate
 * first creates the objects, noting each under its node's index, and then adds the renderers,
 * because a bone may be any node of the tree, even one created later than the mesh that it moves.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace engine {

void Model::Instantiate(Object& parent) const {
  std::vector<Object*> made(nodes_.size());
  for (const int root : roots_) {
    InstantiateNode(root, parent, made);
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    // A node that no root leads to was not created and has no entry.
    if (made[i] == nullptr || !nodes_[i].mesh) {
      continue;
    }
    // Bones keep the order of the node's list, which the inverse bind matrices share.
    auto& renderer = made[i]->Add<MeshRenderer>();
    renderer.SetMesh(nodes_[i].mesh);
    renderer.SetMaterials(nodes_[i].materials);
    for (const int bone : nodes_[i].bones) {
      renderer.bones.emplace_back(made[bone]);
    }
  }
}

void Model::InstantiateNode(int index, Object& parent, std::vector<Object*>& made) const {
  const Node& node = nodes_[index];
  Object& object = parent.CreateChild(node.name);
  object.SetLocalPosition(node.pose.position);
  object.SetLocalRotation(node.pose.rotation);
  object.SetLocalScale(node.scale);
  made[index] = &object;
  for (const int child : node.children) {
    InstantiateNode(child, object, made);
  }
}

const Model::Node& Model::RequireNode(std::string_view name) const {
  // Among nodes of the same name the first in the file wins.
  const auto found = std::ranges::find(nodes_, name, &Node::name);
  if (found == nodes_.end()) {
    throw AssetError(fmt::format("The model {} has no node \"{}\"", name_, name));
  }
  return *found;
}

const ClipRef& Model::Clip(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &AnimationClip::name);
  if (found == clips_.end()) {
    throw AssetError(fmt::format("The model {} has no clip \"{}\"", name_, name));
  }
  return *found;
}

}  // namespace engine
