#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace quibbet::scenes {

/// A card of that type, with rounded corners: it lies in XY with its face towards +Z and its back behind.
MeshRef CardMesh(int type);

enum class CardLook { OnTable, Plain, Selected, Blurred, BlurredSelected, True, False };

MaterialRef CardMaterial(CardLook look);

MeshRenderer& AddCard(Object& parent, CardLook look, int type = 1);

}  // namespace quibbet::scenes
