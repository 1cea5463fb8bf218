/*
 * Keeps a list of rows, each tied to the audio source of one voice. waitforstartgame makes the
 * rows after a wait, each row applies its mute and slider to its source on every update, and
 * CheckVoices drops the rows whose source is gone.
 */
#include "game/comms/voice/voice_rows.h"

namespace quibbet {
namespace {

constexpr double kArrivalTime = 3;

}  // namespace

void VoiceChatPrefab::ChangeMute() {
  if (voiceSource) {
    muted = !muted;
  }
}

void VoiceChatPrefab::OnUpdate() {
  if (voiceSource) {
    voiceSource->volume = muted ? 0 : voiceslider->value();
    voiceimage->sprite = muted ? voiceoff : voiceon;
  }
}

Routine VoiceChatManager::waitforstartgame() {
  cancheckvoices = true;
  co_await Seconds{kArrivalTime};
  // Tested only after the wait, during which the parent may have been destroyed.
  if (!voicesparent) {
    co_return;
  }
  for (const Object* voice : voicesparent->children()) {
    Object& row = engine().world().Instantiate("VoiceRow", voiceprefab);
    row.SetParent(&object());
    myprefabs.emplace_back(row.Get<VoiceChatPrefab>())->voiceSource = voice->Get<AudioSource>();
  }
}

void VoiceChatManager::CheckVoices() {
  const auto stale = [](const Handle<VoiceChatPrefab>& row) { return !row || !row->voiceSource; };
  for (const Handle<VoiceChatPrefab>& row : myprefabs) {
    // A row that is itself gone also counts as stale, but has no object left to destroy; only its
    // handle is erased below.
    if (row && stale(row)) {
      row->object().Destroy();
    }
  }
  std::erase_if(myprefabs, stale);
}

}  // namespace quibbet
