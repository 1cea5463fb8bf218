/*
 * Fills a world with the tavern model, a light and a looping room sound, and returns references to
 * the room and the light; cameras and the lobby's view are then placed from marks inside that
 * room.
 */
#include "scenes/tavern.h"

#include "engine/render/model.h"
#include "scenes/kit/theme.h"

namespace quibbet::scenes {
namespace {

constexpr float kViewpointAngle = 45;

AudioSource& AddLoop(Object& object, std::string_view sound, AudioGroup group) {
  auto& source = object.Add<AudioSource>();
  source.clip = Sound(sound);
  source.group = group;
  source.loop = source.playOnEnable = true;
  return source;
}

}  // namespace

Camera& Tavern::AddCamera(std::string_view mark) const {
  // Each call makes another child with its own camera, so asking twice for one mark gives two
  // cameras, which may differ in priority.
  auto& camera = Mark(mark).CreateChild("Camera").Add<Camera>();
  camera.fieldOfView = kViewpointAngle;
  return camera;
}

void Tavern::FaceTheBar() const {
  AddCamera("LobbyCamera");
  const Vec3 middle = (Mark("Lobby1").worldPosition() + Mark("Lobby2").worldPosition()) / 2.0f;
  lighting.keyPosition = middle + Vec3(-1.8f, 2.2f, 0.3f);
}

Tavern BuildTavern(World& world) {
  Object& room = world.Create("Tavern");
  room.engine().assets().Load<Model>("models/tavern.glb")->Instantiate(room);
  AddLoop(room, "ambience/room", AudioGroup::Effects);
  return {room, room.Add<Lighting>()};
}

AudioSource& AddMusic(World& world, std::string_view name) {
  return AddLoop(world.Create("Music"), fmt::format("music/{}", name), AudioGroup::Music);
}

}  // namespace quibbet::scenes
