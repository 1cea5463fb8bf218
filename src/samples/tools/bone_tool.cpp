/*
 * Rebuilds the renderer's bone list by name in the order of the old list, because skin weights
 * refer to bones by position.
 */
#include "samples/tools/bone_tool.h"

namespace quibbet::samples {

void BoneTool::CopyBone() {
  std::vector<Handle<Object>> rebound;
  for (const Handle<Object>& old : skinnedMeshRenderer->bones) {
    std::ranges::copy_if(bones, std::back_inserter(rebound), [&](const Handle<Object>& bone) {
      return old && bone && bone->name() == old->name();
    });
  }
  skinnedMeshRenderer->bones = std::move(rebound);
}

}  // namespace quibbet::samples
