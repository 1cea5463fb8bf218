/*
 * Holds what a renderer draws: a shared mesh, a material for each slot and bounds of its own.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRef& mesh, const MaterialRef& material) {
  SetMesh(mesh);
  SetMaterial(material);
}

void MeshRenderer::SetMesh(const MeshRef& mesh) {
  // Setting the same mesh again keeps the bounds that RecalculateBounds measured.
  if (mesh_ != mesh) {
    mesh_ = mesh;
    bounds_ = mesh ? mesh->bounds : Bounds{};
  }
}

const MaterialRef& MeshRenderer::material(std::size_t slot) const {
  // Gives the returned reference something lasting to point to when the slot does not exist.
  static const MaterialRef kNone;
  return slot < materials_.size() ? materials_[slot] : kNone;
}

void MeshRenderer::SetMaterial(const MaterialRef& material, std::size_t slot) {
  if (slot >= materials_.size()) {
    // Slots that are skipped on the way stay empty.
    materials_.resize(slot + 1);
  }
  if (materials_[slot] != material) {
    materials_[slot] = material;
  }
}

std::shared_ptr<Material> MeshRenderer::CopyMaterial(std::size_t slot) {
  // An empty slot yields a default material.
  auto copy = std::make_shared<Material>(material(slot) ? *material(slot) : Material{});
  SetMaterial(copy, slot);
  return copy;
}

void MeshRenderer::RecalculateBounds() {
  bounds_ = mesh_ ? mesh_->MeasureBounds() : Bounds{};
}

}  // namespace engine
