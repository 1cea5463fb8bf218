/*
 * Builds the voice widgets for play and for the pause menu and wires them to the components that
 * run them. The controls in play are handed to a VoiceManager on their own group, and the talk
 * button's icon also to the match controller. The settings column ties two toggles to the match
 * controller and ends in a VoiceChatManager, which receives a parent for voices and a function
 * that builds a row. AddRemoteVoice hangs voices under that same parent, so the settings must be
 * built first.
 */
#include "scenes/voice_controls.h"

#include "game/comms/voice/murmex_ddo.h"
#include "game/comms/voice/voice_manager.h"
#include "game/comms/voice/voice_rows.h"
#include "game/controls.h"
#include "scenes/kit/kit.h"
#include "scenes/strings/voice.h"

namespace quibbet::scenes {
namespace {

constexpr float kTalkButtonSize = 84;
constexpr float kGap = 12;

// Ties a toggle to a setting that the match controller loads when it starts, and flips on request.
class SettingSwitch : public Component {
 public:
  SettingSwitch(Manager& match, bool Manager::*setting, void (Manager::*flip)())
      : match_(match), setting_(setting), flip_(flip) {}

 private:
  void OnStart() override {
    Toggle& toggle = *object().Get<Toggle>();
    // The toggle takes the setting's value before the listener is added, so this first change
    // cannot reach the flip. The listener ignores the toggle's new value and just flips, so the
    // two agree only as long as they start out equal.
    toggle.SetOn((*match_).*setting_);
    toggle.onValueChanged.Add(*match_, [match = match_, flip = flip_](bool) { ((*match).*flip)(); });
  }

  Handle<Manager> match_;
  bool Manager::*setting_;
  void (Manager::*flip_)();
};

// The control must have a child named "Icon" that carries an Image, as the result is dereferenced
// unchecked.
Image& IconOf(const Selectable& control) {
  return *control.object().Require("Icon").Get<Image>();
}

// A round button whose target is its icon, since that is what shows its state.
Button& AddSwitch(Object& parent, std::string name, Vec2 corner, std::string_view icon) {
  Button& button = AddIconButton(parent, std::move(name), At(corner, {0, 0}, Vec2(kTouchSize)), icon);
  button.target = IconOf(button);
  // The looks act on the target, which is now the icon, so a hover or focus sprite would replace
  // the picture that tells on from off.
  button.looks.hover.sprite = button.looks.focused.sprite = {};
  return button;
}

Object& AddSetting(Object& column, std::string name, Words caption) {
  Toggle& toggle = AddToggle(column, std::move(name), Sized(0, kTouchSize));
  AddLabel(toggle.object(), "Label", Fill({0, 0, 108, 0}), caption,
           Body(26).Aligned(anchor::kLeft).OneLine());
  return toggle.object();
}

// Children can be given a width of 0, as the toggles and voice rows are, because the stack
// stretches them to the column's width.
Object& AddFullWidthColumn(Object& parent, std::string name, const Place& place) {
  Object& column = AddColumn(parent, std::move(name), place, 0, anchor::kTop);
  column.Get<Stack>()->stretchAcross = true;
  return column;
}

void BuildVoiceRow(Object& root) {
  root.Add<RectTransform>().size = {0, kTouchSize};
  auto& row = root.Add<VoiceChatPrefab>();
  row.voiceon = Icon("speaker_on");
  row.voiceoff = Icon("speaker_off");
  Button& mute = AddSwitch(root, "Mute", anchor::kLeft, "speaker_on");
  // The button's target is its icon, so the row holds the very image that shows whether the voice
  // is muted.
  row.voiceimage = OnClick(mute, row, &VoiceChatPrefab::ChangeMute).target;
  row.voiceslider = AddSlider(root, "Volume", Fill({kTouchSize + kGap, 0, 0, 0}));
  // Set before the listener is added, so building a row at full volume does not call ChangeVolume.
  row.voiceslider->SetValue(1);
  row.voiceslider->onValueChanged.Add(row, [&row](float) { row.ChangeVolume(); });
}

}  // namespace

Object& AddVoiceControls(Object& parent, const Place& place, Manager& match) {
  Object& group = AddGroup(parent, "VoiceControls", place);
  auto& voice = group.Add<VoiceManager>();
  voice.btnGroup = group.Add<CanvasGroup>();
  // Both pairs hold the off picture first and the on picture second; keep that order when changing
  // icons.
  voice.micSprites = {Icon("mic_off"), Icon("mic_on")};
  voice.speakerSprites = {Icon("speaker_off"), Icon("speaker_on")};
  voice.micBtn = AddSwitch(group, "MicButton", anchor::kTopLeft, "mic_on");
  voice.speakerBtn = AddSwitch(group, "SpeakerButton", anchor::kTopRight, "speaker_on");
  // At the table the arrows and Enter play the game.
  voice.micBtn->navigable = voice.speakerBtn->navigable = false;

  TouchButton& talk = AddTouchButton(group, "TalkButton",
                                     At(anchor::kTop, {0, -kTouchSize - 2 * kGap}, Vec2(kTalkButtonSize)),
                                     {.button = kTalkButton,
                                      .icon = "mic_on",
                                      .key = "V",
                                      .caption = strings::kHoldToTalk,
                                      .tone = Tone::Chosen});
  voice.PushToTalkBtn = talk;
  voice.HoldToTalkText = talk.object().Require("Label").Get<Text>();
  // 148 - 84 = 64 units, the width that the group has beyond the button.
  voice.HoldToTalkText->object().Get<RectTransform>()->size.x = kVoiceControlsSize.x - kTalkButtonSize;
  match.microphone = IconOf(talk);

  // One may be left from an earlier match of this session.
  if (World& world = parent.engine().world(); world.FindAll<MurmexDDO>().empty()) {
    // It is created in the world and not under the group, so it does not go when the controls do.
    world.Create("MurmexSetup").Add<MurmexDDO>();
  }
  return group;
}

Object& AddVoiceSettings(Object& parent, const Place& place, Manager& match) {
  Object& column = AddFullWidthColumn(parent, "VoiceSettings", place);
  AddSetting(column, "VoiceChatToggle", strings::kVoiceChat)
      .Add<SettingSwitch>(match, &Manager::VoiceChatOn, &Manager::UpdateVoiceChat);
  AddSetting(column, "PushToTalkToggle", strings::kPushToTalk)
      .Add<SettingSwitch>(match, &Manager::PushToTalkOn, &Manager::UpdatePushToTalkt);

  auto& list = AddFullWidthColumn(column, "VoiceRows", Sized(0, kFit)).Add<VoiceChatManager>();
  // The voices get an object of their own outside the menu, so hiding the menu does not deactivate
  // them.
  list.voicesparent = parent.engine().world().Create("Voices");
  list.voiceprefab = BuildVoiceRow;
  return column;
}

// The list's `voicesparent` must be set already. The source is added first, so it is there by the
// time the peer arrives.
SteamVoiceChatPeer& AddRemoteVoice(VoiceChatManager& list, std::string name) {
  Object& voice = list.voicesparent->CreateChild(std::move(name));
  voice.Add<AudioSource>();
  return voice.Add<SteamVoiceChatPeer>();
}

}  // namespace quibbet::scenes
