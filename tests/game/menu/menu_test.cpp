/*
 * Plays the complete game through its menus and lobby with simulated mouse, keys and host calls,
 * on a temporary data folder. Launch builds the game, OpenMenu also supplies a player name, and
 * Await runs it until a named scene is active. Click, Press and Reach then act on controls by name
 * and let some time pass after each step. The last test stands apart from the fixture and runs a
 * host and a guest in a UDP session.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/edition/edition_settings.h"
#include "game/edition/example_pelta.h"
#include "game/frontend/menu/main_menu_panel.h"
#include "game/frontend/menu/menu_ui_manager.h"
#include "game/frontend/names/name_panel.h"
#include "game/session/character_names.h"
#include "game/session/custom_network_manager.h"
#include "game/session/lobby_controller.h"
#include "game/session/player_object_controller.h"
#include "game/session/rooms/room_panels.h"
#include "game/session/rooms/steam_lobby.h"
#include "scenes/credits.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"
#include "support/udp_session.h"

namespace quibbet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The whole game, from launch, as a player meets it.
class Menu : public testing::Test, protected HostActivity {
 protected:
  // Each test must have launched a game by now, since it is dereferenced here. A test that
  // launches several is checked for the last one alone, because Launch discards the earlier ones.
  ~Menu() override {
    EXPECT_THAT(game->errors, IsEmpty());
    EXPECT_THAT(game->warnings, IsEmpty());
  }

  void Launch(EngineConfig config = {}) {
    // The old game has to close before the new one opens the same folder; this is what makes a
    // second Launch a restart. The dataDir of the given config is overwritten.
    game.reset();
    config.dataDir = folder.path();
    scenes::SetUpGame(game.emplace(std::move(config)));
  }

  void OpenMenu(Language language = Language::English) {
    Launch({.language = language});
    // Stored before the menu scene opens, so that the menu finds a name and does not ask for one
    // first.
    game->preferences().SetString("PlayerName", "Ann");
    Await(kMenuScene);
  }

  void Await(std::string_view scene) {
    // A failed assertion leaves this helper but not the test that called it, and the same holds
    // for Click, Press and Reach. The half second after it gives the new scene time to settle.
    ASSERT_TRUE(game->StepUntil([&] { return game->scenes().active() == scene; })) << scene;
    game->StepSeconds(0.5);
  }

  void Click(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      ASSERT_TRUE(support::Click(*game, name));
      // Panels opened by one click need this time before a control on them can take the next.
      game->StepSeconds(0.3);
    }
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      support::PressKey(*game, key);
      game->StepFrames(3);
    }
  }

  /// Tabs to a control, and presses it.
  void Reach(std::string_view name) {
    const auto arrived = [&] {
      const Object* selected = game->Service<EventSystem>().selected();
      return selected != nullptr && selected->name() == name;
    };
    // The limit turns a control that Tab cannot reach into a failure instead of an endless loop. A
    // control that is already selected takes no Tab.
    for (int tabs = 0; tabs < 30 && !arrived(); ++tabs) {
      Press({Key::Tab});
    }
    ASSERT_TRUE(arrived()) << name;
    Press({Key::Enter});
  }

  // Compares whole texts, so a notice has to be given with its brackets.
  bool Shows(std::string_view text) { return std::ranges::count(support::ShownTexts(*game), text) > 0; }
  static MenuUIManager& Panels() { return *MenuUIManager::Instance(); }

  // Puts a row into the lobby list as if a room had been found, without any network. The row also
  // joins listOfLobbies, so that a refresh can remove it, and its fields must be filled before
  // SetLobbyData shows them. With four players the room is full.
  LobbyDataEntry& ListRoom(std::string name, std::string password, int players = 1) {
    LobbyListManager& list = *LobbyListManager::instance();
    Object& row = game->world().Instantiate("Row", list.lobbyDataPrefab);
    row.SetParent(list.lobbylistContent.Get());
    list.listOfLobbies.emplace_back(row);
    auto& entry = *row.Get<LobbyDataEntry>();
    entry.LobbyName = std::move(name);
    entry.password = std::move(password);
    entry.PlayerCount = players;
    entry.MaxPlayerCount = 4;
    entry.SetLobbyData();
    return entry;
  }

  // Keeps the first number of each call and drops the rest, which is enough to tell the items
  // apart. The span must not be empty.
  void Call(const std::string&, std::span<const int> arguments) override {
    items.push_back(arguments.front());
  }
  void View(const std::string&) override {}

  std::vector<int> items;
  support::TempDir folder;
  // Declared last and so destroyed first, while the folder it writes to and the list that Call
  // fills still exist.
  std::optional<support::TestEngine> game;
};

TEST_F(Menu, AFirstRunReachesTheTableByMouseAtEveryShapeOfScreen) {
  // Wide, nearly square and very wide: a control that slips off the screen or under another in one
  // of these shapes makes its click fail.
  for (const Resolution window : {Resolution{1280, 720}, {1024, 768}, {2400, 1080}}) {
    game.reset();
    // Removes the stored name of the previous round, so each shape starts as a first run. The game
    // is closed before its folder goes.
    std::filesystem::remove_all(folder.path());
    Launch();
    game->Service<Screen>().window = window;
    Await(kMenuScene);
    EXPECT_FALSE(support::Click(*game, "offlinePlayBtn")) << "the name comes first";
    Click({"randomBtn", "okBtn", "offlinePlayBtn"});
    Await(kLobbyScene);
    Click({"LeaveButton"});
    Await(kMenuScene);
    // The name given above is still known, so this time the button works without the name panel.
    Click({"offlinePlayBtn"});
    Await(kLobbyScene);

    const LobbyController& lobby = *LobbyController::Instance();
    EXPECT_EQ(lobby.SpawnSlots[0]->NameText->text(), game->preferences().GetString("PlayerName"));
    for (const auto& seat : lobby.SpawnSlots) {
      // The bots' names must fit as well: one or two capitalised words, then perhaps digits.
      EXPECT_THAT(seat->NameText->text(), MatchesRegex("[A-Z][a-z]+( [A-Z][a-z]+)?[0-9]*"));
    }
    // One click moves the player's skin on by one, which is the 1 expected at the table.
    EXPECT_TRUE(support::Click(*lobby.SpawnSlots[0]->SelectChar));
    Click({"DiceButton", "ChangeRuleSetDice", "SpotonSetDice"});
    EXPECT_TRUE(lobby.DiceTraditional->active());
    Click({"StartButtonActive"});
    Await(kTableScene);
    EXPECT_EQ(CustomNetworkManager::Instance()->Mode, GameMode::QuibbetsDice);
    EXPECT_EQ(PlayerObjectController::Local()->PlayerSkin, 1);
  }
}

TEST_F(Menu, OfflineABotsSeatNamesItsCharacterAndOnlyTheHumansChangesOne) {
  OpenMenu();
  Click({"offlinePlayBtn"});
  Await(kLobbyScene);
  game->StepSeconds(16);  // the bots have tried on their own
  // Returns a copy, so an earlier result can be compared with the skins after further clicks.
  const auto skins = [] {
    std::vector<int> each;
    for (const auto& player : CustomNetworkManager::Instance()->GamePlayers) {
      each.push_back(player->PlayerSkin);
    }
    return each;
  };
  const std::vector<int> chosen = skins();
  const LobbyController& lobby = *LobbyController::Instance();
  // Seat 0 belongs to the human, so the bots begin at 1.
  for (std::size_t bot = 1; bot < lobby.SpawnSlots.size(); ++bot) {
    const LobbySlot& seat = *lobby.SpawnSlots[bot];
    const Button& select = *seat.SelectChar->Get<Button>();
    EXPECT_TRUE(select.object().activeInHierarchy() && !select.usable());
    EXPECT_EQ(seat.CharNameText->text(), kCharacterNames[chosen[bot]].english);
    // Clicks the spot directly, because the button is visible but unusable; the skins must be the
    // same afterwards.
    support::ClickAt(*game, support::CenterOf(select.object()));
  }
  EXPECT_EQ(skins(), chosen);
  ASSERT_TRUE(support::Click(*lobby.localPlayerLobbySlot->SelectChar));
  // The choice moves to the next character and wraps from the last to the first.
  EXPECT_EQ(skins().front(), (chosen.front() + 1) % std::ssize(kCharacterNames));
}

TEST_F(Menu, KeysAloneOpenEveryPanelAndStartAMatch) {
  OpenMenu();
  const std::pair<std::string_view, std::string_view> kPanels[] = {{"helpBtn", "tutorialPanel"},
                                                                   {"storeBtn", "storePanel"},
                                                                   {"playBtn", "lobbyPanel"},
                                                                   {"settingBtn", "settingPanel"}};
  for (const auto& [button, panel] : kPanels) {
    Reach(button);
    EXPECT_NE(game->world().Find(panel), nullptr) << panel;
    // Find returns null for a closed panel, and the next Reach starts from wherever the selection
    // was left.
    Press({Key::Escape});
    EXPECT_EQ(game->world().Find(panel), nullptr) << panel;
  }
  Reach("creditsBtn");
  Await(scenes::kCreditsScene);
  Press({Key::Escape});
  Await(kMenuScene);

  // No Tab comes before this Enter: on return from the credits the selection must already be on
  // the control that starts an offline game.
  Press({Key::Enter});
  Await(kLobbyScene);
  Reach("ChangeRuleSetDeck");
  // Pressing ChangeRuleSetDeck moves the selection into its choices, where one step right leads to
  // mode 1. From there one step down must reach the start button.
  Press({Key::Right, Key::Enter});
  EXPECT_EQ(LobbyController::Instance()->DeckMode, 1);
  Press({Key::Down, Key::Enter});
  Await(kTableScene);
}

// While the loading screen covers the lobby, no key reaches what lies under it: neither the leave button's
// Esc, nor a control that Tab or an arrow would reach and Enter or Space press, nor the chat's T.
TEST_F(Menu, TheLoadingScreenKeepsTheKeysFromTheLobby) {
  OpenMenu();
  Click({"offlinePlayBtn"});
  Await(kLobbyScene);
  LobbyController& lobby = *LobbyController::Instance();
  const int skin = PlayerObjectController::Local()->PlayerSkin;
  lobby.ShowLoadingScreen();
  game->StepFrames(3);
  // The cover has to be fully up before the keys are tried, or the cases would prove nothing.
  ASSERT_EQ(lobby.Loading->Get<CanvasGroup>()->alpha, 1);
  const std::vector<std::vector<Key>> kCases = {{Key::Escape},
                                                {Key::Tab, Key::Enter},
                                                {Key::Tab, Key::Tab, Key::Space},
                                                {Key::Right, Key::Enter},
                                                {Key::Enter},
                                                {Key::T}};
  // The cases share one lobby, so a selection moved by one case is still there in the next. The
  // index names the failing case.
  for (int index = 0; const std::vector<Key>& keys : kCases) {
    SCOPED_TRACE(fmt::format("keys of case {}", index++));
    for (const Key key : keys) {
      Press({key});
    }
    game->StepSeconds(1);
    // Stops the test if a key has left the lobby, since the checks below use objects that belong
    // to it.
    ASSERT_EQ(game->scenes().active(), kLobbyScene);
    EXPECT_EQ(PlayerObjectController::Local()->PlayerSkin, skin);
    EXPECT_FALSE(lobby.LocalPlayerController->CharDesign->active());
    EXPECT_FALSE(game->Service<Input>().textEntry) << "the chat opened";
  }
}

TEST_F(Menu, OneEnterAcceptsAProposedADrawnOrATypedName) {
  Launch();
  Await(kMenuScene);
  const TextInput& input = *Panels().namePanel->nameInput;
  // Reads the name before pressing Enter, then expects that single key to close the panel and
  // store exactly this text.
  const auto expectAccepted = [&] {
    const std::string name = input.text();
    Press({Key::Enter});
    EXPECT_EQ(game->world().Find("namePanel"), nullptr);
    EXPECT_EQ(game->preferences().GetString("PlayerName"), name);
  };
  expectAccepted();
  Click({"changeNameBtn", "randomBtn"});
  expectAccepted();
  Click({"changeNameBtn", "nameInput"});
  // Removing the last letter makes the name differ from the one drawn, while the text field has
  // the keyboard.
  Press({Key::End, Key::Backspace});
  expectAccepted();
  // The Enter that accepts a name must not also press the menu control selected behind the panel,
  // which would start a game.
  EXPECT_EQ(game->scenes().active(), kMenuScene);
}

TEST_F(Menu, AnAcceptedNameIsFilteredTrimmedAndOnDiskAtOnce) {
  OpenMenu();
  Click({"changeNameBtn"});
  const NamePanel& panel = *Panels().namePanel;
  EXPECT_EQ(panel.nameInput->text(), "Ann");
  // Blanks alone are no name, so the panel stays open.
  panel.nameInput->SetText("  ");
  Click({"okBtn"});
  EXPECT_TRUE(panel.object().active());

  // The outer blanks go and the run of digits comes out as a single a, which turns this into Boba.
  panel.nameInput->SetText("  Bob5551234 ");
  Click({"okBtn"});
  EXPECT_FALSE(panel.object().active());
  EXPECT_TRUE(Shows("Boba"));
  // Reads the file through a second Preferences object while the game still runs, so the name
  // cannot come from memory.
  EXPECT_EQ(Preferences(game->DataPath("preferences.json")).GetString("PlayerName"), "Boba");
}

TEST_F(Menu, TheHostApplicationHearsOfPanelsAndCanStartAMatch) {
  Launch();
  game->preferences().SetString("PlayerName", "Ann");
  // Both are set before the menu scene opens, so that the host hears the first 0 and the menu
  // offers MoreFunBtn, which the gallery test finds hidden without them.
  game->Service<Host>().activity = this;
  game->Service<EditionSettings>().applicationIdentifier = "org.dunmere.gamecenter.quibbet";
  Await(kMenuScene);
  Click({"helpBtn", "backBtn", "storeBtn", "backBtn", "settingBtn", "backBtn", "changeNameBtn", "okBtn"});
  Click({"playBtn", "BackBtn", "MoreFunBtn", "privacyBtn"});
  Press({Key::Escape});
  // The 53 and 52 belong to MoreFunBtn and privacyBtn, and the final 23 to the back key. Further
  // down, opening the settings or the help gives 4 and Esc gives 23 again.
  EXPECT_THAT(items, ElementsAre(0, 4, 4, 4, 0, 53, 52, 23));

  // The back key also reaches the host over a panel that it closes, and once however long it is held.
  items.clear();
  Click({"settingBtn"});
  Press({Key::Escape});
  EXPECT_EQ(game->world().Find("settingPanel"), nullptr);
  Click({"helpBtn"});
  // Three pressed events without a release are what a held key delivers. They must close the panel
  // and send 23 a single time.
  for (const bool pressed : {true, true, true, false}) {
    game->Service<Input>().Feed(KeyEvent{Key::Escape, pressed});
    game->StepFrames(2);
  }
  EXPECT_EQ(game->world().Find("tutorialPanel"), nullptr);
  EXPECT_THAT(items, ElementsAre(4, 23, 4, 23));

  ExamplePelta::Instance()->SetAdCounttype("4AFAFnobanner");
  Panels().mainMenuPanel->UpdateMenuUI();
  EXPECT_FALSE(Panels().mainMenuPanel->ADImage->active());
  // The host addresses an object and one of its methods by these strings, so renaming either
  // breaks the call.
  game->Service<Host>().Post("MainMenuPanel", "clickofflineBtn");
  Await(kLobbyScene);
}

TEST_F(Menu, TheGalleryShowsOneCharacterWhichADragTurns) {
  OpenMenu();
  EXPECT_FALSE(Panels().mainMenuPanel->MoreFunBtn->active());
  Click({"storeBtn"});
  const StorePanel& gallery = *Panels().storePanel;
  EXPECT_TRUE(Shows("Cook Tallow"));
  Click({"newRoleBtn1"});
  // Checks each character, so that a previous choice left visible or a button left enlarged is
  // found too.
  for (int skin = 0; skin < std::ssize(gallery.newRoles); ++skin) {
    EXPECT_EQ(gallery.newRoles[skin]->activeInHierarchy(), skin == 1);
    EXPECT_EQ(gallery.btnImgs[skin]->object().localScale().x, skin == 1 ? 1.3f : 1);
  }
  support::Drag(*game, {560, 360}, {720, 360});
  // A drag of 160 pixels turns the figure by roughly 45 degrees; the wide margin leaves room for
  // how the drag is cut into steps.
  EXPECT_NEAR(gallery.newRoles[1]->localEuler().y, 45, 12);
  Click({"backBtn", "storeBtn"});
  // Closing and opening the gallery again puts the figure back to its starting angle.
  EXPECT_EQ(gallery.newRoles[1]->localEuler().y, 0);
}

TEST_F(Menu, AJoinAsksForThePasswordAndFailsAfterTwentySeconds) {
  OpenMenu();
  Click({"playBtn"});
  // Four of four players leave no seat, so this row's button is hidden and the later click on
  // joinButton reaches the row of Den.
  EXPECT_FALSE(ListRoom("Full", "", 4).joinButton->active());
  ListRoom("Den", "secret");
  Click({"joinButton", "confirmBtn"});
  EXPECT_TRUE(Panels().lobbyPanel->enterPasswordPanel->incorrectPassword->live());
  // A wrong password must not lock joining, or the correct one below would be refused.
  EXPECT_FALSE(SteamLobby::Instance()->JoinLocked);

  Click({"passwordInput"});
  support::TypeText(*game, "secret");
  // The field masks what is typed, so the password must not appear among the visible texts.
  EXPECT_FALSE(Shows("secret"));
  Click({"confirmBtn"});
  game->StepSeconds(5);
  // A second join while the first is pending must not restart the wait. The click took 0.3 s, so
  // 19.5 s have passed after the next step and 20.5 s after the one that follows; a restart would
  // put the failure past 25 s.
  SteamLobby::Instance()->JoinLobby("Another");
  game->StepSeconds(14.2);
  EXPECT_FALSE(Shows("(Failed To Connect)"));
  game->StepSeconds(1);
  const Object& connecting = *LobbyListManager::instance()->ConnectingScreen;
  EXPECT_TRUE(Shows("(Failed To Connect)") && connecting.active());
  game->StepSeconds(1);
  EXPECT_FALSE(connecting.active());
  EXPECT_FALSE(game->Logged("secret"));

  Click({"backBtn", "RefreshBtn"});
  EXPECT_EQ(game->world().Find("Row"), nullptr);
  // A room whose password equals the public marker is open: its join button goes straight to
  // connecting without the password panel.
  ListRoom("Open", game->Service<EditionSettings>().publicRoomMarker);
  Click({"joinButton"});
  EXPECT_TRUE(connecting.active());
}

TEST_F(Menu, HostingProposesANameAndTimesOutWithANotice) {
  OpenMenu(Language::Chinese);
  // Leaves the panel and comes back, so the checks below also show that the choice of two players
  // and a private room is kept.
  Click({"playBtn", "HostGameBtn", "player2Btn", "privateBtn", "backBtn", "HostGameBtn"});
  const CreatePanel& create = *Panels().lobbyPanel->CreatePanel;
  EXPECT_THAT(create.roomNameInput->text(), MatchesRegex("Ann 的房间#0[0-9]{3}"));
  EXPECT_TRUE(create.player2Btn->looks.normal.sprite && !create.player4Btn->looks.normal.sprite);
  EXPECT_TRUE(create.passwordInput->live() && create.passwordInput->masked);

  Click({"backBtn", "hostBtn"});
  // With the 0.3 s of the click this is 14.3 s, still inside the waiting time; two seconds later
  // it has run out.
  game->StepSeconds(14);
  EXPECT_TRUE(Panels().lobbyPanel->ConnectingToRoom->active());
  game->StepSeconds(2);
  EXPECT_TRUE(Shows("(网络连接超时,请重试.)"));
  EXPECT_FALSE(Panels().lobbyPanel->ConnectingToRoom->active());

  // Replaces the timeout notice while that one may still be showing. The new notice has to last
  // its own time, which lies between 2.8 and 3.2 s.
  SteamLobby::Instance()->ShowSubtitle("Later");
  game->StepSeconds(2.8);
  EXPECT_TRUE(Shows("(Later)")) << "the earlier notice's time does not count";
  game->StepSeconds(0.4);
  EXPECT_FALSE(Shows("(Later)"));
}

TEST_F(Menu, SettingsChangedOnTheScreenSurviveARestart) {
  OpenMenu();
  Click({"settingBtn", "MusicVolume", "qualityBtn"});
  const auto music = game->Service<AudioMixer>().GetFloat("MusicVolume");
  EXPECT_LT(music, -10);

  // Starts the game again on the same folder, so the values now come from what was stored.
  OpenMenu();
  Click({"settingBtn"});
  EXPECT_EQ(game->Service<AudioMixer>().GetFloat("MusicVolume"), music);
  EXPECT_EQ(game->Service<AudioMixer>().GetFloat("DialogeVolume"), 5);
  // One press of qualityBtn has moved High on to Ultra, while the mouse sensitivity of 50 and the
  // dialogue volume are untouched defaults.
  EXPECT_TRUE(Shows("Ultra") && Shows("50"));
}

TEST(OnlineLobby, AGuestDressesAndGetsReadyAndTheHostKicksThemByMouse) {
  support::UdpSession session(scenes::SetUpGame);
  support::Peer& host = session.host();
  session.StepSeconds(0.5);
  support::Peer& guest = session.Join({.deviceName = "Guest"});
  session.StepSeconds(1);
  // Use selects the peer whose game the click goes to. The session then steps as a whole, so that
  // the other side hears of the change before the next click.
  const auto click = [&](support::Peer& peer, std::string_view name) {
    ASSERT_TRUE(support::Click(peer.Use(), name));
    session.StepSeconds(0.3);
  };

  // The host cannot start while the guest is not ready.
  EXPECT_FALSE(host.Get<LobbyController>()->StartButtonActive->active());
  for (const std::string_view name :
       {"EditButton", "NextSkinButton", "DoneButton", "SelectChar", "NotReadyButton"}) {
    click(guest, name);
  }
  // NextSkinButton and SelectChar each move the skin on by one, which makes 2. The guest joined
  // last and is therefore at the back of the host's list.
  EXPECT_EQ(host.Get<CustomNetworkManager>()->GamePlayers.back()->PlayerSkin, 2);
  EXPECT_TRUE(host.Get<LobbyController>()->StartButtonActive->active());

  // Seat 1 is the guest's. The kick has to travel to the guest, whose own game then returns to the
  // menu.
  EXPECT_TRUE(support::Click(host.Get<LobbyController>()->SpawnSlots[1]->KickB->object()));
  EXPECT_TRUE(session.StepUntil([&] { return guest.scenes().active() == kMenuScene; }));
}

}  // namespace
}  // namespace quibbet
