#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace engine {

/// Draws a mesh at its object, or, when it has bones, wherever they put it.
class MeshRenderer : public Registered<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRef& mesh, const MaterialRef& material);

  /// One for each of the mesh's inverse bind matrices. A bone that is gone leaves its vertices at rest.
  std::vector<Handle<Object>> bones;

  const MeshRef& mesh() const { return mesh_; }
  void SetMesh(const MeshRef& mesh);

  /// One for each submesh. A submesh without one is plain white.
  const std::vector<MaterialRef>& materials() const { return materials_; }
  void SetMaterials(std::vector<MaterialRef> materials) { materials_ = std::move(materials); }
  /// None when the slot is empty.
  const MaterialRef& material(std::size_t slot = 0) const;
  void SetMaterial(const MaterialRef& material, std::size_t slot = 0);
  /// Puts a copy of the slot's material in its place, which can be changed without touching other renderers.
  std::shared_ptr<Material> CopyMaterial(std::size_t slot = 0);

  /// In the mesh's space; what culling goes by. They start as the mesh's own.
  const Bounds& bounds() const { return bounds_; }
  /// Measures the mesh's vertices afresh.
  void RecalculateBounds();

 private:
  MeshRef mesh_;
  std::vector<MaterialRef> materials_;
  Bounds bounds_;
};

/// A coloured rim round the mesh on the same object.
class Outline : public Component {
 public:
  bool highlighted = false;
  Color color = Color::Hex(0xFFD76A);
  float width = 0.004F;  // metres
};

}  // namespace engine
