#include "character/choice/choose_char_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_value.h"
#include "app/recording_event_sink.h"
#include "app/scene_load_cover.h"
#include "app/sound_controller.h"
#include "character/choice/choose_char_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using flow_test::RecordingEventSink;
using salon::ChooseCharController;
using salon::GlobalValue;
using salon::SceneLoadCover;
using testing_support::TestRuntime;

// Sets up a runtime with the choice scene ready to open. The global choice is static, so it is
// dirtied on purpose before each test and cleared afterwards to keep it from reaching other tests.
class ChooseCharTest : public ::testing::Test {
 protected:
  void SetUp() override {
    salon::RegisterChooseCharScene(rt.scenes());
    // The neighbours are registered empty: leaving the choice scene needs a target that loads, but
    // nothing in it is looked at.
    for (const char* other : {"HomeScene", "CleanScene"})
      rt.scenes().RegisterScene(other, [](Scene&) {});
    sink = RecordingEventSink::Create();
    GlobalValue::sttCHAR = "char4";  // left over from an earlier walk through the salon
    // Starts on another scene's value so that the test can see the controller change it.
    GlobalValue::currentScene = salon::SceneType::HOME_SCENE;
  }
  void TearDown() override { GlobalValue::sttCHAR = ""; }

  // Loads the scene and runs one frame so that the controller has started before a test touches
  // it. A second call loads the scene afresh, so pointers from an earlier call must not be used
  // after it.
  ChooseCharController* Open() {
    rt.LoadScene("ChooseCharScene");
    rt.RunFrames(1);
    return FindObjectOfType<ChooseCharController>();
  }

  // Press and release on a button's place on screen.
  void Tap(Transform* t) {
    Camera* cam = Camera::main();
    const Vector3 s = cam->WorldToScreenPoint(t->position());
    // Press and release fall in different frames, and a last frame lets the click be handled
    // before the caller checks.
    rt.PointerDown({s.x, s.y});
    rt.RunFrames(1);
    rt.PointerUp({s.x, s.y});
    rt.RunFrames(1);
  }

  std::string Active() { return rt.scenes().GetActiveScene()->name(); }
  // From a choice until the clean scene is up: the spin, then the cover fading in.
  static constexpr float kLeaveTime =
      ChooseCharController::kSpinTime + ChooseCharController::kCoverFadeInTime + 0.05f;

  TestRuntime rt;
  RecordingEventSink* sink = nullptr;
};

TEST_F(ChooseCharTest, StartClearsTheChoiceAndNamesTheScene) {
  ChooseCharController* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(GlobalValue::sttCHAR, "");
  EXPECT_EQ(GlobalValue::currentScene, salon::SceneType::CHOOSE_CHAR_SCENE);
  ASSERT_EQ(c->listButton.size(), 9u);
  ASSERT_EQ(c->listImage.size(), 9u);
  // Button names count from 1 while the list counts from 0, so listButton[2] is char3.
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(c->listButton[i]->gameObject()->name(), "char" + std::to_string(i + 1));
}

TEST_F(ChooseCharTest, PressingACardStoresItLogsAndLoadsTheCleanScene) {
  ChooseCharController* c = Open();
  // Opening the scene may already have recorded events; clearing them lets the later comparisons
  // be exact.
  sink->events.clear();
  Transform* third = c->listButton[2]->transform();
  const Vector3 s = Camera::main()->WorldToScreenPoint(third->position());
  rt.PointerDown({s.x, s.y});
  rt.RunFrames(1);
  rt.PointerUp({s.x, s.y});
  rt.RunFrames(1);  // the click is raised
  EXPECT_EQ(GlobalValue::sttCHAR, "char3");
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char3"}));
  rt.RunSeconds(kLeaveTime);
  // The scene event comes after the choice event and only once the leave has run, so the order of
  // the list is part of the check.
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char3", "Scene_CleanScene"}));
  EXPECT_EQ(Active(), "CleanScene");
}

TEST_F(ChooseCharTest, TheChosenCardSpinsInSightThenTheCoverFadesInAndTheCleanSceneLoads) {
  ChooseCharController* c = Open();
  sink->events.clear();
  c->ClickButtonMenuItem(2);
  rt.RunSeconds(ChooseCharController::kSpinTime - 0.1f);
  EXPECT_EQ(Active(), "ChooseCharScene") << "the spin is still on screen";
  // The full turn is 180 degrees, so with a tenth of a second left the card must already be past
  // 150.
  EXPECT_GT(c->listImage[2]->localEulerAngles().z, 150.0f);
  // There may be no cover object yet at this point, so a null instance counts as not covering.
  const SceneLoadCover* cover = SceneLoadCover::instance.get();
  EXPECT_FALSE(cover && cover->isCovering()) << "nothing hides the spin";

  // The first tenth finishes the spin; the rest brings the clock to the middle of the fade, where
  // alpha must lie clearly between its two ends.
  rt.RunSeconds(0.1f + ChooseCharController::kCoverFadeInTime / 2);
  ASSERT_TRUE(SceneLoadCover::instance);
  cover = SceneLoadCover::instance.get();
  EXPECT_TRUE(cover->isCovering());
  EXPECT_GT(cover->group->alpha, 0.2f) << "the cover fades in after the spin";
  EXPECT_LT(cover->group->alpha, 0.95f) << "and is still on its way up";
  EXPECT_EQ(Active(), "ChooseCharScene");

  // Runs the second half of the fade plus a small margin for the load itself.
  rt.RunSeconds(ChooseCharController::kCoverFadeInTime / 2 + 0.05f);
  EXPECT_EQ(Active(), "CleanScene");
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char3", "Scene_CleanScene"}));
}

TEST_F(ChooseCharTest, ChosenPictureShowsUprightAndTheOthersHide) {
  ChooseCharController* c = Open();
  // Puts the picture into the wrong state first, tilted and hidden, so the test proves that the
  // choice resets both instead of finding them right by chance.
  c->listImage[4]->SetLocalEulerAngles({0, 0, 33});
  c->listImage[4]->gameObject()->SetActive(false);
  c->ClickButtonMenuItem(4);
  for (int j = 0; j < 9; ++j) EXPECT_EQ(c->listImage[j]->gameObject()->activeSelf(), j == 4) << j;
  EXPECT_FLOAT_EQ(c->listImage[4]->localEulerAngles().z, 0.0f) << "the spin starts upright";
  EXPECT_FALSE(c->hand->activeSelf());
}

// Without a clean scene to go to, the choice stays on screen and the spin can be watched.
TEST(ChooseCharSpinTest, ChosenPictureTurnsHalfWayRoundInOneSecond) {
  TestRuntime rt;
  salon::RegisterChooseCharScene(rt.scenes());
  rt.LoadScene("ChooseCharScene");
  rt.RunFrames(1);
  ChooseCharController* c = FindObjectOfType<ChooseCharController>();
  ASSERT_NE(c, nullptr);
  c->ClickButtonMenuItem(7);
  Transform* picture = c->listImage[7].get();
  rt.RunSeconds(0.5f);
  const float half = picture->localEulerAngles().z;
  // The range is wide because only the progress matters here, not the exact course of the turn: it
  // has begun and is not finished.
  EXPECT_GT(half, 20.0f);
  EXPECT_LT(half, 160.0f);
  // Together with the first half second this makes 1.1 s, just past the end of the turn, so the
  // angle must have settled at 180.
  rt.RunSeconds(0.6f);
  EXPECT_NEAR(picture->localEulerAngles().z, 180.0f, 0.5f);
  EXPECT_EQ(GlobalValue::sttCHAR, "char8");
  // The cover that came up after the spin goes again: the choice stays playable.
  rt.RunSeconds(ChooseCharController::kCoverFadeInTime + salon::SceneLoadCover::kFadeOutTime +
                0.1f);
  ASSERT_TRUE(salon::SceneLoadCover::instance);
  EXPECT_FALSE(salon::SceneLoadCover::instance->isCovering());
  // This test runs without the fixture, so it has to clear the static choice itself.
  GlobalValue::sttCHAR = "";
}

TEST_F(ChooseCharTest, OnlyTheFirstPressCounts) {
  ChooseCharController* c = Open();
  sink->events.clear();
  c->ClickButtonMenuItem(0);
  // The second press comes before any frame has run, so the guard must be in force as soon as the
  // first call returns; otherwise char7 would replace char1.
  c->ClickButtonMenuItem(6);
  EXPECT_EQ(GlobalValue::sttCHAR, "char1");
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char1"}));
  EXPECT_TRUE(c->listImage[0]->gameObject()->activeSelf());
  EXPECT_FALSE(c->listImage[6]->gameObject()->activeSelf());
}

TEST_F(ChooseCharTest, HomeGoesBackOnlyWhileNothingIsChosen) {
  {
    ChooseCharController* c = Open();
    sink->events.clear();
    c->ClickButtonMenuItem(1);
    c->BackToHomeScene(nullptr);  // same frame
    rt.RunSeconds(ChooseCharController::kSpinTime / 2);
    c->BackToHomeScene(nullptr);  // while the card spins
    // Neither call to go home may leave a trace: a Scene_HomeScene entry here would mean two scene
    // changes competing.
    EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char2"}));
    rt.RunSeconds(kLeaveTime);
    EXPECT_EQ(sink->events, (std::vector<std::string>{"Character_char2", "Scene_CleanScene"}));
    EXPECT_EQ(Active(), "CleanScene");
  }
  // The scene is opened again because the first controller went with its scene; the new one starts
  // with nothing chosen, so home works.
  ChooseCharController* c = Open();
  sink->events.clear();
  Tap(c->btnHome->transform());
  EXPECT_EQ(sink->events, (std::vector<std::string>{"Scene_HomeScene"}));
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_EQ(GlobalValue::sttCHAR, "");
}

TEST_F(ChooseCharTest, UnknownButtonNameBecomesTheChosenId) {
  ChooseCharController* c = Open();
  // The stored id is the button object's name, not its place in the list, so renaming an object in
  // the scene changes what is saved and logged.
  c->listButton[0]->gameObject()->SetName("guest");
  c->ClickButtonMenuItem(0);
  EXPECT_EQ(GlobalValue::sttCHAR, "guest");
  EXPECT_TRUE(sink->Has("Character_guest"));
}

TEST_F(ChooseCharTest, FirstVisitShowsTheHandByTheNinthCardThenItGoes) {
  ChooseCharController* c = Open();
  // The visit is marked as soon as the scene has opened, not when the hint ends, so leaving early
  // still counts as the first visit.
  EXPECT_EQ(rt.settings().GetInt("Choose"), 1);
  ASSERT_TRUE(c->hand);
  EXPECT_TRUE(c->hand->activeSelf());
  EXPECT_TRUE(c->curCo.running());
  rt.RunFrames(2);
  const Vector3 ninth = c->listButton[8]->transform()->position();
  const Vector3 at = c->hand->transform()->position();
  // The hand sits at a fixed offset from the ninth card, 0.9 to the right and 1.3 below, so it
  // follows if the card is moved.
  EXPECT_NEAR(at.x, ninth.x + 0.9f, 1e-3f);
  EXPECT_NEAR(at.y, ninth.y - 1.3f, 1e-3f);
  auto* skeleton = c->hand->GetComponentInChildren<SkeletonGraphic>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_NE(skeleton->state(), nullptr);
  // The pressing motion plays on track 1, so asking track 0 would not find it.
  auto track = skeleton->state()->GetCurrent(1);
  ASSERT_TRUE(track);
  EXPECT_EQ(track->animationName(), "Click");
  EXPECT_TRUE(track->loop);

  rt.RunSeconds(5.2f);
  EXPECT_FALSE(c->hand->activeSelf()) << "the hand hides itself after five seconds";
  // Two more seconds make sure that the hint does not come back and that its coroutine has ended.
  rt.RunSeconds(2.0f);
  EXPECT_FALSE(c->hand->activeSelf());
  EXPECT_FALSE(c->curCo.running());
}

TEST_F(ChooseCharTest, LaterVisitsHaveNoHint) {
  // Must be set before the scene opens, since the controller decides about the hint as it starts.
  rt.settings().SetInt("Choose", 1);
  ChooseCharController* c = Open();
  EXPECT_FALSE(c->hand->activeSelf());
  EXPECT_FALSE(c->curCo.running());
}

TEST_F(ChooseCharTest, AnEarlierCharacterIsRemoved) {
  GameObject* myChar = GameObject::Create("MyChar");
  // Kept across scene loads, so the load alone would not remove it; its absence shows that the
  // choice scene does.
  DontDestroyOnLoad(myChar);
  Open();
  EXPECT_EQ(rt.FindAny("MyChar"), nullptr);
}

TEST_F(ChooseCharTest, PressesAreReleasedWhenTheSceneGoes) {
  ChooseCharController* c = Open();
  // The buttons are fetched first because the controller cannot be used once destroyed. Only the
  // controller component goes; the buttons stay, and a listener left on them would call into a
  // dead object.
  Button* first = c->listButton[0].get();
  salon::UIButton_Tavvo* home = c->btnHome.get();
  EXPECT_EQ(first->onClick.Count(), 1);
  EXPECT_EQ(home->onClickEvent.Count(), 1);
  Destroy(c);
  rt.RunFrames(1);
  EXPECT_EQ(first->onClick.Count(), 0);
  EXPECT_EQ(home->onClickEvent.Count(), 0);
}

}  // namespace
