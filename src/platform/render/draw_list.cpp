/*
 * Turns the mesh renderers, sprites and particle systems of a camera's engine into a sorted list
 * of draws. Gather derives the view planes from the matrices, hands each component on a wanted
 * layer to an Add overload, then sorts what these appended. A mesh goes to the device when an Add
 * first meets it, along with the rest of its object tree, and a large rigid one is cut into pieces
 * that are culled one by one. The draws point to geometries owned here, so their containers must
 * not move elements while the list is in use.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

using namespace engine;

namespace {

Vec4 ToVector(Color color) {
  return {color.r, color.g, color.b, color.a};
}

// Alpha falls from the middle outwards. The outermost texel centres lie at least 63/64 from the
// middle, beyond the 0.97 where alpha reaches 0, so the edge of the square does not show.
PictureRef SoftSpot() {
  constexpr int kSide = 64;
  Pixels pixels{kSide, kSide, {}};
  for (int i = 0; i < kSide * kSide; ++i) {
    const float radius = glm::length((Vec2(i % kSide, i / kSide) + 0.5F) * (2.0F / kSide) - 1.0F);
    const auto alpha = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.0F, 0.97F, radius)));
    pixels.rgba.insert(pixels.rgba.end(), {255, 255, 255, alpha});
  }
  return Picture::FromPixels(std::move(pixels));
}

bool IsSkinned(const MeshRenderer& renderer) {
  return !renderer.bones.empty() && !renderer.mesh()->joints.empty() && !renderer.mesh()->weights.empty();
}

glm::u8vec4 ColorAt(const ParticleSettings& settings, float life) {
  Vec4 color = glm::mix(ToVector(settings.startColor), ToVector(settings.endColor), life);
  // With a fadeIn of 0, a life of 0 or more skips this, so nothing is divided by zero.
  if (life < settings.fadeIn) {
    color.a *= life / settings.fadeIn;
  }
  return glm::clamp(color, 0.0F, 1.0F) * 255.0F;
}

using Piece = DrawList::Piece;
using Triangle = std::array<std::uint32_t, 3>;

// A piece holds at most this many triangles, unless it is this small already: cutting a prop would only add
// draws.
constexpr std::size_t kMostTrianglesInAPiece = 256;
constexpr float kSmallestPiece = 0.5F;  // metres, along its longest side

Bounds BoundsOf(const Mesh& mesh, std::span<const Triangle> triangles) {
  Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const Triangle& triangle : triangles) {
    for (const std::uint32_t vertex : triangle) {
      bounds.min = glm::min(bounds.min, mesh.positions[vertex]);
      bounds.max = glm::max(bounds.max, mesh.positions[vertex]);
    }
  }
  return bounds;
}

// Parts the triangles in two halves at the median of their centres along the longest side of their box, and
// each half again, until the pieces are small enough. `first` is where they start among the mesh's indices.
void Cut(const Mesh& mesh, std::span<Triangle> triangles, std::size_t slot, std::uint32_t first,
         std::vector<Piece>& pieces) {
  const Bounds bounds = BoundsOf(mesh, triangles);
  const Vec3 size = bounds.size();
  const int longest = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  // Either limit ends the cutting. In a long enough box, 600 triangles become 300 and 300, then
  // four pieces of 150.
  if (triangles.size() <= kMostTrianglesInAPiece || size[longest] <= kSmallestPiece) {
    pieces.push_back({slot, {first, static_cast<std::uint32_t>(3 * triangles.size())}, bounds});
    return;
  }
  const auto centre = [&](const Triangle& triangle) {
    return mesh.positions[triangle[0]][longest] + mesh.positions[triangle[1]][longest] +
           mesh.positions[triangle[2]][longest];
  };
  const std::size_t half = triangles.size() / 2;
  // Reorders in place, which makes each half one contiguous run; CutIntoPieces copies the result
  // back into the indices. The second half starts 3 * half indices on: for 600 triangles from
  // index 0, at 900.
  std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {}, centre);
  Cut(mesh, triangles.first(half), slot, first, pieces);
  Cut(mesh, triangles.subspan(half), slot, first + static_cast<std::uint32_t>(3 * half), pieces);
}

// Cuts a large mesh into pieces, and gives the order of the indices that keeps each piece's together. A mesh
// that is small enough stays whole: it has no pieces. So does one whose material runs overlap, which no order
// could serve, or that names a vertex it does not have.
std::vector<Piece> CutIntoPieces(const Mesh& mesh, std::vector<std::uint32_t>& indices) {
  if (std::ranges::any_of(mesh.indices,
                          [&](std::uint32_t vertex) { return vertex >= mesh.positions.size(); })) {
    return {};
  }
  const Mesh::Submesh whole{0, static_cast<std::uint32_t>(mesh.indices.size())};
  const std::span ranges = mesh.submeshes.empty() ? std::span(&whole, 1) : std::span(mesh.submeshes);
  std::vector<Piece> pieces;
  indices = mesh.indices;
  std::uint32_t end = 0;  // of the runs so far
  for (std::size_t slot = 0; slot < ranges.size(); ++slot) {
    const Mesh::Submesh range = ranges[slot];
    // Runs must ascend without overlap and hold whole triangles, since each is reordered in place.
    // On this return the indices may already be partly reordered, so a caller may use them only
    // when pieces come back.
    if (range.first < end || range.first % 3 != 0 || range.count % 3 != 0 ||
        range.first + range.count > indices.size()) {
      return {};
    }
    end = range.first + range.count;
    std::vector<Triangle> triangles(range.count / 3);
    std::memcpy(triangles.data(), &indices[range.first], range.count * sizeof(std::uint32_t));
    Cut(mesh, triangles, slot, range.first, pieces);
    std::memcpy(&indices[range.first], triangles.data(), range.count * sizeof(std::uint32_t));
  }
  if (pieces.size() == ranges.size()) {
    return {};
  }
  return pieces;
}

}  // namespace

DrawList::DrawList(TextureCache& textures)
    : textures_(textures), white_(Picture::FromPixels({1, 1, {255, 255, 255, 255}})), spot_(SoftSpot()) {
  quad_.Set(Mesh::Quad({1, 1}));
}

std::span<const Draw> DrawList::Gather(Camera& camera, const Mat4& view, const Mat4& projection) {
  constexpr int kKeepEvery = 120;  // gathers; well within the texture cache's idle time
  if (++gathers_ % kKeepEvery == 0) {
    KeepTextures();
  }
  // This has to precede the Adds: the maps are keyed by address, and a new mesh at the address of
  // a dead one would pass for uploaded. A renderer that changed its mesh loses its old skin here
  // too.
  std::erase_if(rigid_, [](const auto& item) { return item.second.mesh.expired(); });
  std::erase_if(skinned_, [](const auto& item) {
    return !item.second.renderer || item.second.renderer->mesh() != item.second.skin.mesh();
  });
  draws_.clear();
  swarmsUsed_ = 0;
  eye_ = glm::inverse(view);
  // A point is in view if x, y and z lie between -w and w in clip space. With the rows of the
  // matrix, x + w >= 0 becomes dot(row 3 + row 0, point) >= 0, and likewise for the other five
  // planes; their positive side is inside.
  const Mat4 rows = glm::transpose(projection * view);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis] = rows[3] + rows[axis];
    planes_[axis + 3] = rows[3] - rows[axis];
  }

  const auto addAll = [&]<class T>(const Registry<T>& registry) {
    for (T* component : registry.all()) {
      // Masking with 31 bounds the shift: layer 33 is tested as layer 1.
      if ((camera.layerMask >> (component->object().layer & 31) & 1) != 0) {
        Add(*component);
      }
    }
  };
  addAll(Registry<MeshRenderer>::Of(camera.engine()));
  addAll(Registry<SpriteRenderer>::Of(camera.engine()));
  addAll(Registry<ParticleSystem>::Of(camera.engine()));
  // Being stable, the sort leaves draws of equal pass and order as they were added: meshes, then
  // sprites, then particles.
  std::ranges::stable_sort(draws_, {}, [](const Draw& draw) { return std::pair(draw.pass, draw.order); });
  return draws_;
}

Draw DrawList::Blank() {
  return {.geometry = &quad_,
          .range = {0, 3},
          .transform = glm::scale(Mat4(1), Vec3(0)),
          .texture = textures_.Surface(white_)};
}

// Only the corner farthest along each plane's normal is tested: if that lies behind, the whole box
// does. A normal of (1, 0, -1) picks max.x, min.y and min.z. A box just outside a corner of the
// view may still pass, which costs a draw but loses none.
bool DrawList::Sees(const Bounds& bounds) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 farthest = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
    return glm::dot(plane, Vec4(farthest, 1)) >= 0;
  });
}

// A skin is deformed for its own renderer and so is kept by renderer; a rigid geometry is shared
// between renderers and kept by mesh. The renderer must have a mesh.
bool DrawList::IsUploaded(const MeshRenderer& renderer) const {
  return IsSkinned(renderer) ? skinned_.contains(&renderer) : rigid_.contains(renderer.mesh().get());
}

// What is switched off or out of view goes up with the rest, so that it causes no hitch when it appears.
void DrawList::UploadTree(const Object& root) {
  for (const MeshRenderer* renderer : root.GetInTree<MeshRenderer>()) {
    const MeshRef& mesh = renderer->mesh();
    if (mesh && !IsUploaded(*renderer)) {
      if (IsSkinned(*renderer)) {
        skinned_.emplace(renderer, Skinned{renderer, Skin(mesh)});
      } else {
        Rigid& rigid = rigid_.emplace(mesh.get(), Rigid{mesh}).first->second;
        rigid.geometry.Set(*mesh);
        // Blended triangles are drawn in their own order, which decides how they cover each other.
        const bool blended = std::ranges::any_of(renderer->materials(), [](const MaterialRef& material) {
          return material && (material->blend == Blend::Alpha || material->blend == Blend::Additive);
        });
        // The pieces' ranges count in the reordered indices, so both must be replaced together.
        // Without pieces, the indices that Set uploaded stay.
        if (std::vector<std::uint32_t> indices;
            !blended && !(rigid.pieces = CutIntoPieces(*mesh, indices)).empty()) {
          rigid.geometry.SetIndices(indices);
        }
      }
    }
  }
  // Keeping comes before letting go, so that pictures of trees uploaded earlier do not count as
  // idle merely because they were not drawn.
  KeepTextures();
  textures_.LetGoOfIdleSurfaces();
  textures_.PrepareSurfaces(PicturesOfTree(root));
  // The same root comes here again when a renderer joins it or changes its mesh, and must not be
  // listed twice.
  if (std::ranges::find(uploadedTrees_, Handle<const Object>(root)) == uploadedTrees_.end()) {
    uploadedTrees_.emplace_back(root);
  }
}

std::vector<PictureRef> DrawList::PicturesOfTree(const Object& root) {
  std::vector<PictureRef> pictures;
  for (const MeshRenderer* renderer : root.GetInTree<MeshRenderer>()) {
    for (const MaterialRef& material : renderer->materials()) {
      pictures.push_back(material ? material->texture : nullptr);
    }
  }
  for (const SpriteRenderer* sprite : root.GetInTree<SpriteRenderer>()) {
    pictures.push_back(sprite->sprite);
  }
  for (const ParticleSystem* system : root.GetInTree<ParticleSystem>()) {
    pictures.push_back(system->settings.picture);
  }
  std::erase(pictures, nullptr);
  return pictures;
}

// The pictures of what may yet appear are kept for as long as it is there.
void DrawList::KeepTextures() {
  // Trees that are gone must leave the list before the loop dereferences their handles.
  std::erase(uploadedTrees_, nullptr);
  for (const Handle<const Object>& tree : uploadedTrees_) {
    for (const PictureRef& picture : PicturesOfTree(*tree)) {
      textures_.Keep(picture);
    }
  }
  textures_.Keep(white_);
  textures_.Keep(spot_);
}

void DrawList::Add(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.mesh().get();
  if (mesh == nullptr) {
    return;
  }
  if (!IsUploaded(renderer)) {
    UploadTree(renderer.object().root());
  }
  Skin* skin = IsSkinned(renderer) ? &skinned_.at(&renderer).skin : nullptr;
  // Skinned vertices and their bounds are taken to be in world space already, hence the identity.
  const Mat4 transform = skin != nullptr ? Mat4(1) : renderer.object().worldMatrix();
  const Bounds ownBounds = skin != nullptr ? skin->Follow(renderer) : renderer.bounds();
  const Bounds bounds = Transformed(ownBounds, transform);
  if (!Sees(bounds)) {
    return;
  }

  // Deform waits until the view test has passed, so a skin out of view costs only its bounds.
  const Draw whole{.geometry = skin != nullptr ? &skin->Deform() : &rigid_.at(mesh).geometry,
                   .range = {0, static_cast<std::uint32_t>(mesh->indices.size())},
                   .transform = transform};
  const Outline* outline = renderer.object().Get<Outline>();
  const bool outlined = outline != nullptr && outline->live() && outline->highlighted;
  if (outlined) {
    AddOutline(whole, ownBounds, *outline);
  }
  if (const std::vector<Piece>* pieces = skin != nullptr ? nullptr : &rigid_.at(mesh).pieces;
      pieces != nullptr && !pieces->empty()) {
    for (const Piece& piece : *pieces) {
      if (const Bounds around = Transformed(piece.bounds, transform); Sees(around)) {
        AddRange(whole, renderer.material(piece.slot).get(), piece.range, around, outlined);
      }
    }
    return;
  }
  const std::span ranges = mesh->submeshes.empty() ? std::span(&whole.range, 1) : std::span(mesh->submeshes);
  for (std::size_t slot = 0; slot < ranges.size(); ++slot) {
    AddRange(whole, renderer.material(slot).get(), ranges[slot], bounds, outlined);
  }
}

void DrawList::AddRange(const Draw& whole, const Material* material, Mesh::Submesh range,
                        const Bounds& bounds, bool outlined) {
  const float distance = glm::distance(bounds.center(), Vec3(eye_[3]));
  Draw& draw = draws_.emplace_back(whole);
  draw.range = range;
  // This sets the blend that seeThrough reads, so it must come before the choice of pass.
  Dress(draw, material);
  if (draw.seeThrough()) {
    draw.pass = Pass::Transparent;
    draw.order = -distance;
  } else {
    draw.pass = outlined ? Pass::Outlined : Pass::Opaque;
    // By the far side, which puts a room after the things in it: hidden pixels are then never shaded.
    draw.order = distance + glm::length(bounds.size()) / 2;
  }
}

void DrawList::Dress(Draw& draw, const Material* material) {
  static const Material kPlain;
  const Material& look = material != nullptr ? *material : kPlain;
  draw.texture = textures_.Surface(look.texture ? look.texture : white_);
  draw.color = ToVector(look.color);
  draw.color.a = look.blend == Blend::Opaque ? 1 : look.color.a * look.GetFloat("_Opacity", 1);
  draw.tint = ToVector(look.tint);
  // The effect adds to the tint's own strength, up to 1: 0.2 with an _EffectActive of 1 and a
  // _Timer of 0.5 gives 0.7.
  draw.tint.a =
      std::clamp(look.tint.a + look.GetFloat("_EffectActive") * look.GetFloat("_Timer"), 0.0F, 1.0F);
  draw.emissive = ToVector(look.emissive);
  // Gloss starts only below a roughness of 0.5: 0.3 gives 0.7, while 0.5 gives 0.
  draw.gloss = look.roughness < 0.5F ? 1 - look.roughness : 0;
  draw.blend = look.blend;
  draw.lit = !look.unlit;
  draw.doubleSided = look.doubleSided;
  draw.blurred = look.blurred;
}

void DrawList::AddOutline(Draw whole, const Bounds& bounds, const Outline& outline) {
  Vec3 growth(1);
  for (int axis = 0; axis < 3; ++axis) {
    // A card grows no thicker, so that it stays in its place among its neighbours.
    if (const float size = bounds.size()[axis] * glm::length(whole.transform[axis]); size > outline.width) {
      // The width is added on both sides, in world units: a side of 2 with a width of 0.05 is
      // scaled by 1.05, to 2.1.
      growth[axis] += 2 * outline.width / size;
    }
  }
  // Scales about the middle of the box. About the mesh's origin, a mesh that is not centred there
  // would shift, leaving the rim thicker on one side.
  whole.transform =
      glm::translate(glm::scale(glm::translate(whole.transform, bounds.center()), growth), -bounds.center());
  whole.texture = textures_.Surface(white_);
  whole.color = ToVector(outline.color);
  whole.blend = Blend::Alpha;
  whole.doubleSided = true;
  whole.pass = Pass::Outline;
  draws_.push_back(whole);
}

void DrawList::Add(const SpriteRenderer& sprite) {
  if (sprite.color.a <= 0) {
    textures_.Keep(sprite.sprite);
    return;
  }
  Mat4 transform = sprite.object().worldMatrix();
  if (sprite.faceCamera) {
    for (int axis = 0; axis < 3; ++axis) {
      // The axes become the camera's but keep the sprite's own scale; its position, in the fourth
      // column, is untouched.
      transform[axis] = eye_[axis] * glm::length(transform[axis]);
    }
  }
  AddFlat({.geometry = &quad_,
           .range = {0, 6},
           .transform = glm::scale(transform, Vec3(sprite.size, 1)),
           .color = ToVector(sprite.color)},
          sprite.sprite, sprite.additive, transform[3]);
}

void DrawList::Add(ParticleSystem& system) {
  const ParticleSettings& settings = system.settings;
  const std::span<const ParticleSystem::Particle> particles = system.Simulate();
  if (particles.empty()) {
    textures_.Keep(settings.picture);
    return;
  }
  Mesh swarm;
  for (const ParticleSystem::Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // Half the particle's size along its angle; the other side is this turned by a right angle. A
    // w of 0 lets eye_ rotate both into the picture plane without moving them.
    const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) *
                      glm::mix(settings.startSize, settings.endSize, life) / 2.0F;
    swarm.AddRectangle(particle.position, eye_ * Vec4(turn, 0, 0), eye_ * Vec4(-turn.y, turn.x, 0, 0));
    // Resizing fills only the vertices that this rectangle added, so earlier particles keep their
    // colours.
    swarm.colors.resize(swarm.positions.size(), ColorAt(settings, life));
  }
  // Geometries are reused from one gather to the next. A deque leaves its elements in place as it
  // grows at the end, which the pointers in draws_ rely on.
  Geometry& geometry = swarmsUsed_ < swarms_.size() ? swarms_[swarmsUsed_] : swarms_.emplace_back();
  ++swarmsUsed_;
  geometry.Set(swarm);
  AddFlat({.geometry = &geometry, .range = {0, static_cast<std::uint32_t>(swarm.indices.size())}},
          settings.picture, settings.additive, system.object().worldPosition());
}

// Sprites and swarms both end here, sorted farthest first among the see-through meshes. They stay
// unlit, as lit keeps its default, and get the soft spot if they have no picture.
void DrawList::AddFlat(Draw draw, const PictureRef& picture, bool additive, Vec3 center) {
  draw.texture = textures_.Surface(picture ? picture : spot_);
  draw.blend = additive ? Blend::Additive : Blend::Alpha;
  draw.doubleSided = true;
  draw.pass = Pass::Transparent;
  draw.order = -glm::distance(center, Vec3(eye_[3]));
  draws_.push_back(draw);
}

}  // namespace platform
