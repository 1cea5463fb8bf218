#include "scenes/table/table_scene.h"

#include "engine/render/camera.h"
#include "game/frontend/settings/dynamic_resolution_manager.h"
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

void AddSeats(const Table& table) {
  Manager& manager = table.manager;
  manager.SpectatorCameraParrent = Hidden(table.world.Create("SpectatorCameras"));
  for (int seat = 0; seat < kSeatCount; ++seat) {
    auto& slot = table.tavern.Mark(fmt::format("Seat{}", seat)).Add<Slot>();
    slot.SlotID = seat;
    Object& winner = AddViewpoint(table, slot.object(), fmt::format("Winner{}", seat), kWinnerPriority);
    Pose pose = winner.worldPose();
    pose.position += pose.rotation * Vec3(0, 0, -kWinnerStepIn);
    winner.SetWorldPose(pose);
    slot.Cameraa = winner;
    manager.Slots.emplace_back(slot);
    AddViewpoint(table, *manager.SpectatorCameraParrent, fmt::format("Spectator{}", seat), kSpectatorPriority)
        .SetActive(seat == 0);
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
