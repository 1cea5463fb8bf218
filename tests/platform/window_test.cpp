/*
 * Works a real but invisible SDL window from end to end: the tests push SDL events or run frames,
 * then look at the engine's services, the texts shown, the log or the captured pixels. The fixture
 * holds the application, a canvas for widgets and a log that the application's sink fills. Widgets
 * are placed and the world is woken before the first event is sent. One test also puts a script in
 * place of the desktop's opener by way of PATH.
 */
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_controls.h"
#include "invisible_window.h"
#include "platform/window/application.h"
#include "scenes/game_setup.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real window, worked through SDL's event queue.
class RealWindow : public testing::Test {
 protected:
  RealWindow() { root_.Add<Canvas>(); }

  // Each event gets a frame of its own, so its effect can be checked as soon as this returns.
  void Send(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    application_.RunFrame(1.0 / 60);
  }

  /// `at` is in shares of the window, from its top left corner.
  void Finger(SDL_EventType type, SDL_FingerID id, Vec2 at) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = at.x, .y = at.y}});
  }

  void SendKey(SDL_EventType type, SDL_Scancode code) {
    Send({.key = {.type = type, .keysym = {.scancode = code}}});
  }

  Object& Place(Vec2 anchor) { return CreateRect(root_, "Thing").Place(anchor, {0, 0}, {400, 200}).object(); }

  // Stands before the application because the sink writes here: lines may come while the window
  // opens, and members are destroyed in reverse order, so the log also outlasts the application.
  std::vector<std::string> log_;
  Application application_{support::InvisibleWindow({320, 180}),
                           {.logSink = [this](LogLevel, std::string_view line) { log_.emplace_back(line); }}};
  Engine& engine_ = application_.engine();
  Object& root_ = engine_.world().Create("Canvas");
};

TEST_F(RealWindow, OneFingerHoldsAButtonWhileOthersTap) {
  const Input& input = engine_.Service<Input>();
  Place(anchor::kBottomLeft).Add<TouchButton>("Peek");
  int taps = 0;
  Place(anchor::kTopRight).Add<Button>().onClick.Add([&] { ++taps; });
  engine_.world().Wake();

  // Needs more than 32 bits. Cut down to an int it would be 0, the same as the first tapping
  // finger below, and the two would be confused.
  constexpr SDL_FingerID kThumb = SDL_FingerID{1} << 40;
  Finger(SDL_FINGERDOWN, kThumb, {0.1f, 0.9f});
  for (const SDL_FingerID finger : {0, 7}) {
    Finger(SDL_FINGERDOWN, finger, {0.9f, 0.1f});
    // The thumb moves between the other finger's press and release, which must neither spoil that
    // tap nor let go of the held button.
    Finger(SDL_FINGERMOTION, kThumb, {0.15f, 0.9f});
    Finger(SDL_FINGERUP, finger, {0.9f, 0.1f});
  }
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(input.ButtonHeld("Peek"));
  Finger(SDL_FINGERUP, kThumb, {0.15f, 0.9f});
  EXPECT_FALSE(input.ButtonHeld("Peek"));
}

TEST_F(RealWindow, AnInputTakesComposedAndPastedTextAndHasTheInputMethodOnlyMeanwhile) {
  TextInput& field = Place(anchor::kCenter).Add<TextInput>();
  field.label = CreateRect(field.object(), "Label").object().Add<Text>();
  engine_.world().Wake();
  EXPECT_FALSE(SDL_IsTextInputActive());
  Finger(SDL_FINGERDOWN, 0, {0.5f, 0.5f});
  Finger(SDL_FINGERUP, 0, {0.5f, 0.5f});
  EXPECT_TRUE(SDL_IsTextInputActive());

  Send({.edit = {.type = SDL_TEXTEDITING, .text = "pai"}});
  EXPECT_THAT(support::ShownTexts(engine_), ElementsAre("pai"));
  // This event carries a pointer and not a fixed array. Whoever takes it from the queue has to
  // free the text with SDL's allocator, so it is allocated there too.
  Send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("pai zhuo")}});
  EXPECT_THAT(support::ShownTexts(engine_), ElementsAre("pai zhuo"));
  // Composed text is shown but is not yet the field's value; the text event below commits it.
  EXPECT_EQ(field.text(), "");
  Send({.text = {.type = SDL_TEXTINPUT, .text = "牌桌"}});

  // The line break is dropped on pasting: the field goes from two characters to four, not five.
  engine_.Service<Host>().setClipboard("Я\nş");
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_V);
  EXPECT_THAT(support::ShownTexts(engine_), ElementsAre("牌桌Яş"));

  SendKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
  SendKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(RealWindow, OnlyWebAddressesReachTheDesktop) {
  // The desktop's opener is replaced by one that notes its argument.
  const support::TempDir folder;
  const auto opener = folder.path() / "xdg-open";
  const auto opened = folder.path() / "opened";
  WriteFileAtomically(opener, fmt::format("#!/bin/sh\necho \"$1\" >> '{}'\n", opened.string()));
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // Copied at once, since setenv may invalidate the pointer that getenv returned.
  const std::string path = std::getenv("PATH");
  // With this folder as the whole search path, only the script can be found. It still runs, as it
  // names its shell in full and echo is built into the shell.
  setenv("PATH", folder.path().c_str(), 1);
  const std::string refused[] = {"file:///etc/passwd", "/bin/sh", "--help", "ftp://a/https://b", ""};
  log_.clear();  // a window may have warned as it opened, of a missing sound device for one
  for (const std::string& address : refused) {
    engine_.Service<Host>().openUrl(address);
  }
  engine_.Service<Host>().openUrl("https://example.org/");
  setenv("PATH", path.c_str(), 1);

  EXPECT_THAT(log_,
              testing::AllOf(testing::SizeIs(std::size(refused)), testing::Each(HasSubstr("Only web"))));
  // The opener runs on its own time, so this waits up to 2000 times 10 ms, or 20 s. The shell
  // creates the file before echo fills it, hence the second condition; is_empty would throw on a
  // missing file, hence the first.
  for (int tries = 0; tries < 2000 && (!exists(opened) || is_empty(opened)); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ReadFile(opened), "https://example.org/\n");
}

TEST_F(RealWindow, TheIntrosFilmPlays) {
  quibbet::scenes::SetUpGame(engine_);
  // Runs one frame and counts the pixels whose red is above 160. A pixel has four bytes, red
  // first. Each call moves the film on, so the order of the calls matters.
  const auto brightPixelsAfter = [this](double seconds) {
    application_.RunFrame(seconds);
    const Pixels frame = application_.Capture();
    int count = 0;
    for (std::size_t red = 0; red < frame.rgba.size(); red += 4) {
      count += frame.rgba[red] > 160 ? 1 : 0;
    }
    return count;
  };
  EXPECT_LT(brightPixelsAfter(0), 100) << "it starts in the dark";
  EXPECT_GT(brightPixelsAfter(0.6), 1000);
}

}  // namespace
}  // namespace platform
