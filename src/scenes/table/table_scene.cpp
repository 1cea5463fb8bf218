#include "scenes/table/table_scene.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/camera.h"
#include "game/frontend/settings/dynamic_resolution_manager.h"
#include "game/table/char_controller.h"
#include "game/table/effects/random_sfx.h"
#include "scenes/table/seat.h"
#include "scenes/table/table.h"

namespace quibbet::scenes {
namespace {

constexpr float kSecondsToLobby = 10;
// Metres that the winner's camera comes in from its mark, so that the neighbours, slumped over the table,
// stay out of the picture.
constexpr float kWinnerStepIn = 0.35f;

std::string CardPlayerName(int skin) {
  return fmt::format("CardPlayer{}", skin);
}

std::string DicePlayerName(int skin) {
  return fmt::format("DicePlayer{}", skin);
}

Object& AddViewpoint(const Table& table, Object& parent, std::string_view mark, int priority) {
  Camera& camera = table.tavern.AddCamera(mark);
  camera.priority = priority;
  const Pose pose = camera.object().worldPose();
  camera.object().SetParent(&parent);
  camera.object().SetWorldPose(pose);
  return Hidden(camera.object());
}

bool HeadIsShown(const PlayerStats& seat) {
  const auto* character = seat.object().Get<CharController>();
  return character == nullptr || std::ranges::all_of(character->HeadMeshes, [](const Handle<Object>& mesh) {
           return !mesh || mesh->activeInHierarchy();
         });
}

// The human's own head is hidden from the seat's view, and comes back only a while after a camera from
// outside has taken over: the winner's, or the spectator's after a death. Such a camera opens on a picture
// that leaves the neck out, and moves to its mark once the head is back; one that finds the head there shows
// its mark at once. Cameras that share an opening share its clock, so that one chosen after the move shows
// its mark too.
struct Opening {
  struct Clock {
    bool headWasAway = false;
    double headBackAt = -1;
  };
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();

  // How far the camera has come from its opening to its mark, from 0 to 1.
  float Progress(const PlayerStats* seat, Engine& engine, float seconds) const {
    const double now = engine.clock().now();
    if (seat != nullptr && !HeadIsShown(*seat)) {
      *clock = {.headWasAway = true};
      return 0;
    }
    if (!clock->headWasAway) {
      return 1;
    }
    if (clock->headBackAt < 0) {
      clock->headBackAt = now;
    }
    return scenes::Progress(static_cast<float>(now - clock->headBackAt), 0, seconds);
  }
};

// How much more a camera shows up and down than its field of view says: a window narrower than the pictures
// were framed for keeps their width, and shows more above and below.
float Stretch(const Camera& camera) {
  return 1 / (camera.ProjectionMatrix()[1][1] * std::tan(glm::radians(camera.fieldOfView) / 2));
}

// From across the table it opens close on the middle of the table, where the match was played out, and as the
// head comes back tilts up to the winner's face while still close, and only then widens to the cheer: the
// winner's body stays above that first picture, and the neighbours, slumped over the table at either side,
// stay out of it all the way up.
void OpenOnTheTable(Object& view, Manager& manager, int seat) {
  constexpr float kCloseAngle = 24;  // the field of view, in degrees, at the opening
  constexpr float kRiseSeconds = 1.0f;
  constexpr float kFramedAspect = 16.0f / 9;
  const Quat mark = view.localRotation();
  const float markAngle = view.Get<Camera>()->fieldOfView;
  PoseWhenDrawn(view, [&manager, seat, mark, markAngle, opening = Opening()](Object& self) {
    Camera& camera = *self.Get<Camera>();
    const std::span<PlayerStats* const> seats = manager.Players();
    const auto winner =
        std::ranges::find(seats, seat, [](const PlayerStats* stats) { return stats->Slot.value(); });
    const float risen =
        opening.Progress(winner != seats.end() ? *winner : nullptr, self.engine(), kRiseSeconds);
    const Quat parent = self.parent() != nullptr ? self.parent()->worldRotation() : Quat(1, 0, 0, 0);
    const Quat down = glm::inverse(parent) * LookAlong(Vec3(0, kTableTop, 0) - self.worldPosition());
    self.SetLocalRotation(glm::slerp(down, mark, scenes::Progress(risen, 0, 0.65f)));
    // As close in a narrow window as in one of the shape it was framed for, and no wider in a wider one.
    const Mat4 projection = camera.ProjectionMatrix();
    const float wider = std::max(1.0f, projection[1][1] / projection[0][0] / kFramedAspect);
    const float closeAngle =
        glm::degrees(2 * std::atan(std::tan(glm::radians(kCloseAngle) / 2) / Stretch(camera) / wider));
    camera.fieldOfView = std::lerp(closeAngle, markAngle, scenes::Progress(risen, 0.45f, 1));
  });
}

// Opens close on a part of the table away from the own seat, which leaves it out of the picture, and comes
// back out to the whole table once the own head is back. Behind the own seat that is the face across from it;
// facing the own seat, it is the near side of the table, with the hands and the revolvers or cups there.
void OpenAwayFromTheOwnSeat(Camera& camera, Manager& manager, const Opening& opening) {
  constexpr float kCloseAngle = 22;  // the field of view, in degrees, at the opening
  constexpr float kAcross = 1;       // metres from the table's centre to the face across
  constexpr float kFaceHeight = 1.38f;
  constexpr float kNearSide = 0.7f;  // metres from the table's centre towards the camera
  constexpr float kPullBackSeconds = 1.6f;
  const Pose mark = camera.object().worldPose();
  const float markAngle = camera.fieldOfView;
  const auto flat = [](Vec3 v) {
    v.y = 0;
    return glm::length(v) > 1e-3f ? glm::normalize(v) : Vec3(0, 0, 1);
  };
  PoseWhenDrawn(camera.object(), [&manager, &camera, mark, markAngle, opening, flat](Object& self) {
    const PlayerStats* own = manager.GetLocalPlayer();
    const float back = opening.Progress(own, self.engine(), kPullBackSeconds);
    if (own == nullptr || back >= 1) {
      self.SetWorldPose(mark);
      camera.fieldOfView = markAngle;
      return;
    }
    const Vec3 ownSide = flat(own->object().worldPosition());
    const Vec3 cameraSide = flat(mark.position);
    const Vec3 close = glm::dot(ownSide, cameraSide) > 0 ? Vec3(0, kFaceHeight, 0) - ownSide * kAcross
                                                         : Vec3(0, kTableTop, 0) + cameraSide * kNearSide;
    self.SetWorldPose({mark.position, glm::slerp(LookAlong(close - mark.position), mark.rotation, back)});
    // As close in a narrow window as in a wide one.
    const float closeAngle =
        glm::degrees(2 * std::atan(std::tan(glm::radians(kCloseAngle) / 2) / Stretch(camera)));
    camera.fieldOfView = std::lerp(closeAngle, markAngle, back);
  });
}

void AddSeats(const Table& table) {
  Manager& manager = table.manager;
  manager.SpectatorCameraParrent = Hidden(table.world.Create("SpectatorCameras"));
  const Opening spectatorsOpening;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    auto& slot = table.tavern.Mark(fmt::format("Seat{}", seat)).Add<Slot>();
    slot.SlotID = seat;
    Object& winner = AddViewpoint(table, slot.object(), fmt::format("Winner{}", seat), kWinnerPriority);
    Pose pose = winner.worldPose();
    pose.position += pose.rotation * Vec3(0, 0, -kWinnerStepIn);
    winner.SetWorldPose(pose);
    OpenOnTheTable(winner, manager, seat);
    slot.Cameraa = winner;
    manager.Slots.emplace_back(slot);
    Object& spectator = AddViewpoint(table, *manager.SpectatorCameraParrent, fmt::format("Spectator{}", seat),
                                     kSpectatorPriority);
    spectator.SetActive(seat == 0);
    OpenAwayFromTheOwnSeat(*spectator.Get<Camera>(), manager, spectatorsOpening);
  }

  manager.WaitingPlayerCam = table.tavern.AddCamera("WaitingCamera").object();
  // Bridges the frame between the waiting camera's going and the seat's coming.
  table.tavern.AddCamera("WaitingCamera").priority = -1;

  const NetworkManager& network = *NetworkManager::Instance();
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    manager.RoulettePlayerPrefabs.push_back(network.RequireTemplate(CardPlayerName(skin)));
    manager.DicePlayerPrefabs.push_back(network.RequireTemplate(DicePlayerName(skin)));
  }
}

void AddSounds(const Table& table) {
  Manager& manager = table.manager;
  manager.audioSource = AddSound(manager.object(), {});
  manager.Music = manager.MusicSfx = AddSound(table.world.Create("Music"), "music/match", AudioGroup::Music);
  manager.Music->loop = true;
  manager.WinnerMusic =
      AddSound(Hidden(table.world.Create("WinnerMusic")), "music/winner", AudioGroup::Music);
  manager.WinnerMusic->playOnEnable = true;

  Object& cues = table.world.Create("Cues");
  manager.EnterSfx = AddSound(cues, "sfx/enter");
  manager.RouletDeadSfx = AddSound(cues, "sfx/death");
  manager.LastRevolverSfx = AddSound(cues, "sfx/last_bullet");

  Object& harbour = table.world.Create("Harbour");
  AddSound(harbour, {});
  auto& noises = harbour.Add<RandomSfx>();
  for (int number = 1; number <= 5; ++number) {
    noises.Clips.push_back(Sound(fmt::format("ambience/event_{}", number)));
  }
}

Object& AddPlayCanvas(World& world, std::string name, int sortOrder) {
  Object& canvas = AddCanvas(world, std::move(name), sortOrder);
  canvas.Get<Canvas>()->navigable = false;  // the keys play the game
  return canvas;
}

}  // namespace

std::string RoulettePlayerName(int skin) {
  return fmt::format("RoulettePlayer{}", skin);
}

void RegisterTablePlayers(NetworkManager& network) {
  for (int skin = 0; skin < kPuppetSkins; ++skin) {
    network.RegisterTemplate(CardPlayerName(skin), [skin](Object& root) { BuildCardPlayer(root, skin); });
    network.RegisterTemplate(DicePlayerName(skin), [skin](Object& root) { BuildDicePlayer(root, skin); });
    network.RegisterTemplate(RoulettePlayerName(skin),
                             [skin](Object& root) { BuildRoulettePlayer(root, skin); });
  }
}

void BuildTableScene(World& world) {
  const Table table{world, BuildTavern(world), world.Create("Manager").Add<Manager>(),
                    AddPlayCanvas(world, "Hud", 0), AddPlayCanvas(world, "Overlay", 10)};
  table.manager.CountDownLobby = kSecondsToLobby;
  table.manager.green = Color::Hex(0x6FE07A, 0.16f);
  table.manager.yellow = palette::kGold.WithAlpha(0.14f);
  table.tavern.room.Add<DynamicResolutionManager>();

  AddSeats(table);
  AddSounds(table);
  BuildScreens(table);
  BuildCardTable(table);
  BuildDiceTable(table);
  BuildRouletteTable(table);
}

}  // namespace quibbet::scenes
