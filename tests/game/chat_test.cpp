/*
 * Tests the chat from the composing of a line to its display. The first tests call the text
 * functions directly; the peer tests join a guest to a host over UDP, send through the panel or
 * straight through ChatNetwork, and step the session so that messages can travel. The last one
 * plays offline and goes from the lobby to the table.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "game/comms/chat/chat_arayuz.h"
#include "game/comms/chat/chat_network.h"
#include "game/comms/chat/chat_text.h"
#include "game/session/custom_network_manager.h"
#include "game/session/player_object_controller.h"
#include "game/table/manager.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"
#include "support/udp_session.h"

namespace quibbet {
namespace {

using support::Peer;
using testing::Contains;
using testing::EndsWith;

constexpr int kSettle = 30;

void Say(Peer& peer, std::string_view text) {
  ASSERT_TRUE(support::Click(peer.Use(), "ChatButton"));
  support::TypeText(peer, text);
  support::PressKey(peer, Key::Enter);
  peer.StepFrames();
}

const std::string& ConversationOf(Peer& peer) {
  return peer.Get<ChatArayuz>()->chatText->text();
}

TEST(ChatText, TheSenderIsSqueezedAndEverythingLowerCased) {
  EXPECT_EQ(ComposeMessage(" Big Bob ", "Hello There"), "<color=#FDE2AA>[bigbob]</color>:hello there");
  // The name is cut to 11 characters, not bytes: without its spaces it has 16, and each Cyrillic
  // letter takes two bytes.
  EXPECT_EQ(ComposeMessage("Длинное Имя Игрока", "Я"), "<color=#FDE2AA>[длинноеимяи]</color>:я");
}

TEST(ChatText, TheBuiltInListIsWellFormedAndSparesTableTalk) {
  support::TestEngine game;
  const std::vector<std::string> entries = Split(game.assets().Load<TextAsset>(kBannedWordsFile)->text, ',');
  // The list is of 376 entries, none of them twice.
  EXPECT_EQ(entries.size(), 376U);
  EXPECT_EQ(std::set(entries.begin(), entries.end()).size(), entries.size());
  // Two to 27 characters, in lower case like the composed lines, with no space at either end.
  EXPECT_THAT(entries, testing::Each(testing::MatchesRegex("[a-z0-9][a-z0-9 &-]{0,25}[a-z0-9]")));
  const std::string harmless =
      ComposeMessage("Cassie", "hello, classic bluff! i pass. cock the hammer, shuffle, assume three aces");
  EXPECT_EQ(MaskWords(harmless, entries), harmless);
}

class ChatBetweenPeers : public testing::Test {
 protected:
  ChatBetweenPeers() { session.StepFrames(kSettle); }

  Peer& Join(std::string name) {
    Peer& peer = session.Join({.deviceName = std::move(name)});
    session.StepFrames(kSettle);
    return peer;
  }
  static ChatNetwork& ChatOf(Peer& peer) { return *peer.Get<ChatArayuz>()->chatNetwork; }

  support::UdpSession session{scenes::SetUpGame, {.deviceName = "Host"}};
  Peer& host = session.host();
};

TEST_F(ChatBetweenPeers, EveryoneReadsTheSameMaskedLines) {
  Peer& guest = Join("Mr Moron");
  Say(guest, "You IDIOT, 你好");
  session.StepFrames(3);
  // A blank text is not sent and stays in the field, so Calm is typed after its three spaces,
  // which the sent line keeps.
  Say(host, "   ");
  EXPECT_EQ(host.Get<ChatArayuz>()->inputField->text(), "   ");
  Say(host, "Calm");
  session.StepFrames(3);
  for (Peer* peer : {&host, &guest}) {
    // Each message opens with a line break. The five letters of a banned word become three stars,
    // also inside the squeezed name: mrmoron gives mr***.
    EXPECT_EQ(ConversationOf(*peer),
              "\n<color=#FDE2AA>[mr***]</color>:you ***, 你好\n<color=#FDE2AA>[host]</color>:   calm");
    EXPECT_EQ(peer->Get<ChatArayuz>()->inputField->text(), "");
  }
}

TEST_F(ChatBetweenPeers, WhatAPlayerTypedIsNeverATag) {
  Peer& guest = Join("<color=red>");
  Say(guest, "<color=red>a</color><sprite=0>");
  session.StepFrames(3);
  // The name is exactly 11 characters long, so it is kept whole; the chat's own colour tag around
  // the sender is not part of what is shown.
  EXPECT_THAT(support::ShownTexts(host.Use()), Contains("\n[<color=red>]:<color=red>a</color><sprite=0>"));
}

TEST_F(ChatBetweenPeers, AFloodStaysBoundedAndASceneWithoutAPanelDropsIt) {
  Peer& guest = Join("Guest");
  for (int i = 0; i < 100; ++i) {
    ChatOf(guest).CmdSendMessage(std::string(20000, i % 2 == 0 ? '\n' : 'a'));
    session.StepFrames();
  }
  ChatOf(guest).CmdSendMessage("the end");
  // The panel goes right after the last send, so the host's answer finds the guest without one.
  guest.Get<ChatArayuz>()->object().Destroy();
  ASSERT_TRUE(session.StepUntil([&] { return ConversationOf(host).ends_with("\nthe end"); }));
  session.StepFrames(3);
  // Each kept message brings one line break of its own, so those sent as text must not be among
  // them. That break is also the 1 added to kLongestMessage below.
  EXPECT_EQ(std::ranges::count(ConversationOf(host), '\n'), ChatArayuz::kKeptMessages);
  EXPECT_LE(ConversationOf(host).size(), ChatArayuz::kKeptMessages * (kLongestMessage + 1));
  EXPECT_TRUE(guest.network().clientActive());
}

TEST(OfflineChat, TheHumanChatsAtTheTableAndTypingHoldsTheKeys) {
  Peer game{{.deviceName = "Me"}};
  scenes::SetUpGame(game);
  CustomNetworkManager& session = *game.Get<CustomNetworkManager>();
  session.StartOfflineSession();
  game.StepFrames(kSettle);
  ASSERT_TRUE(support::Click(game, "ChatButton"));
  // Left unsent when the scene changes; it must not turn up at the table.
  support::TypeText(game, "half a li");
  session.StartGame(kTableScene);
  ASSERT_TRUE(
      game.StepUntil([] { return Manager::Instance() != nullptr && Manager::Instance()->GameStarted; }));
  game.StepFrames(kSettle);
  EXPECT_EQ(ConversationOf(game), "");

  // T opens the chat here and must not itself land in the text, which is sent as just liar.
  support::PressKey(game, Key::T);
  support::TypeText(game, "liar");
  EXPECT_TRUE(Manager::Instance()->Chatting);
  ASSERT_TRUE(support::Click(game, "SendButton"));
  game.StepFrames(3);
  EXPECT_FALSE(Manager::Instance()->Chatting);
  EXPECT_THAT(ConversationOf(game), EndsWith("[me]</color>:liar"));
}

}  // namespace
}  // namespace quibbet
