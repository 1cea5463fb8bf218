#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

// Records for a survey of a scene's meshes. Nothing fills or reads them.
namespace quibbet::samples {

struct MeshNames {
  std::vector<std::string> names;
  std::vector<Vec3> positions;
  std::vector<std::string> meshNames;
  std::vector<int> instanceId;
};

struct RepeatMeshNames {
  std::vector<std::string> names;
  std::vector<Vec3> positions;
};

}  // namespace quibbet::samples
