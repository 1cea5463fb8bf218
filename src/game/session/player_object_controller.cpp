/*
 * A participant's life runs from the owner's side to the server and back. On starting, the owner
 * sends a name; the server stores it and claims a free seat, whose object name in SlotName is from
 * then on the only link between the two. In the lobby the server copies name and readiness into
 * the seat each frame, while clients just place the model there. In the table scene the owner
 * reports itself loaded, and that flag later tells the server that a match has ended.
 */
#include "game/session/player_object_controller.h"

#include "engine/core/text.h"
#include "game/frontend/names/nick_name_manager.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"

namespace quibbet {
namespace {

constexpr Color kOwnNameColor = Color::Hex(0xFBE301);
/// Far more than any name panel allows; it only bounds what a peer can make everyone draw.
constexpr int kLongestName = 64;

// An offline bot leafs through the skins, as a player would.
constexpr int kMostSkinChanges = 5;
constexpr float kShortestLook = 0.05f;
constexpr float kLongestLook = 3;

}  // namespace

PlayerObjectController* PlayerObjectController::Local() {
  const Object* local = Engine::Current().world().Find(kLocalPlayerName);
  return local != nullptr ? local->Get<PlayerObjectController>() : nullptr;
}

bool PlayerObjectController::IsOfflineBot() const {
  // The host's number tells its human from the bots, because offline they all share one connection
  // and one owner.
  return CustomNetworkManager::isOfflineMode() && PlayerIdNumber != kHostNumber;
}

void PlayerObjectController::OnStartClient() {
  CustomNetworkManager::Instance()->GamePlayers.emplace_back(this);
  if (isOwner()) {
    Introduce();
  }
  if (isOwner() && isServer()) {
    Ready = true;
  }
}

void PlayerObjectController::Introduce() {
  if (IsOfflineBot()) {
    // Number 2 becomes "AI-1". Bots need a name other than kLocalPlayerName, because Local finds
    // the human by that name.
    object().SetName(fmt::format("AI-{}", PlayerIdNumber - 1));
    NickNameManager* nicknames = NickNameManager::Instance();
    CmdSetPlayerName(nicknames != nullptr ? nicknames->GetNickBySystem() : object().name());
    PlayerSkin = 0;
    Start(TryOnSkins());
  } else {
    object().SetName(std::string(kLocalPlayerName));
    CmdSetPlayerName(engine().preferences().GetString(kPlayerNameKey, engine().config().deviceName));
  }
  // The lobby is told only after the renaming, since its lookup goes by object name.
  if (LobbyController* lobby = LobbyController::Instance()) {
    lobby->FindLocalPlayer();
  }
}

Routine PlayerObjectController::TryOnSkins() {
  co_await NextFrame{};
  for (int changes = random().Range(0, kMostSkinChanges + 1); changes > 0; --changes) {
    co_await Seconds{random().Range(kShortestLook, kLongestLook)};
    // The seat is looked up again after each wait, because the lobby may have been left meanwhile.
    if (LobbySlot* seat = FindSeat()) {
      seat->ChangeAISkin();
    }
  }
}

void PlayerObjectController::OnStopClient() {
  // Outside the lobby no seat is found, and then only the list entry is removed.
  if (LobbySlot* seat = FindSeat(); seat != nullptr && isServer()) {
    seat->PlayerName = "";
    seat->Dolu = false;
    seat->Ready = false;
  }
  std::erase(CustomNetworkManager::Instance()->GamePlayers, Handle(this));
}

void PlayerObjectController::OnUpdate() {
  // The exchange runs only once Kicked is true, so the client is stopped a single time although
  // the flag stays set.
  if (isOwner() && Kicked && !std::exchange(kickeddd, true)) {
    network().StopClient();
  }
  if (isOwner() && isServer()) {
    Ready = true;
  }
  const std::string& scene = engine().scenes().active();
  const bool inLobby = scene == LobbyScene;
  if (Object* look = object().Child(0)) {
    look->SetActive(inLobby);
  }
  if (inLobby) {
    UpdateInLobby();
  }
  if (isOwner() && !Loaded && scene == SceneName) {
    ReportTableLoaded();
  }
}

void PlayerObjectController::UpdateInLobby() {
  LobbySlot* seat = FindSeat();
  if (seat == nullptr) {
    return;
  }
  if (isServer()) {
    // The lobby scene has been loaded anew, so its seats are empty. SlotName has survived the
    // match, and the player claims the same seat again.
    if (std::exchange(Loaded, false)) {  // back from a match
      TakeSeat(*seat);
      Ready = false;
    }
    // Also into a seat that has been cleared: when an online host leaves the lobby, its client side stops and
    // clears every seat, while the server keeps the remaining players, who must still be shown.
    seat->PlayerName = PlayerName;
    seat->Ready = Ready;
  } else {
    object().SetWorldPose(seat->object().worldPose());
  }
  if (isOwner()) {
    if (!IsOfflineBot()) {
      seat->NameText->style.color = kOwnNameColor;
    }
    seat->SelectChar->SetActive(true);
  }
  // Exactly one model shows for a valid skin, and none for a skin out of range.
  for (int skin = 0; skin < std::ssize(Skins); ++skin) {
    Skins[skin]->SetActive(skin == PlayerSkin);
  }
}

void PlayerObjectController::ReportTableLoaded() {
  Ready = false;
  const Object* table = engine().world().Find("Manager");
  const NetworkBehaviour* manager = table != nullptr ? table->Get<NetworkBehaviour>() : nullptr;
  // The report waits until the table's manager exists and runs on the client side.
  if (manager != nullptr && manager->isClient()) {
    SetLoadedCMD();
  }
}

// A remote owner reports in every frame, so some reports arrive after the match.
void PlayerObjectController::OnSetLoaded() {
  // A late report accepted in the lobby would look like another return from a match and clear the
  // player's ready flag.
  if (engine().scenes().active() == SceneName) {
    Loaded = true;
  }
}

LobbySlot* PlayerObjectController::FindSeat() const {
  const Object* seat = engine().world().Find(SlotName.value());
  return seat != nullptr ? seat->Get<LobbySlot>() : nullptr;
}

void PlayerObjectController::TakeSeat(LobbySlot& seat) {
  seat.Dolu = true;
  seat.PlayerName = PlayerName;
  SlotName = seat.object().name();
  object().SetWorldPose(seat.object().worldPose());
}

void PlayerObjectController::OnSetPlayerName(const std::string& name) {
  PlayerName = EncodeUtf8(DecodeUtf8(FirstCharacters(name, kLongestName)));
  // The seat is claimed with the first name only. A later name leaves SlotName alone, and
  // UpdateInLobby passes it on to the seat.
  if (SlotName->empty()) {
    CmdSetPlayer();
  }
}

void PlayerObjectController::CmdSetPlayer() {
  if (isOwner()) {
    Ready = true;
  }
  if (const LobbyController* lobby = LobbyController::Instance()) {
    const auto free = std::ranges::find_if(lobby->SpawnSlots, [](const auto& seat) { return !seat->Dolu; });
    if (free != lobby->SpawnSlots.end()) {
      TakeSeat(**free);
      return;
    }
  }
  LogWarning("There is no free seat for \"{}\".", PlayerName.value());
  if (IsOfflineBot()) {
    object().Destroy();  // its connection is the human's too
  } else {
    network().Disconnect(owner());
  }
}

void PlayerObjectController::SetReady(bool type) {
  if (isOwner()) {
    // The owner's copy changes at once, so its buttons respond before the server has handled the
    // call.
    Ready = type;
  }
  SetReadyCMD(type);
}

void PlayerObjectController::CycleSkin() {
  // With six skins, 5 goes back to 0. The size is signed, so an empty list compares with -1 and
  // gives 0.
  PlayerSkin = PlayerSkin < std::ssize(Skins) - 1 ? PlayerSkin + 1 : 0;
}

void PlayerObjectController::CanStartGame(const std::string& scene) {
  if (isServer()) {
    CmdStartGame(scene);
  }
}

void PlayerObjectController::OnStartGame(const std::string& scene) {
  // Any client could send this call, and the test in CanStartGame runs only on the caller's side,
  // so the server checks the sender itself.
  if (sentByHost()) {
    CustomNetworkManager::Instance()->StartGame(scene);
  } else {
    LogWarning("Client {} asked to start a match, which only the host may.", sender().id);
  }
}

void PlayerObjectController::OpenEditMode() {
  if (CharDesign) {
    CharDesign->SetActive(true);
  }
}

void PlayerObjectController::CloseEditMode() {
  if (CharDesign) {
    CharDesign->SetActive(false);
  }
  if (const LobbyController* lobby = LobbyController::Instance()) {
    lobby->UIMenu->SetActive(true);
  }
}

}  // namespace quibbet
