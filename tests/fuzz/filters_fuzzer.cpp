// The input is a name and a line of chat, as a player could type or paste them and as a peer could send them.

#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "fuzz/harness.h"
#include "game/comms/chat/chat_text.h"
#include "game/comms/name_filter/sensitive_words_manager.h"
#include "scenes/game_setup.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;

// The filters keep nothing between texts, so one game serves every input.
struct Game : support::TestEngine {
  Game() {
    scenes::SetUpGame(*this);
    StepFrames();
  }

  const std::vector<std::string> bannedWords =
      Split(Trim(assets().Load<TextAsset>(kBannedWordsFile)->text), ',');
};

void FilterName(std::string_view name) {
  fuzz::Require(fuzz::IsUtf8(SensitiveWordsManager::Filter(name)), "a filtered name is valid text");

  const FilterHelper& filter = FilterHelper::Instance();
  const std::string valid = EncodeUtf8(DecodeUtf8(name));
  fuzz::Require(filter.CheckBadWord(valid, 3) || filter.FilterWithStr(valid, "#", 3, std::nullopt) == valid,
                "a clean name is left as it is");
  SensitiveWordsManager::GetBadWord(name, 2, SensitiveWordsManager::Instance()->map);
}

void FilterChat(std::string_view line, std::span<const std::string> bannedWords) {
  for (const std::string& message : {std::string(line), ComposeMessage(line, line)}) {
    const std::string shown = TidyMessage(MaskWords(TidyMessage(message), bannedWords));
    fuzz::Require(fuzz::IsUtf8(shown) && !Contains(shown, "\n"), "a message is one line of valid text");
    fuzz::Require(std::ssize(DecodeUtf8(shown)) <= kLongestMessage, "a message's length is bounded");
    for (const std::string& word : bannedWords) {
      fuzz::Require(word.empty() || !Contains(shown, word), "no banned word is shown");
    }
  }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  const std::string_view text = fuzz::AsText(data, size);
  FilterName(text);
  FilterChat(text, game.bannedWords);
  Text().AppendRich(text);
  return 0;
}
