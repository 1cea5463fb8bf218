/*
 * Plays a table's voice controls as a user would, by clicks and a held button, and checks what the
 * voice classes make of them. The fixture's scene builds the controls around a disabled match
 * controller, while a fake permission service collects each request until a test answers it.
 * OpenTable comes first in every test, since it binds the controls, installs that service and
 * loads the scene; SpawnPlayer then adds networked players to the same world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/permissions.h"
#include "engine/net/local_transport.h"
#include "game/comms/voice/voice_chat.h"
#include "game/comms/voice/voice_manager.h"
#include "game/comms/voice/voice_rows.h"
#include "game/controls.h"
#include "game/session/custom_network_manager.h"
#include "game/session/scene_names.h"
#include "scenes/voice_controls.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace quibbet {
namespace {

using support::Click;
using Answer = PermissionService::Answer;

// A phone's permission dialog, which stays open until the test answers it.
class PermissionDialog : public PermissionService {
 public:
  bool granted = true;

  // Every open request gets the same answer. A failed assertion leaves this method but not the
  // test that called it, so a missing request is reported and the test goes on.
  void Give(Answer answer) {
    ASSERT_FALSE(waiting_.empty());
    // Set before the callbacks run, so that one which asks IsGranted sees the new state. Both
    // kinds of refusal store false.
    granted = answer == Answer::Granted;
    // The exchange empties the list first: a callback that asks again joins a new list, for the
    // next Give, and does not disturb this loop.
    for (const auto& onAnswer : std::exchange(waiting_, {})) {
      onAnswer(answer);
    }
  }

 private:
  bool IsGranted(std::string_view permission) override {
    return granted && permission == kMicrophonePermission;
  }
  void Request(std::string_view, std::function<void(Answer)> onAnswer) override {
    waiting_.push_back(std::move(onAnswer));
  }

  std::vector<std::function<void(Answer)>> waiting_;
};

class VoiceTest : public testing::Test {
 protected:
  // A table with only the voice controls, and a match controller that stands still.
  void OpenTable() {
    BindControls(input);
    engine.Service<Permissions>().service = &dialog;
    engine.scenes().Register(std::string(kMenuScene), [](World&) {});
    // Runs at each load of the table, so after a reload the match handle points to the new
    // controller.
    engine.scenes().Register(std::string(kTableScene), [this](World& world) {
      match = world.Create("Manager").Add<Manager>();
      match->SetEnabled(false);
      Object& canvas = scenes::AddCanvas(world, "Canvas");
      scenes::AddVoiceControls(canvas, scenes::At(anchor::kLeft, {24, 0}, scenes::kVoiceControlsSize),
                               *match);
      scenes::AddVoiceSettings(canvas, scenes::Sized(400, 400), *match);
    });
    engine.scenes().LoadNow(kTableScene);
    engine.StepFrames();
  }

  // The first call creates the network and starts a server and a client in this one process; later
  // calls reuse it. A player that is not owned gets a default Connection instead of the local one.
  VoiceChat& SpawnPlayer(bool owned) {
    NetworkManager* network = NetworkManager::Instance();
    if (network == nullptr) {
      network = &engine.world().Create("Network").Add<NetworkManager>();
      network->transports().Add(std::make_unique<LocalTransport>());
      network->RegisterTemplate("Player", [](Object& root) { root.Add<VoiceChat>(); });
      engine.StepFrames();
      EXPECT_TRUE(network->StartServer() && network->StartClient());
      EXPECT_TRUE(engine.StepUntil([&] { return network->clientActive(); }));
    }
    Object& player = network->Instantiate(network->RequireTemplate("Player"));
    network->Spawn(player, owned ? network->localConnection() : Connection());
    engine.StepFrames(3);
    return *player.Get<VoiceChat>();
  }

  // The button keeps its state until the next call, and one frame passes so that the game sees the
  // change.
  void HoldTalk(bool held) {
    held ? input.PressButton(kTalkButton) : input.ReleaseButton(kTalkButton);
    engine.StepFrames();
  }

  // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
  // order, so the dialog outlives the engine. The input reference likewise needs the engine to
  // exist first.
  PermissionDialog dialog;
  support::TestEngine engine;
  Input& input = engine.Service<Input>();
  Handle<Manager> match;
};

TEST_F(VoiceTest, TheMicrophoneComesOnOnlyWithPermissionAndBringsTheTalkButton) {
  dialog.granted = false;
  OpenTable();
  const VoiceManager& voice = *VoiceManager::Instance();
  // Give fails when nothing is waiting, so the second round also proves that a click after a
  // refusal asks again. The next click proves the same after a refusal for good.
  for (const Answer refusal : {Answer::Denied, Answer::DeniedForGood}) {
    ASSERT_TRUE(Click(engine, "MicButton"));
    dialog.Give(refusal);
    EXPECT_FALSE(voice.MicEnabled || voice.micPermission);
    EXPECT_FALSE(Click(engine, "TalkButton"));
  }

  ASSERT_TRUE(Click(engine, "MicButton"));
  dialog.Give(Answer::Granted);
  EXPECT_TRUE(voice.MicEnabled && voice.micPermission);
  EXPECT_EQ(voice.micBtn->target->sprite, voice.micSprites[1]);
  EXPECT_TRUE(Click(engine, "TalkButton"));

  // No answer is given this time: a click while the microphone is on turns it off. The speaker
  // starts on, so its single click leads to sprite 0.
  ASSERT_TRUE(Click(engine, "MicButton"));
  ASSERT_TRUE(Click(engine, "SpeakerButton"));
  EXPECT_FALSE(voice.MicEnabled || voice.HoldToTalkText->enabled());
  EXPECT_EQ(voice.speakerBtn->target->sprite, voice.speakerSprites[0]);
}

TEST_F(VoiceTest, OfflineTheButtonsCannotBeSeenOrHit) {
  CustomNetworkManager::isOfflineMode() = true;
  OpenTable();
  EXPECT_THAT(support::ShownTexts(engine), testing::Not(testing::Contains("Hold to talk")));
  for (const char* name : {"MicButton", "SpeakerButton", "TalkButton"}) {
    EXPECT_FALSE(Click(engine, name)) << name;
  }
}

TEST_F(VoiceTest, TheOwnerTalksByHoldingOrByTogglingButNotWhileTheKeysAreTaken) {
  OpenTable();
  const VoiceChat& own = SpawnPlayer(true);
  const VoiceChat& other = SpawnPlayer(false);
  HoldTalk(true);
  EXPECT_TRUE(own.pushing);
  EXPECT_FALSE(other.pushing);
  match->Chatting = true;
  // Letting go ends the talk even while the chat has the keys; the press after it must not start a
  // new one.
  HoldTalk(false);
  EXPECT_FALSE(own.pushing);
  HoldTalk(true);
  EXPECT_FALSE(own.pushing);
  HoldTalk(false);
  match->Chatting = false;

  ASSERT_TRUE(Click(engine, "PushToTalkToggle"));
  // With the toggle clicked, a press flips talking and a release changes nothing. From silence,
  // the first press turns talking on, the second falls in a pause and is ignored, so talking stays
  // on, and the third turns it off.
  for (const auto& [paused, talking] : {std::pair{false, true}, {true, true}, {false, false}}) {
    match->GamePaused = paused;
    HoldTalk(true);
    // The button stays down for a second frame, so a toggle that fired on every held frame would
    // flip back and fail.
    engine.StepFrames();
    HoldTalk(false);
    EXPECT_EQ(own.pushing, talking);
  }

  ASSERT_TRUE(Click(engine, "VoiceChatToggle"));
  HoldTalk(true);
  EXPECT_FALSE(own.pushing);
  EXPECT_FALSE(Click(engine, "TalkButton"));
}

TEST_F(VoiceTest, TalkingWaitsForPermissionAndALateAnswerDoesNoHarm) {
  dialog.granted = false;
  OpenTable();
  const VoiceChat& own = SpawnPlayer(true);
  HoldTalk(true);
  EXPECT_FALSE(own.pushing);
  // The button is still held when the answer comes, so talking begins without a second press.
  dialog.Give(Answer::Granted);
  EXPECT_TRUE(own.pushing && VoiceManager::Instance()->micPermission);

  // Taking the permission back makes the click open a new request. The table is then loaded again
  // before the answer, which must not turn on the microphone of the manager that is current by
  // then.
  dialog.granted = false;
  ASSERT_TRUE(Click(engine, "MicButton"));
  engine.scenes().LoadNow(kTableScene);
  dialog.Give(Answer::Granted);
  EXPECT_FALSE(VoiceManager::Instance()->MicEnabled);
}

TEST_F(VoiceTest, EachVoiceGetsARowThatSetsItsVolumeAndGoesWithIt) {
  OpenTable();
  VoiceChatManager& list = *engine.world().FindAll<VoiceChatManager>().at(0);
  AudioSource& leaving = list.voicesparent->CreateChild("First").Add<AudioSource>();
  const AudioSource& staying = *scenes::AddRemoteVoice(list, "Second").object().Get<AudioSource>();
  list.Start(list.waitforstartgame());
  engine.StepSeconds(3.1);
  ASSERT_EQ(list.myprefabs.size(), 2);

  // One voice goes while the other stays. CheckVoices has to notice the loss and remove that row
  // alone, leaving one child of the two.
  leaving.object().Destroy();
  engine.StepFrames();
  list.CheckVoices();
  engine.StepFrames();
  EXPECT_EQ(list.object().children().size(), 1);

  EXPECT_TRUE(staying.isPlaying());  // the remote voice's stream, silent until packets come
  ASSERT_TRUE(Click(engine, "Volume"));
  EXPECT_NEAR(staying.volume, 0.5f, 0.01f);
  ASSERT_TRUE(Click(engine, "Mute"));
  EXPECT_EQ(staying.volume, 0);
}

TEST_F(VoiceTest, OneSetUpObjectLastsUntilTheMenu) {
  OpenTable();
  // The handle is taken before the reload and must still be valid after it, so a new object of the
  // same name would not pass.
  const Handle<Object> setUp = engine.world().Find("MurmexSetupDDO");
  engine.scenes().LoadNow(kTableScene);
  engine.StepFrames();
  EXPECT_TRUE(setUp);

  engine.scenes().LoadNow(kMenuScene);
  engine.StepFrames();
  EXPECT_EQ(engine.world().Find("MurmexSetupDDO"), nullptr);
}

}  // namespace
}  // namespace quibbet
