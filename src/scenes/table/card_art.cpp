/*
 * Builds the playing cards as flat two-sided meshes and gives them their materials. The outline of
 * a card is computed once for each side and filled with triangles, and its texture coordinates
 * pick one cell from a picture that holds the faces and the back in a row. Faces differ by mesh
 * and states such as selected or blurred by material, so a card changes its look without new
 * geometry.
 */
#include "scenes/table/card_art.h"

#include <numbers>

#include "scenes/kit/theme.h"

namespace quibbet::scenes {
namespace {

// Width and height. The mesh comes out smaller by kTrim on each edge: 0.0984 by 0.1434.
constexpr Vec2 kCardSize{0.1f, 0.145f};
// Cells 0 to 3 hold the faces of types 1 to 4, and the last cell holds the back.
constexpr int kAtlasCells = 5;
constexpr int kBackCell = 4;

// The corners are cut in the mesh, so that the material can be opaque.
std::vector<Vec2> CardOutline() {
  constexpr float kRadius = 0.009f;
  constexpr float kTrim = 0.0008f;  // keeps the neighbouring cell out of the filter
  constexpr int kStepsPerCorner = 2;
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

  std::vector<Vec2> outline;
  // Each corner is a quarter circle in 3 points, 12 in all. The corners are listed
  // counter-clockwise from the top right to match the angles: quarter 0 covers 0 to 90 degrees,
  // quarter 1 covers 90 to 180. Another order would make the outline cross itself.
  for (int quarter = 0; const Vec2 corner : kCorners) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle =
          (quarter + static_cast<float>(step) / kStepsPerCorner) * std::numbers::pi_v<float> / 2;
      outline.push_back(corner * (kCardSize / 2.0f - kRadius - kTrim) +
                        kRadius * Vec2(std::cos(angle), std::sin(angle)));
    }
    ++quarter;
  }
  return outline;
}

// `facing` is 1 for the face and -1 for the back.
void AddSide(Mesh& mesh, int cell, float facing) {
  // The mesh may already hold the other side, so the indices count from here.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec2 point : CardOutline()) {
    // From 0 to 1 across the full card. Because of the trim it only runs from 0.008 to 0.992.
    const Vec2 within = point / kCardSize + 0.5f;
    // Mirroring x for the back also reverses the winding, so its triangles run counter-clockwise
    // when seen from behind. The texture coordinates use the unmirrored point, which keeps the
    // back's picture the right way round.
    mesh.positions.emplace_back(point.x * facing, point.y, 0);
    mesh.normals.emplace_back(0, 0, facing);
    // The back, cell 4, spans (4 + 0.008) / 5 = 0.8016 to 0.9984. The flip is needed because y
    // points up on the card but down in the picture.
    mesh.uvs.emplace_back((cell + within.x) / kAtlasCells, 1 - within.y);
  }
  // A fan around the first point, which works because the outline is convex: 12 points give 10
  // triangles.
  for (std::uint32_t next = first + 2; next < mesh.positions.size(); ++next) {
    mesh.indices.insert(mesh.indices.end(), {first, next - 1, next});
  }
}

// Cards that must be read are unlit, whichever way they face the lamp.
Material MakeMaterial(CardLook look) {
  // Dims a card that is not selected, so that a selected one stands out by brightness alone.
  constexpr Color kResting{0.86f, 0.83f, 0.78f};
  switch (look) {
    case CardLook::OnTable:
      return {};
    case CardLook::Plain:
      return {.color = kResting, .unlit = true};
    case CardLook::Selected:
      return {.unlit = true};
    case CardLook::Blurred:
      return {.color = kResting, .unlit = true, .blurred = true};
    case CardLook::BlurredSelected:
      return {.unlit = true, .blurred = true};
    case CardLook::True:
      return {.unlit = true, .tint = {0.35f, 1, 0.45f, 0.15f}};
    case CardLook::False:
      return {.unlit = true, .tint = {1, 0.25f, 0.2f, 0.15f}};
  }
  return {};
}

}  // namespace

// Types count from 1, hence the step down to a cell. The lambda holds the type by value, so it
// does not matter when it runs.
MeshRef CardMesh(int type) {
  return Engine::Current().assets().Make<Mesh>(fmt::format("card/{}", type), [type] {
    Mesh mesh;
    AddSide(mesh, type - 1, 1);
    AddSide(mesh, kBackCell, -1);
    mesh.RecalculateBounds();
    return mesh;
  });
}

// All looks share one picture and differ only in the settings from MakeMaterial. Cards of one look
// can be told from others by comparing materials, as the reveal does.
MaterialRef CardMaterial(CardLook look) {
  return Engine::Current().assets().Make<Material>(fmt::format("card/{}", static_cast<int>(look)), [look] {
    Material material = MakeMaterial(look);
    material.texture = Art("textures/cards.svg").picture;
    return material;
  });
}

MeshRenderer& AddCard(Object& parent, CardLook look, int type) {
  return parent.CreateChild("Card").Add<MeshRenderer>(CardMesh(type), CardMaterial(look));
}

}  // namespace quibbet::scenes
