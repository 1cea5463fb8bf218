#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Object;

/// The content of a binary glTF file: `assets.Load<Model>("models/tavern.glb")`.
class Model {
 public:
  struct Node {
    std::string name;
    Pose pose;
    Vec3 scale{1};
    std::vector<int> children;
    MeshRef mesh;
    std::vector<MaterialRef> materials;
    std::vector<int> bones;  // indices of nodes
  };

  static Model Load(const std::filesystem::path& file);

  /// Makes the file's top nodes children of `parent`, with a MeshRenderer on every node that has a mesh.
  void Instantiate(Object& parent) const;

  // These two throw AssetError, with the name, when there is none.
  const Node& RequireNode(std::string_view name) const;
  const ClipRef& Clip(std::string_view name) const;

  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<ClipRef>& clips() const { return clips_; }

 private:
  void InstantiateNode(int index, Object& parent, std::vector<Object*>& made) const;

  std::string name_;
  std::vector<Node> nodes_;
  std::vector<int> roots_;
  std::vector<ClipRef> clips_;
};

}  // namespace engine
