#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

enum class Blend {
  Opaque,
  Cutout,  // opaque, with holes where alpha is below a half
  Alpha,
  Additive,
};

/// How a surface looks. Renderers share one through a MaterialRef; whoever made it may keep a mutable
/// pointer, and a change then shows on all of them.
struct Material {
  std::string name{};
  Color color{};  // multiplies the texture and the vertex colours
  PictureRef texture{};
  bool unlit = false;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  float roughness = 1;  // below 0.5 the surface has a highlight
  Color emissive{0, 0, 0};
  /// The surface keeps its light and shade but moves towards this hue, as far as its alpha says.
  Color tint{1, 1, 1, 0};
  /// Smears the texture until nothing on it can be read.
  bool blurred = false;
  /// The renderer reads three: "_Opacity" (default 1) multiplies alpha unless the surface is opaque, and
  /// "_EffectActive" times "_Timer" adds to the strength of the tint.
  std::map<std::string, float, std::less<>> floats{};

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace engine
