/*
 * Builds the GLSL of one surface shader in variants, by putting four switches in front of shared
 * text. Both stages get the same lighting function, and the switches decide which of them calls
 * it: the vertex stage when REFINED is 0, and the fragment stage, together with the shadow lookup,
 * when it is 1. The constructor compiles a variant and ties its shadow map to a texture unit.
 */
#include "platform/render/shaders.h"

#include <string>

#include <fmt/format.h>

// Without a graphics card every instruction of a fragment shader is paid for a million times a frame. So
// light is worked out at the vertices, and a pixel is one texture read, one multiplication and one addition.
namespace platform {
namespace {

// Shared by both stages. Lights are linear; what comes out is for sRGB colours.
constexpr std::string_view kLight = R"(
precision highp float;
uniform vec3 eye;
uniform vec4 key;  // its place, and one over its range squared
uniform vec3 keyColor;
uniform vec3 ambient;
uniform vec3 rim;
uniform vec3 emissive;
uniform vec3 finish;  // gloss; 1 when both sides show; 0 when the surface only adds light

void Light(vec3 position, vec3 normal, float unshadowed, out vec3 diffuse, out vec3 sheen) {
  vec3 toEye = normalize(eye - position);
  vec3 toKey = key.xyz - position;
  vec3 lamp = keyColor / (1.0 + dot(toKey, toKey) * key.w);
  toKey = normalize(toKey);
  normal = normalize(normal);
  normal *= finish.y > 0.0 && dot(normal, toEye) < 0.0 ? -1.0 : 1.0;
  float facing = clamp(dot(normal, toEye), 0.0, 1.0);

  // The key light wraps round the form; what the table throws back fills in whatever faces the viewer.
  float wrap = clamp(dot(normal, toKey) * 0.7 + 0.3, 0.0, 1.0);
  float direct = wrap * sqrt(wrap) * unshadowed;
  float edge = (1.0 - facing) * (1.0 - facing);
  vec3 cool = rim * edge * (1.0 - direct) * (0.65 + 0.35 * normal.y);
  diffuse = sqrt(ambient + lamp * (1.25 * direct + 0.26 * facing * facing) + 2.0 * cool);

  float glint = pow(max(dot(normal, normalize(toKey + toEye)), 1e-4), 24.0);
  sheen = lamp * (0.6 * glint * finish.x * unshadowed) + 0.55 * edge * cool + emissive;
}
)";

// The colour leaves here multiplied by its alpha, and finish.z scales the alpha alone. A colour
// (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5) when finish.z is 1, and (0.5, 0.25, 0, 0)
// when it is 0. The shadow lookup of a lit surface starts 0.008 out along the normal, to keep the
// surface from shadowing itself.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform mat4 transform;
uniform vec4 color;
out vec2 vUv;
out vec4 vColor;
#if REFINED
out vec4 vShadow;
#endif
#if LIT && REFINED
out vec3 vPosition;
out vec3 vNormal;
#elif LIT
out vec3 vSheen;
#endif

void main() {
  vec4 world = transform * vec4(position, 1.0);
  vec3 worldNormal = mat3(transform) * normal;
  gl_Position = viewProjection * world;
  vUv = uv;
  vColor = color * paint;
  vColor = vec4(vColor.rgb, finish.z) * vColor.a;
#if LIT && REFINED
  vPosition = world.xyz;
  vNormal = worldNormal;
  vShadow = shadowMatrix * vec4(world.xyz + normalize(worldNormal) * 0.008, 1.0);
#elif REFINED
  vShadow = shadowMatrix * world;
#elif LIT
  vec3 diffuse;
  Light(world.xyz, worldNormal, 1.0, diffuse, vSheen);
  vColor.rgb *= diffuse;
#endif
}
)";

// Unshadowed averages three depth comparisons and fades to 1 towards the map's rim, so that places
// beyond the map count as lit: at 0.46 from its middle, full shadow reads 0.5. Sheen is added
// after the tint, which therefore leaves it alone, and is scaled by the texel's alpha, so that
// clear texels stay clear.
constexpr std::string_view kFragment = R"(
uniform mediump sampler2D picture;
uniform vec4 tint;
in vec2 vUv;
in vec4 vColor;
#if LIT && REFINED
in vec3 vPosition;
in vec3 vNormal;
#elif LIT
in vec3 vSheen;
#endif
out vec4 pixel;

#if REFINED
uniform highp sampler2DShadow shadows;
in vec4 vShadow;

float Unshadowed() {
  const float kSoftness = 0.0012;
  vec3 at = vShadow.xyz / vShadow.w;
  float light = texture(shadows, at + vec3(kSoftness, 0.3 * kSoftness, 0.0)) +
                texture(shadows, at + vec3(-0.7 * kSoftness, 0.7 * kSoftness, 0.0)) +
                texture(shadows, at + vec3(-0.3 * kSoftness, -kSoftness, 0.0));
  float outside = vShadow.w <= 0.0 ? 1.0 : smoothstep(0.42, 0.5, distance(at.xy, vec2(0.5)));
  return mix(light / 3.0, 1.0, outside);
}
#endif

void main() {
  vec4 texel = texture(picture, vUv);
#if CUTOUT
  if (texel.a * vColor.a < 0.5) discard;
#endif
  pixel = texel * vColor;
#if LIT && REFINED
  vec3 diffuse, vSheen;
  Light(vPosition, vNormal, 0.25 + 0.75 * Unshadowed(), diffuse, vSheen);
  pixel.rgb *= diffuse;
#elif REFINED
  pixel.rgb *= 1.0 - 0.45 * finish.z * (1.0 - Unshadowed());
#endif
#if TINTED
  pixel.rgb = mix(pixel.rgb, tint.rgb * dot(pixel.rgb, vec3(0.45, 0.65, 0.2)), tint.a);
#endif
#if LIT
  pixel.rgb += vSheen * texel.a;
#endif
}
)";

// The switches have to come first, since the stage text tests them with #if; {:d} writes each bool
// as 1 or 0. The GLSL goes in as arguments, so fmt does not read its braces.
std::string Source(ShaderFeatures features, std::string_view stage) {
  return fmt::format("#define LIT {:d}\n#define TINTED {:d}\n#define CUTOUT {:d}\n#define REFINED {:d}\n{}{}",
                     features.lit, features.tinted, features.cutout, features.refined, kLight, stage);
}

}  // namespace

// The header declares program before the uniform places, so it is built by the time their
// initialisers look them up in it.
SurfaceShader::SurfaceShader(ShaderFeatures features)
    : program(Source(features, kVertex), Source(features, kFragment)) {
  // glUniform1i writes to the program in use.
  program.Use();
  // The setting stays with the program, so once is enough. The picture sampler keeps GL's default
  // unit 0; the two differ in type and may not share a unit in a draw.
  glUniform1i(program.Uniform("shadows"), kShadowUnit);
}

}  // namespace platform
