#include "platform/java/java_activity.h"

#include <gmock/gmock.h>

#include "game/edition/send_to_android.h"
#include "support/test_engine.h"

namespace {

using namespace quibbet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A process can start only one JVM. It checks every JNI call, and aborts on a wrong one.
JNIEnv& Java() {
  // Initialised on the first call and shared by all tests. A JNIEnv belongs to the thread that
  // made it, so every caller must be on that thread.
  static JNIEnv* const java = [] {
    std::string classPath = "-Djava.class.path=" HOST_JAR;
    std::string checks = "-Xcheck:jni";
    // JNI takes the options as mutable char pointers, so the strings must live until the JVM has
    // been created.
    JavaVMOption options[] = {{classPath.data()}, {checks.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) {
      throw std::runtime_error("the JVM does not start");
    }
    return static_cast<JNIEnv*>(environment);
  }();
  return *java;
}

// Calls a static Java method without arguments. A failed bridge call that left its exception
// pending would show up here too.
void TellStandIn(const char* method) {
  const jclass standIn = Java().FindClass("standin/EchoActivity");
  Java().CallStaticVoidMethod(standIn, Java().GetStaticMethodID(standIn, method, "()V"));
  ASSERT_FALSE(Java().ExceptionCheck());
}

class JavaBridge : public testing::Test {
 protected:
  struct Ear : Component {};

  JavaBridge() {
    TellStandIn("install");
    host.Expose(game.world().Create("Ear").Add<Ear>(), "Hear",
                [this](const std::string& text) { heard.push_back(text); });
  }

  std::vector<std::string> heard;
  support::TestEngine game;
  Host& host = game.Service<Host>();
  // Optional, so that a test can end the bridge while the game lives on.
  std::optional<platform::JavaActivity> activity{std::in_place, Java(), host};
  const SendToAndroid& bridge = SendToAndroid::Instance();
};

TEST_F(JavaBridge, CallsReachTheActivityAndItsAnswersWaitForTheNextFrame) {
  bridge.SendToAndroidWithItemInfo(SendToAndroid::Buy6);
  bridge.SendToAndroidWithStatisticInfo(360, 6);
  // The die lies beyond 16 bits: Java holds it as a surrogate pair, and JNI's modified UTF-8
  // differs from plain UTF-8 there, so a careless conversion would garble it.
  host.activity->View("market://details?id=酒馆🎲");
  EXPECT_THAT(heard, IsEmpty());

  game.StepFrames();
  EXPECT_THAT(heard, ElementsAre("item 21", "interval 360 6", "view market://details?id=酒馆🎲"));
  EXPECT_THAT(game.errors, IsEmpty());
}

TEST_F(JavaBridge, AFailedCallIsLoggedAndTheNextOneWorks) {
  bridge.SendToAndroidWithItemInfo(-1);
  // Three failures in turn: the activity throws, lacks the method, or is not there at all.
  TellStandIn("installDeaf");
  bridge.SendToAndroidWithItemInfo(1);
  TellStandIn("remove");
  host.activity->View("market://details");
  EXPECT_THAT(game.errors, ElementsAre(HasSubstr("no such item"), HasSubstr("NoSuchMethodError"),
                                       HasSubstr("no current activity")));

  TellStandIn("install");
  bridge.SendToAndroidWithItemInfo(2);
  game.StepFrames();
  EXPECT_THAT(heard, ElementsAre("item 2"));
}

TEST_F(JavaBridge, NothingCrossesOnceTheBridgeHasEnded) {
  // The first message is queued before the bridge ends and still arrives with the next frame. The
  // second comes too late and is dropped, without an exception in Java.
  TellStandIn("speak");
  activity.reset();
  TellStandIn("speak");
  bridge.SendToAndroidWithItemInfo(1);
  game.StepFrames();
  EXPECT_THAT(heard, ElementsAre("unasked"));
}

}  // namespace
