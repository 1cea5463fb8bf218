#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "platform/render/skin.h"
#include "platform/render/texture_cache.h"

namespace platform {

/// The passes of a frame, in order. An outline is a larger copy of its mesh that leaves no depth, so the mesh
/// itself, drawn after it, covers all but a rim.
enum class Pass { Opaque, Outline, Outlined, Transparent };

/// One call's worth of triangles, with everything that a shader needs to know of them.
struct Draw {
  const Geometry* geometry = nullptr;
  engine::Mesh::Submesh range;
  engine::Mat4 transform{1};
  GLuint texture = 0;
  engine::Vec4 color{1};
  engine::Vec3 emissive{0};
  engine::Vec4 tint{0};
  float gloss = 0;
  engine::Blend blend = engine::Blend::Opaque;
  bool lit = false;
  bool doubleSided = false;
  bool blurred = false;
  Pass pass = Pass::Opaque;
  float order = 0;  // within the pass

  bool seeThrough() const { return blend == engine::Blend::Alpha || blend == engine::Blend::Additive; }
};

/// Works out what a camera sees and in which order to draw it, and keeps the meshes on the device.
class DrawList {
 public:
  explicit DrawList(TextureCache& textures);

  /// Valid until the next call.
  std::span<const Draw> Gather(engine::Camera& camera, const engine::Mat4& view,
                               const engine::Mat4& projection);

  /// A draw that covers no pixel.
  Draw Blank();

  /// A run of a mesh's triangles that lie close together, culled on its own: a wall of the room is cut
  /// into such pieces, so that a camera that sees one end of it does not draw the rest.
  struct Piece {
    std::size_t slot = 0;  // of the material
    engine::Mesh::Submesh range;
    engine::Bounds bounds;
  };

 private:
  struct Rigid {
    std::weak_ptr<const engine::Mesh> mesh;
    Geometry geometry;
    std::vector<Piece> pieces;  // empty for a mesh that is drawn whole
  };
  struct Skinned {
    engine::Handle<const engine::MeshRenderer> renderer;
    Skin skin;
  };

  void Add(const engine::MeshRenderer& renderer);
  void AddRange(const Draw& whole, const engine::Material* material, engine::Mesh::Submesh range,
                const engine::Bounds& bounds, bool outlined);
  void Add(const engine::SpriteRenderer& sprite);
  void Add(engine::ParticleSystem& system);
  void AddOutline(Draw whole, const engine::Bounds& bounds, const engine::Outline& outline);
  void Dress(Draw& draw, const engine::Material* material);
  void AddFlat(Draw draw, const engine::PictureRef& picture, bool additive, engine::Vec3 center);
  bool Sees(const engine::Bounds& bounds) const;

  bool IsUploaded(const engine::MeshRenderer& renderer) const;
  void UploadTree(const engine::Object& root);
  static std::vector<engine::PictureRef> PicturesOfTree(const engine::Object& root);
  void KeepTextures();

  TextureCache& textures_;
  engine::PictureRef white_;
  engine::PictureRef spot_;
  Geometry quad_;
  std::unordered_map<const engine::Mesh*, Rigid> rigid_;
  std::unordered_map<const engine::MeshRenderer*, Skinned> skinned_;
  std::deque<Geometry> swarms_;  // one for each particle system in view
  std::size_t swarmsUsed_ = 0;

  engine::Mat4 eye_{1};  // the camera's place in the world
  std::array<engine::Vec4, 6> planes_{};
  std::vector<Draw> draws_;
  std::vector<engine::Handle<const engine::Object>> uploadedTrees_;
  int gathers_ = 0;
};

}  // namespace platform
