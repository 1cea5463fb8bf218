/*
 * Works the widget sample by clicks and keys, then reads back the widgets, the texts, the screen's
 * settings and the meshes' bones. The fixture builds the sample and lets half a second pass; Open
 * clicks a page's button by name and waits as long again before the page is used. The last test
 * does without the fixture and calls the bone tool on a mesh put together by hand.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "samples/samples.h"
#include "samples/tools/bone_tool.h"
#include "samples/widgets/demo_items.h"
#include "support/player_input.h"
#include "support/test_engine.h"

namespace quibbet::samples {
namespace {

using support::Click;
using support::PressKey;
using testing::Contains;
using testing::ElementsAre;

class WidgetSample : public testing::Test {
 protected:
  WidgetSample() {
    SetUpWidgetSample(engine);
    engine.StepSeconds(0.5);
  }

  void Open(std::string_view page) {
    ASSERT_TRUE(Click(engine, page));
    engine.StepSeconds(0.5);
  }

  support::TestEngine engine;
};

TEST_F(WidgetSample, TheBoxFollowsTheSelectorAndTheSliderButNoUnknownColour) {
  Open("Colour Box");
  DemoItems& demo = *engine.world().FindAll<DemoItems>().at(0);
  // Four steps to the right select purple, and the slider gives the fourth component, the 0.5
  // expected below.
  for (int step = 0; step < 4; ++step) {
    ASSERT_TRUE(Click(engine, "btn_right"));
  }
  demo.slider->SetValue(0.5f);
  engine.StepFrames();
  const Color purple{0.804f, 0.271f, 1, 0.5f};
  EXPECT_EQ(demo.box->color, purple);

  // Puts a name the box does not know under the current selection. The slider moves as well, so an
  // unchanged box shows that the opacity is left alone too.
  demo.colorSelector->data[demo.colorSelector->index()] = "red";
  demo.slider->SetValue(1);
  engine.StepFrames();
  EXPECT_EQ(demo.box->color, purple);

  ASSERT_TRUE(Click(engine, "ShowOrHide"));
  EXPECT_FALSE(demo.box->object().active());
}

TEST_F(WidgetSample, KeysAloneOpenAPageWorkItsSelectorAndGoBack) {
  PressKey(engine, Key::Enter);
  engine.StepSeconds(0.5);
  // Three times Up brings the focus to the selector, and Left then changes its value.
  for (const Key key : {Key::Up, Key::Up, Key::Up, Key::Left}) {
    PressKey(engine, key);
  }
  EXPECT_THAT(support::ShownTexts(engine), Contains("YELLOW"));
  PressKey(engine, Key::Escape);
  engine.StepSeconds(0.5);
  EXPECT_THAT(support::ShownTexts(engine), Contains("Quit"));
}

TEST_F(WidgetSample, TheScreenSwitchesUndoWhatTheyDid) {
  Open("Screen");
  const Screen& screen = engine.Service<Screen>();
  const std::vector<Toggle*> switches = engine.world().FindAll<Toggle>();
  // The first round of clicks turns every switch one way, and the second brings back the unlimited
  // rate, 0, and the default quality.
  for (const auto& expected : {std::pair(144, 3), std::pair(0, Screen::kDefaultQuality)}) {
    for (Toggle* toggle : switches) {
      ASSERT_TRUE(Click(toggle->object()));
    }
    engine.StepFrames();
    EXPECT_EQ(std::pair(screen.targetFrameRate, screen.quality()), expected);
  }
}

TEST_F(WidgetSample, TheBoneToolBindsAHeadToTheOtherPuppetsSkeleton) {
  Open("Bone Tool");
  // Returns a copy of the list. A head whose list equals the other puppet's body list hangs on
  // that puppet's skeleton.
  const auto bonesOf = [&](std::string_view stool, std::string_view mesh) {
    return engine.world().Find(stool)->Require(mesh).Get<MeshRenderer>()->bones;
  };
  ASSERT_TRUE(Click(engine, "SwapHeads"));
  // Without this check the comparisons below would also hold if all the lists were empty.
  EXPECT_FALSE(bonesOf("Lobby2", "HeadMesh").empty());
  EXPECT_EQ(bonesOf("Lobby2", "HeadMesh"), bonesOf("Lobby3", "BodyMesh"));
  EXPECT_EQ(bonesOf("Lobby3", "HeadMesh"), bonesOf("Lobby2", "BodyMesh"));
  EXPECT_EQ(bonesOf("Lobby3", "HeadwearMesh"), bonesOf("Lobby2", "BodyMesh")) << "the hat goes with the head";
}

TEST(BoneTool, KeepsTheMeshsOrderAndTakesEveryNamesakeOrNone) {
  support::TestEngine engine;
  const auto bone = [&](const char* name) { return Handle<Object>(engine.world().Create(name)); };
  auto& tool = bone("Mesh")->Add<BoneTool>();
  tool.skinnedMeshRenderer = tool.object().Add<MeshRenderer>();
  tool.skinnedMeshRenderer->bones = {bone("Hip"), bone("Tail"), bone("Arm")};
  // The mesh asks for Hip, Tail and Arm in turn. Hip finds entry 1; Tail finds nothing, because
  // "tail" differs in case; Arm finds entries 0 and 3. The result is 1, 0, 3: the mesh's order,
  // with the tool's own objects.
  tool.bones = {bone("Arm"), bone("Hip"), bone("tail"), bone("Arm")};
  tool.CopyBone();
  EXPECT_THAT(tool.skinnedMeshRenderer->bones, ElementsAre(tool.bones[1], tool.bones[0], tool.bones[3]));
}

}  // namespace
}  // namespace quibbet::samples
