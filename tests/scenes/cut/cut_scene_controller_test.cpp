/*
 * Drives the cut scene's controller by direct calls, in a small scene built by hand, and checks
 * what the calls leave in the hanging links, the bubble, the sound, the buttons and GlobalValue.
 * The fixture runs one frame so that the controller starts, and only then sets the starting values
 * the tests compare with. A stroke is TouchBegin, TouchMove and TouchEnd in that order, and its
 * effect depends on the tool in GlobalValue::TOOL_USING, which therefore has to be set first.
 * GlobalValue is static state, reset before and after each test.
 */
#include "scenes/cut/cut_scene_controller.h"

#include <gtest/gtest.h>

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/cut/hanging_link.h"
#include "support/test_runtime.h"

using namespace salon;
using cut_test::Link;
using cut_test::MakeLink;
using platform::Color;
using platform::GameObject;
using testing_support::TestRuntime;

namespace {

class CutSceneControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    GameObject* sound = GameObject::Create("SoundController");
    effect = sound->AddComponent<platform::AudioSource>();
    sound->AddComponent<SoundController>()->effectAudioSource = effect;
    sparkly = MakeLink("Garland", true);
    plain = MakeLink("Ribbon", false);
    GameObject* bubble = GameObject::Create("Bubble");
    bubble->SetTag("Bubble");
    bubbleBody = bubble->AddComponent<platform::Rigidbody2D>();

    GameObject* go = GameObject::Create("CutSceneController");
    controller = go->AddComponent<CutSceneController>();
    controller->clips = platform::AudioClip::Load("Sounds/Wind");
    for (const char* nav : {"BackBtn", "NextBtn"})
      controller->navigationButtons.emplace_back(
          GameObject::Create(nav)->AddComponent<platform::Button>());
    // Size 1 is a height that none of the tested OnPinks calls gives (they set 105 or 125), so a
    // tab they skip can be told apart.
    for (int i = 0; i < 5; ++i) {
      auto* tab = GameObject::Create("Tab" + std::to_string(i))->AddComponent<platform::Button>();
      platform::RectTransform::Of(tab->gameObject())->SetSizeDelta({1, 1});
      controller->btnGroup.emplace_back(tab);
    }
    // A later visit: the controller's start leaves the tutorial alone.
    platform::Settings::SetInt(GlobalValue::HasReachCutScene, 1);
    // The objects and the visit flag must be in place before this frame, in which the controller
    // starts; the values below come after it so that the start cannot overwrite them.
    rt.RunFrames(1);
    // Known starting values, distinct from what the strokes leave.
    sparkly.collider->SetEnabled(false);
    plain.collider->SetEnabled(false);
    sparkly.body->SetGravityScale(1);
    plain.body->SetGravityScale(1);
    GlobalValue::is20 = true;
  }
  void TearDown() override { GlobalValue::ResetForTests(); }
  bool NavOne() const { return controller->navigationButtons[1]->interactable; }
  platform::Vector2 TabSize(int i) const {
    return platform::RectTransform::Of(controller->btnGroup[static_cast<size_t>(i)]->gameObject())
        ->sizeDelta();
  }

  TestRuntime rt;
  // Borrowed pointers to components of the scene's objects; the fixture never frees them.
  platform::AudioSource* effect = nullptr;
  Link sparkly, plain;
  platform::Rigidbody2D* bubbleBody = nullptr;
  CutSceneController* controller = nullptr;
};

enum class Phase { Begin, Move, End };

// What the scene looks like after each phase of one stroke.
struct StrokeRow {
  // Expected state right after the phase has run, not the change it made; a value set by an
  // earlier row is expected again in later ones.
  Phase phase;
  bool soundPlaying, soundLooping;
  bool sparklyCollider, plainCollider;
  bool sparklyLineWhite;
  bool navOne;
  float sparklyGravity, plainGravity, bubbleGravity;
  bool is20;
};

// The name becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores; the tool goes into TOOL_USING.
struct StrokeCase {
  const char* name;
  const char* tool;
  std::vector<StrokeRow> rows;
};

// Printed by name: test names must not carry addresses.
void PrintTo(const StrokeCase& c, std::ostream* os) {
  *os << c.name;
}

class StrokeTableTest : public CutSceneControllerTest,
                        public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeTableTest, EachPhaseLeavesTheLinksAndTheSoundAsTheToolWants) {
  const StrokeCase& c = GetParam();
  GlobalValue::TOOL_USING = c.tool;
  // Nothing is reset between rows, so they form one stroke. The spray turns the sparkly line white
  // in Move, and it is still white in End.
  for (const StrokeRow& row : c.rows) {
    switch (row.phase) {
      case Phase::Begin:
        controller->TouchBegin();
        break;
      case Phase::Move:
        controller->TouchMove();
        break;
      case Phase::End:
        controller->TouchEnd();
        break;
    }
    SCOPED_TRACE(static_cast<int>(row.phase));
    EXPECT_EQ(effect->isPlaying(), row.soundPlaying);
    EXPECT_EQ(effect->loop, row.soundLooping);
    EXPECT_EQ(sparkly.collider->enabled(), row.sparklyCollider);
    EXPECT_EQ(plain.collider->enabled(), row.plainCollider);
    // Comparing first and then matching the bool lets a false row demand that the line is not
    // white yet.
    EXPECT_EQ(sparkly.line->material()->GetColor("_Color") == Color::white(), row.sparklyLineWhite);
    EXPECT_NE(plain.line->material()->GetColor("_Color"), Color::white())
        << "a link without particles keeps its colour";
    EXPECT_EQ(NavOne(), row.navOne);
    EXPECT_FLOAT_EQ(sparkly.body->gravityScale(), row.sparklyGravity);
    EXPECT_FLOAT_EQ(plain.body->gravityScale(), row.plainGravity);
    EXPECT_FLOAT_EQ(bubbleBody->gravityScale(), row.bubbleGravity);
    EXPECT_EQ(GlobalValue::is20, row.is20);
  }
}

// The tools part at the release: the spray takes the sparkly gravity from 1 to 0 and makes is20
// false, the dryer sets 20 and keeps is20 true. The dryer also switches on both colliders at Begin
// and turns the bubble's gravity to -0.5 in Move. Gravity of the plain link stays 1 throughout.
INSTANTIATE_TEST_SUITE_P(
    Tools, StrokeTableTest,
    ::testing::Values(
        // phase, playing, looping, sparkly collider, plain collider, line white, nav 1,
        // gravity sparkly, plain, bubble, is20
        StrokeCase{"Spray",
                   "Tool_Spray",
                   {{Phase::Begin, true, true, false, false, false, true, 1, 1, 1, true},
                    {Phase::Move, true, true, false, false, true, false, 1, 1, 1, true},
                    {Phase::End, false, false, false, false, true, true, 0, 1, 1, false}}},
        StrokeCase{"Dryer",
                   "Tool_Wind2",
                   {{Phase::Begin, true, true, true, true, false, true, 1, 1, 1, true},
                    {Phase::Move, true, true, true, true, true, false, 1, 1, -0.5f, true},
                    {Phase::End, false, false, true, true, true, true, 20, 1, -0.5f, true}}},
        // Any other tool: only the navigation button follows the touch.
        StrokeCase{"Scissors",
                   "Tool_Scissors_Thining",
                   {{Phase::Begin, false, false, false, false, false, true, 1, 1, 1, true},
                    {Phase::Move, false, false, false, false, false, false, 1, 1, 1, true},
                    {Phase::End, false, false, false, false, false, true, 1, 1, 1, true}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The dryer's stroke has no TouchMove, so begin and end alone bring the gravity to 20; the spray
// then has to take it from 20 to 0, not just from the starting 1.
TEST_F(CutSceneControllerTest, SprayAfterDryerSetsIs20FalseAndStillsTheLinks) {
  GlobalValue::TOOL_USING = "Tool_Wind2";
  controller->TouchBegin();
  controller->TouchEnd();
  EXPECT_TRUE(GlobalValue::is20);
  EXPECT_FLOAT_EQ(sparkly.body->gravityScale(), 20);
  GlobalValue::TOOL_USING = "Tool_Spray";
  controller->TouchBegin();
  controller->TouchMove();
  controller->TouchEnd();
  EXPECT_FALSE(GlobalValue::is20);
  EXPECT_FLOAT_EQ(sparkly.body->gravityScale(), 0);
}

TEST_F(CutSceneControllerTest, ChoosingAToolOtherThanSprayOrDryerStillsTheSparklyLinks) {
  struct Case {
    const char* tool;
    float expected;
  };
  for (const Case& c : {Case{"Tool_Brush", 0.0f}, Case{"Tool_Spray", 1.0f},
                        Case{"Tool_Wind2", 1.0f}, Case{"Tool_Curl", 0.0f}}) {
    // Back to 1 for each tool, since the 0 left by Tool_Brush would otherwise be found in the
    // Tool_Spray case, which expects no change.
    sparkly.body->SetGravityScale(1);
    controller->ButtonClickListener(c.tool);
    EXPECT_EQ(GlobalValue::TOOL_USING, c.tool);
    EXPECT_FLOAT_EQ(sparkly.body->gravityScale(), c.expected) << c.tool;
    EXPECT_FLOAT_EQ(plain.body->gravityScale(), 1) << c.tool;
  }
}

TEST_F(CutSceneControllerTest, TabSizesFollowTheChosenTab) {
  struct Case {
    int onPink;
    std::array<float, 5> heights;  // tab 1 is never resized
  };
  const float untouched = 1;
  // The chosen tab gets 125 and the others 105, so OnPinks(3) gives 105, 1, 105, 125, 105. Case 4
  // has to stay last: the loop after this one expects its heights.
  for (const Case& c :
       {Case{0, {125, untouched, 105, 105, 105}}, Case{3, {105, untouched, 105, 125, 105}},
        Case{4, {105, untouched, 105, 105, 125}}}) {
    controller->OnPinks(c.onPink);
    EXPECT_EQ(controller->OnPink, c.onPink);
    for (int i = 0; i < 5; ++i)
      EXPECT_FLOAT_EQ(TabSize(i).y, c.heights[static_cast<size_t>(i)])
          << "onPink " << c.onPink << " tab " << i;
  }
  // 1 (and anything else) is stored and resizes nothing.
  for (int onPink : {1, 7, -2}) {
    controller->OnPinks(onPink);
    EXPECT_EQ(controller->OnPink, onPink);
    EXPECT_FLOAT_EQ(TabSize(4).y, 125);
    EXPECT_FLOAT_EQ(TabSize(0).y, 105);
  }
}

TEST_F(CutSceneControllerTest, TabsTwoZeroAndFourArePressableOnlyAfterTheTutorial) {
  controller->interactBTNOff();
  for (int i : {0, 2, 4}) EXPECT_FALSE(controller->btnGroup[static_cast<size_t>(i)]->interactable);
  EXPECT_TRUE(controller->btnGroup[1]->interactable);
  platform::Settings::SetInt(GlobalValue::CurrentToolStepTutorial, 18);
  controller->interactBTNOn();
  EXPECT_FALSE(controller->btnGroup[0]->interactable);
  // Step 19 is enough for interactBTNOn to open the tabs; 18 above checks the step just below it.
  platform::Settings::SetInt(GlobalValue::CurrentToolStepTutorial, 19);
  controller->interactBTNOn();
  for (int i : {0, 2, 4}) EXPECT_TRUE(controller->btnGroup[static_cast<size_t>(i)]->interactable);
}

TEST_F(CutSceneControllerTest, BoysOnlyObjectsShowForBoys) {
  GameObject* razor = GameObject::Create("Tool_Razor");
  controller->hiddenObject.emplace_back(razor);
  for (const char* id : {"char5", "char7", "char8"}) {
    GlobalValue::sttCHAR = id;
    controller->Hide();
    EXPECT_TRUE(razor->activeSelf()) << id;
  }
  // Hide has to work both ways on one object: the razor was shown by the loop above and is hidden
  // here.
  for (const char* id : {"char1", "char9", ""}) {
    GlobalValue::sttCHAR = id;
    controller->Hide();
    EXPECT_FALSE(razor->activeSelf()) << id;
  }
}

}  // namespace
