// Reads a Model from a binary glTF file.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/render/model.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

namespace gltf = tinygltf;

// Keeps an embedded picture as it is: decoding is the platform's job.
bool KeepEncoded(gltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                 int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
  // The loader's image field thus holds the encoded file, which Reader passes on to
  // Picture::FromBytes.
  image->image.assign(bytes, bytes + size);
  return true;
}

// The file's colours are linear, the engine's sRGB.
Vec4 ToSrgb(Vec4 color) {
  // Alpha is linear in both and stays as it is. A linear 0.5 becomes about 0.735.
  for (int i = 0; i < 3; ++i) {
    color[i] = color[i] <= 0.0031308F ? 12.92F * color[i] : 1.055F * std::pow(color[i], 1 / 2.4F) - 0.055F;
  }
  return color;
}

// Numbers that the list lacks keep their value from the fallback, so an empty rotation becomes the
// identity and an empty scale 1.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) {
    fallback[i] = static_cast<float>(numbers[i]);
  }
  return fallback;
}

// A list of three, such as an emissive factor, gets alpha 1.
Color ToColor(const std::vector<double>& linear) {
  const Vec4 color = ToSrgb(ToVector(linear, {0, 0, 0, 1}));
  return {color.r, color.g, color.b, color.a};
}

Quat ToQuat(Vec4 value) {
  // glTF stores x, y, z, w, while this constructor takes w first.
  return {value.w, value.x, value.y, value.z};
}

// Reads one number of type T. A normalized one is divided by the type's maximum, so an unsigned
// byte of 51 becomes 51 / 255 = 0.2.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  // The bytes may lie at an address that is not aligned for T, so they are copied, not cast.
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const gltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<std::uint32_t>(bytes, false);
    default:
      return ReadAs<float>(bytes, false);
  }
}

/// Turns a parsed file's parts into the engine's. Throws std::out_of_range at a reference that leads nowhere.
class Reader {
 public:
  // Pictures come first because ReadMaterial looks them up, and materials before any node, because
  // ReadNode does the same with them. The reader keeps a reference, so the parsed file must
  // outlive it.
  explicit Reader(const gltf::Model& file) : file_(file) {
    for (const gltf::Image& image : file.images) {
      pictures_.push_back(Picture::FromBytes({image.image.begin(), image.image.end()}));
    }
    for (const gltf::Material& material : file.materials) {
      materials_.push_back(ReadMaterial(material));
    }
  }

  // Reads a node and, at its first use, the mesh it shows. Indices of children and bones are kept
  // as they are, so the caller must store the nodes in the file's order.
  Model::Node ReadNode(const gltf::Node& source) {
    Model::Node node{
        .name = source.name,
        .pose = {ToVector(source.translation, Vec4(0)), ToQuat(ToVector(source.rotation, {0, 0, 0, 1}))},
        .scale = ToVector(source.scale, Vec4(1)),
        .children = source.children};
    // An index below zero means that the file gives none.
    if (source.mesh < 0) {
      return node;
    }
    // The skin is part of the key because its inverse bind matrices are stored in the mesh. Nodes
    // with the same mesh and skin share one MeshRef.
    MeshRef& mesh = meshes_[{source.mesh, source.skin}];
    if (!mesh) {
      mesh = ReadMesh(file_.meshes.at(source.mesh), source.skin);
    }
    node.mesh = mesh;
    // One material for each primitive, in the order in which ReadMesh makes submeshes. A primitive
    // without one gets an empty entry to keep the two lists in step.
    for (const gltf::Primitive& primitive : file_.meshes[source.mesh].primitives) {
      node.materials.push_back(primitive.material < 0 ? nullptr : materials_.at(primitive.material));
    }
    if (source.skin >= 0) {
      node.bones = file_.skins.at(source.skin).joints;
    }
    return node;
  }

  // Gathers the channels, each of which moves one property of one node, into one track for each
  // node name. Nodes that share a name therefore share a track.
  ClipRef ReadClip(const gltf::Animation& source) const {
    AnimationClip clip{.name = source.name};
    for (const gltf::AnimationChannel& channel : source.channels) {
      // A channel without a target has the index -1, which at() takes as a huge number and refuses
      // with std::out_of_range.
      const std::string& node = file_.nodes.at(channel.target_node).name;
      const auto known = std::ranges::find(clip.tracks, node, &AnimationClip::Track::node);
      // The reference holds for this channel only: a later emplace_back may move the tracks.
      AnimationClip::Track& track = known != clip.tracks.end() ? *known : clip.tracks.emplace_back();
      track.node = node;
      const gltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
      const auto read = [&]<class T>(Curve<T>& curve, auto convert) {
        curve.times = Numbers(sampler.input);
        curve.stepped = sampler.interpolation == "STEP";
        // A spline's keys come between their tangents, which are dropped.
        const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> keys = Vectors(sampler.output);
        for (std::size_t i = 0; i < curve.times.size(); ++i) {
          // A spline stores three entries for each key, with the value in the middle: key 2 is at
          // 2 * 3 + 1 = 7. Otherwise the stride is 1 and the offset 0. Fewer values than times end
          // in std::out_of_range.
          curve.values.push_back(convert(keys.at(i * stride + stride / 2)));
          // The clip lasts until the latest key of all its channels.
          clip.length = std::max(clip.length, curve.times[i]);
        }
      };
      // Any other path, such as the weights of morph targets, adds no keys, though its node still
      // has a track.
      if (channel.target_path == "rotation") {
        read(track.rotation, ToQuat);
      } else if (channel.target_path == "translation") {
        read(track.position, std::identity());
      } else if (channel.target_path == "scale") {
        read(track.scale, std::identity());
      }
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
  }

 private:
  // Unpacks an accessor into one flat list, element after element, whatever its number type and
  // spacing. Every other read of buffer data goes through here, so this is where the range is
  // checked.
  std::vector<float> Numbers(int index) const {
    const gltf::Accessor& accessor = file_.accessors.at(index);
    const gltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file_.buffers.at(view.buffer).data;
    const std::size_t width = gltf::GetNumComponentsInType(accessor.type);
    const std::size_t size = gltf::GetComponentSizeInBytes(accessor.componentType);
    // The distance between the starts of two elements. It exceeds their size when several
    // attributes are interleaved in one view.
    const std::size_t stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at
    // a stride of 32 end at 2 * 32 + 12 = 76. Without the test for zero, count - 1 would wrap
    // round.
    if (accessor.count > 0 && start + (accessor.count - 1) * stride + width * size > data.size()) {
      throw std::out_of_range("an accessor passes the end of its buffer");
    }
    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t i = 0; i < accessor.count; ++i) {
      for (std::size_t k = 0; k < width; ++k) {
        numbers.push_back(ReadNumber(&data[start + i * stride + k * size], accessor));
      }
    }
    return numbers;
  }

  // Components that the file lacks are 1.
  std::vector<Vec4> Vectors(int index) const {
    const std::vector<float> numbers = Numbers(index);
    // Numbers has already checked the index. Wider elements are cut into vectors of four.
    const std::size_t width = std::min(4, gltf::GetNumComponentsInType(file_.accessors[index].type));
    // Six numbers of width 3 give two vectors whose w stays 1, so a colour without alpha is
    // opaque.
    std::vector<Vec4> vectors(numbers.size() / width, Vec4(1));
    for (std::size_t i = 0; i < vectors.size(); ++i) {
      std::copy_n(&numbers[i * width], width, &vectors[i].x);
    }
    return vectors;
  }

  // The material names a texture, the texture names an image, and pictures_ has the images in the
  // file's order. Both steps are checked; a material without a texture gets none.
  MaterialRef ReadMaterial(const gltf::Material& source) const {
    const gltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    const int texture = surface.baseColorTexture.index;
    return std::make_shared<const Material>(
        Material{.name = source.name,
                 .color = ToColor(surface.baseColorFactor),
                 .texture = texture < 0 ? nullptr : pictures_.at(file_.textures.at(texture).source),
                 .unlit = source.extensions.contains("KHR_materials_unlit"),
                 .blend = source.alphaMode == "BLEND"  ? Blend::Alpha
                          : source.alphaMode == "MASK" ? Blend::Cutout
                                                       : Blend::Opaque,
                 .doubleSided = source.doubleSided,
                 .roughness = static_cast<float>(surface.roughnessFactor),
                 .emissive = ToColor(source.emissiveFactor)});
  }

  // Merges all primitives into one set of vertex lists, each with a submesh of its own. With a
  // skin, its matrices are added too.
  MeshRef ReadMesh(const gltf::Mesh& source, int skin) const {
    Mesh mesh{.name = source.name};
    for (const gltf::Primitive& primitive : source.primitives) {
      Append(mesh, primitive);
    }
    if (skin >= 0) {
      const std::vector<float> numbers = Numbers(file_.skins.at(skin).inverseBindMatrices);
      // Each matrix is 16 numbers, column by column in glTF as in glm, so they can be copied
      // straight across.
      mesh.inverseBindMatrices.resize(numbers.size() / 16);
      for (std::size_t i = 0; i < mesh.inverseBindMatrices.size(); ++i) {
        std::copy_n(&numbers[i * 16], 16, &mesh.inverseBindMatrices[i][0][0]);
      }
    }
    // Must follow the last Append, as it measures the positions gathered so far, at rest.
    mesh.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(mesh));
  }

  // Adds one primitive behind those already in the mesh and keeps every vertex list either empty
  // or as long as the positions.
  void Append(Mesh& mesh, const gltf::Primitive& primitive) const {
    // Taken before the positions grow: it is both the length to fill up to and the offset of this
    // primitive's indices.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    // Positions are required: without them at() throws, and Load reports the model as broken.
    const std::size_t count = file_.accessors.at(primitive.attributes.at("POSITION")).count;
    // A list that only some of the primitives have is filled up for the others.
    const auto append = [&]<class T>(std::vector<T>& list, const char* attribute, T filler, auto convert) {
      if (const auto found = primitive.attributes.find(attribute); found != primitive.attributes.end()) {
        // Makes up for earlier primitives without this attribute. If the first has 4 vertices and
        // no texture coordinates, and the second 3 with them, the list gets 4 fillers and then the
        // 3.
        list.resize(base, filler);
        for (const Vec4& value : Vectors(found->second)) {
          list.emplace_back(convert(value));
        }
      }
      // A list in use is brought to the full length, also when this primitive lacks the attribute
      // or has too few or too many values. One that no primitive has used stays empty.
      list.resize(list.empty() ? 0 : base + count, filler);
    };
    append(mesh.positions, "POSITION", Vec3(0), std::identity());
    append(mesh.normals, "NORMAL", Vec3(0, 1, 0), std::identity());
    append(mesh.uvs, "TEXCOORD_0", Vec2(0), std::identity());
    // Conversion to bytes cuts off the fraction, so the added half rounds to the nearest. Clamping
    // first keeps the result within 0 to 255. White as filler leaves the material's colour
    // unchanged.
    append(mesh.colors, "COLOR_0", glm::u8vec4(255),
           [](Vec4 color) { return glm::clamp(ToSrgb(color), 0.0F, 1.0F) * 255.0F + 0.5F; });
    append(mesh.joints, "JOINTS_0", glm::u8vec4(0), std::identity());
    // Together with joint 0, this filler ties a vertex wholly to the first bone.
    append(mesh.weights, "WEIGHTS_0", Vec4(1, 0, 0, 0), std::identity());

    std::vector<float> indices(count);
    if (primitive.indices >= 0) {
      indices = Numbers(primitive.indices);
    } else {
      // Without an index list the vertices are used in their order: 0, 1, 2 and so on.
      std::iota(indices.begin(), indices.end(), 0.0F);
    }
    // Must come before the indices are added, since their number so far is where this run starts.
    mesh.submeshes.push_back(
        {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    for (const float index : indices) {
      // The file counts from 0 in each primitive. With 4 vertices already there, index 2 becomes
      // 6.
      mesh.indices.push_back(base + static_cast<std::uint32_t>(index));
    }
  }

  const gltf::Model& file_;
  std::vector<PictureRef> pictures_;
  std::vector<MaterialRef> materials_;
  std::map<std::pair<int, int>, MeshRef> meshes_;  // by mesh and skin
};

}  // namespace

// Parses the file with tinygltf, then converts nodes and clips through a Reader. Whatever goes
// wrong with the parsing or with a reference leaves as an AssetError that names the file.
Model Model::Load(const std::filesystem::path& file) {
  const auto broken = [&](std::string_view reason) {
    return AssetError(fmt::format("The model {} cannot be read: {}", file.string(), reason));
  };
  gltf::TinyGLTF loader;
  // Must be set before loading, or the loader would use its own way of handling pictures.
  loader.SetImageLoader(KeepEncoded, nullptr);
  gltf::Model parsed;
  std::string error;
  std::string warning;
  if (!loader.LoadBinaryFromFile(&parsed, &error, &warning, file.string())) {
    throw broken(error);
  }

  Model model;
  // Only the last part of the path, for the messages of RequireNode and Clip.
  model.name_ = file.filename().string();
  try {
    Reader reader(parsed);
    for (const gltf::Node& node : parsed.nodes) {
      // Keeps the file's order, because roots, children and bones are indices into this list.
      model.nodes_.push_back(reader.ReadNode(node));
    }
    for (const gltf::Animation& animation : parsed.animations) {
      model.clips_.push_back(reader.ReadClip(animation));
    }
    // The default scene is -1 when the file names none, and the first is used then. A file without
    // scenes fails here.
    model.roots_ = parsed.scenes.at(std::max(parsed.defaultScene, 0)).nodes;
  } catch (const std::out_of_range& fault) {
    throw broken(fault.what());
  }
  return model;
}

}  // namespace engine
