#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace quibbet::samples {

/// Binds a skinned mesh to another skeleton, by the names of the bones.
class BoneTool : public Component {
 public:
  std::vector<Handle<Object>> bones;
  Handle<MeshRenderer> skinnedMeshRenderer;

  /// Puts, in place of each of the renderer's bones, all its namesakes among `bones`. The skeleton should
  /// have exactly one for each, or the mesh's later bones shift.
  void CopyBone();
};

}  // namespace quibbet::samples
