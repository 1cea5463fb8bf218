#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace quibbet {

/// Measures the bounds of the skinned mesh on its object afresh, at start.
class MeshFix : public Component {
 private:
  void OnStart() override { object().Get<MeshRenderer>()->RecalculateBounds(); }
};

}  // namespace quibbet
