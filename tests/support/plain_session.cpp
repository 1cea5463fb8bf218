#include "support/plain_session.h"

#include "game/edition/example_pelta.h"
#include "game/frontend/widgets/ui_slide.h"
#include "game/session/character_names.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "scenes/session_root.h"

namespace support {
namespace {

using namespace quibbet;

constexpr int kSeats = 4;

class BareTable : public NetworkBehaviour {};

void BuildPlayer(Object& root) {
  auto& player = root.Add<PlayerObjectController>();
  player.SceneName = kTableScene;
  Object& look = root.CreateChild("Look");
  for (const Translated& name : kCharacterNames) {
    player.Skins.emplace_back(look.CreateChild(std::string(name.english)));
  }
}

LobbySlot& BuildSeat(World& world, int number) {
  Object& root = world.Create(fmt::format("Seat {}", number));
  root.SetLocalPosition({number, 0, 0});
  auto& seat = root.Add<LobbySlot>();
  seat.CharNameText = root.Add<Text>();
  seat.NameText = root.Add<Text>();
  seat.SelectChar = root.CreateChild("SelectChar");
  seat.SelectChar->SetActive(false);
  seat.ReadyIcon = root.CreateChild("ReadyIcon");
  seat.KickB = root.CreateChild("KickB").Add<Button>();
  return seat;
}

void BuildLobby(World& world) {
  Object& root = world.Create("LobbyController");
  auto& lobby = root.Add<LobbyController>();
  for (int number = 1; number <= kSeats; ++number) {
    lobby.SpawnSlots.emplace_back(BuildSeat(world, number));
  }
  lobby.localPlayerLobbySlot = lobby.SpawnSlots.front();
  lobby.localPlayerUISlide = root.Add<UISlide>();
  lobby.localPlayerUISlide->animator = root.Add<Animator>();

  for (Handle<Object>* field : {&lobby.UIMenu,
                                &lobby.Loading,
                                &lobby.StartButtonParrent,
                                &lobby.StartButtonActive,
                                &lobby.StartButtonPassive,
                                &lobby.ReadyButtonParrent,
                                &lobby.ReadyButton,
                                &lobby.NotReadyButton,
                                &lobby.ADImage,
                                &lobby.ADImageChangeSkin,
                                &lobby.ChangeRuleSetDeck,
                                &lobby.BasicSetDeck,
                                &lobby.DevilSetDeck,
                                &lobby.ChangeRuleSetDice,
                                &lobby.BasicSetDice,
                                &lobby.SpotonSetDice,
                                &lobby.BasicSetDeckClient,
                                &lobby.DevilSetDeckClient,
                                &lobby.BasicSetDiceClient,
                                &lobby.SpotonSetDiceClient,
                                &lobby.DeckHelp,
                                &lobby.DeckDevil,
                                &lobby.DiceHelp,
                                &lobby.DiceTraditional}) {
    *field = root.CreateChild("Part");
    (*field)->Add<Image>();
  }
  lobby.Loading->Add<CanvasGroup>().alpha = 0;
  lobby.TipText = root.Add<Text>();
  lobby.LoobyIdText = root.Add<Text>();
  for (Handle<Button>* button : {&lobby.DeckButton, &lobby.DiceButton}) {
    *button = root.Add<Button>();
    (*button)->target = root.Add<Image>();
  }
  lobby.Deck = root.Add<AudioSource>();
  lobby.Dice = root.Add<AudioSource>();
}

}  // namespace

void SetUpPlainSession(Engine& engine) {
  Scenes& scenes = engine.scenes();
  scenes.Register(std::string(kMenuScene), [](World&) {});
  scenes.Register(std::string(kLobbyScene), BuildLobby);
  scenes.Register(std::string(kTableScene), [](World& world) { world.Create("Manager").Add<BareTable>(); });
  scenes.LoadNow(kMenuScene);

  engine.world().Instantiate("ExamplePelta", [](Object& root) { root.Add<ExamplePelta>(); });
  NetworkManager& network = scenes::CreateSessionRoot(engine.world());
  CustomNetworkManager::Instance()->GamePlayerPrefab =
      network.RegisterTemplate("Plain player", BuildPlayer, Lifetime::Session);
}

}  // namespace support
