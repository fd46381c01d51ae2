/*
 * Drives a TouchController with simulated pointer input and checks its position mapping, touch
 * state, effects, cut line and tool sounds. The shared fixture clears the global state and the
 * pool, creates a controller and counts its start and stop events. Most tests then press, move or
 * release the pointer and run frames before reading the controller; the others call its methods
 * directly. The sound tests add an audio channel and named clips, so the clip left on the channel
 * tells what was played.
 */
#include "hair/touch_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/sound_controller.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector2;
using testing_support::TestRuntime;

class TouchControllerTest : public ::testing::Test {
 protected:
  // An interface panel of `size` reference pixels whose centre sits at `at` in scene units
  // (192 reference pixels to the unit).
  void Panel(Vector2 at, Vector2 size) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    GameObject* go = GameObject::Create("Panel", canvas->transform());
    auto* rect = platform::RectTransform::Of(go);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at * 192.0f);
    go->AddComponent<platform::UIImage>();
  }
  void SetUp() override {
    // The picked tool, the colour board flag and the pool are static and outlive a test, so they
    // are cleared before the controller exists and again in TearDown. Otherwise a board left open
    // by one test would make the next ignore its touches.
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    tc = GameObject::Create("TouchController")->AddComponent<TouchController>();
    tc->StartTouching.Add([this] { ++starts; });
    tc->StopTouching.Add([this] { ++stops; });
  }
  void TearDown() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  // Frames (1-based, counted from the press) on which a new effect instance appeared.
  std::vector<int> EffectFrames(ToolEnum tool, int heldFrames) {
    GlobalValue::CurrentPickedTool = tool;
    std::vector<int> frames;
    rt.PointerDownWorld({0, 0});
    // The baseline is whatever instance an earlier run left behind, so only a change during this
    // run is counted. Instances are told apart by address: two effects in a row on the same object
    // would count as one.
    platform::GameObject* last = tc->currentEffectGO.get();
    for (int f = 1; f <= heldFrames; ++f) {
      rt.PointerMoveWorld({0.01f * static_cast<float>(f), 0});
      rt.RunFrames(1);
      if (tc->currentEffectGO.get() != last) {
        frames.push_back(f);
        last = tc->currentEffectGO.get();
      }
    }
    rt.PointerUpWorld({0, 0});
    rt.RunFrames(1);
    return frames;
  }
  TestRuntime rt;
  TouchController* tc = nullptr;
  int starts = 0, stops = 0;
};

TEST_F(TouchControllerTest, PixelsMapToSceneUnits) {
  EXPECT_FLOAT_EQ(tc->widthSize, 1080.0f);
  EXPECT_FLOAT_EQ(tc->heightSize, 1920.0f);
  struct Case {
    Vector2 px, scene;
  };
  // 1920 pixels span 10 units and the origin is the middle of the screen, so x = (810 - 540) / 192
  // = 1.40625 and y = (1440 - 960) / 192 = 2.5.
  const Case cases[] = {
      {{540, 960}, {0, 0}},
      {{0, 0}, {-2.8125f, -5}},
      {{1080, 1920}, {2.8125f, 5}},
      {{810, 1440}, {1.40625f, 2.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(tc->ConvertToTransformPosX(c.px.x), c.scene.x);
    EXPECT_FLOAT_EQ(tc->ConvertToTransformPosY(c.px.y), c.scene.y);
  }
}

TEST_F(TouchControllerTest, BlockedAreasRefuseTouchesThatStartInThem) {
  GameObject* box = GameObject::Create("Box");
  box->transform()->SetPosition({1, 1, 0});
  box->transform()->SetLocalScale({2, 1, 1});
  tc->listBlockBoxCollider.emplace_back(box->AddComponent<platform::BoxCollider2D>());
  struct Case {
    Vector2 at;
    bool valid;
  };
  // Centre (1, 1) and scale (2, 1) make the box cover x from 0 to 2 and y from 0.5 to 1.5. So
  // (1.99, 1.49) is just inside a corner, (2.1, 1) is past the right edge and (1, 1.6) is above
  // the top.
  const Case cases[] = {
      {{1, 1}, false},   {{1.99f, 1.49f}, false}, {{2.1f, 1}, true},
      {{1, 1.6f}, true}, {{0, 0}, true},
  };
  for (const Case& c : cases) {
    tc->currentPosX = c.at.x;
    tc->currentPosY = c.at.y;
    EXPECT_EQ(tc->CheckIfTouchValid(), c.valid) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(TouchControllerTest, TouchStartingOnAPanelNeverBecomesATouch) {
  // 384 x 192 reference pixels are 2 x 1 units, so the panel covers y from -4.5 to -3.5: the press
  // lands on it and the later move to (0, 1) is well clear.
  Panel({0, -4}, {384, 192});
  rt.RunFrames(1);
  rt.PointerDownWorld({0, -4});
  rt.RunFrames(1);
  rt.PointerMoveWorld({0, 1});
  rt.RunFrames(3);
  // Where the press began decides for the whole stroke: three frames held off the panel do not
  // make it a touch, and its release must not send a stop without a start.
  EXPECT_FALSE(tc->isTouching);
  EXPECT_EQ(starts, 0);
  EXPECT_NEAR(tc->currentPosY, -4.0f, 1e-4f) << "the position is still read on the press";
  rt.PointerUpWorld({0, 1});
  rt.RunFrames(1);
  EXPECT_EQ(stops, 0);
}

TEST_F(TouchControllerTest, DragVectorIsZeroOnThePressThenTheMovement) {
  rt.PointerDownWorld({1, 1});
  rt.RunFrames(1);
  EXPECT_TRUE(tc->isTouching);
  EXPECT_EQ(starts, 1);
  // The press has no earlier point in its stroke to measure from, so the drag is zero; the next
  // frame gives (1.5 - 1, 0.75 - 1) = (0.5, -0.25).
  EXPECT_NEAR(tc->deltaVector.x, 0.0f, 1e-5f);
  EXPECT_NEAR(tc->deltaVector.y, 0.0f, 1e-5f);
  rt.PointerMoveWorld({1.5f, 0.75f});
  rt.RunFrames(1);
  EXPECT_NEAR(tc->deltaVector.x, 0.5f, 1e-4f);
  EXPECT_NEAR(tc->deltaVector.y, -0.25f, 1e-4f);
  EXPECT_NEAR(tc->intialTouchPos.x, 1.0f, 1e-4f);
  EXPECT_NEAR(tc->currentTouchPos.x, 1.5f, 1e-4f);
  rt.PointerUpWorld({1.5f, 0.75f});
  rt.RunFrames(1);
  EXPECT_FALSE(tc->isTouching);
  EXPECT_EQ(stops, 1);
}

TEST_F(TouchControllerTest, OpenColourBoardSkipsEveryFrame) {
  GlobalValue::IsOpenColorBoard = true;
  rt.PointerDownWorld({1, 1});
  rt.RunFrames(2);
  EXPECT_FALSE(tc->isTouching);
  EXPECT_EQ(starts, 0);
}

TEST_F(TouchControllerTest, SparklesAndPuffsComeAtTheirPace) {
  tc->StarPar = platform::MakePrefab("Star", [](GameObject&) {});
  tc->colorSmoke = platform::MakePrefab(
      "Puff", [](GameObject& go) { go.AddComponent<platform::SpriteRenderer>(); });
  // The comb's effect comes on the first held frame and then every 20 frames, the colour tool's
  // every 10. The second run starts at 1 again, so a new stroke does not wait out the pace of the
  // last.
  EXPECT_EQ(EffectFrames(ToolEnum::Tool_Comb, 45), (std::vector<int>{1, 21, 41}));
  EXPECT_EQ(EffectFrames(ToolEnum::Tool_Colors, 25), (std::vector<int>{1, 11, 21}));
  auto* puff = tc->currentEffectGO->GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(puff);
  EXPECT_EQ(puff->color, (platform::Color{1, 0, 0, 0.25f})) << "the picked colour, faint";
  EXPECT_TRUE(EffectFrames(ToolEnum::Tool_Soap, 5).empty());
}

TEST_F(TouchControllerTest, CutLineKeepsTheLastTenPointsAndGoesAtRelease) {
  auto* line = GameObject::Create("CutLine")->AddComponent<platform::LineRenderer>();
  tc->cutLineRenderer = line;
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Scissors_Straight;
  rt.PointerDownWorld({0, 0});
  // Each frame adds a point at x = 0.1 * f. After 15 frames the points of frames 6 to 15 remain,
  // oldest first: index 0 holds 0.6 and index 9 holds 1.5.
  for (int f = 1; f <= 15; ++f) {
    rt.PointerMoveWorld({0.1f * static_cast<float>(f), 0});
    rt.RunFrames(1);
    EXPECT_LE(line->positionCount(), 10);
  }
  ASSERT_EQ(line->positionCount(), 10);
  EXPECT_NEAR(line->GetPosition(9).x, 1.5f, 1e-4f);
  EXPECT_NEAR(line->GetPosition(0).x, 0.6f, 1e-4f);
  rt.PointerUpWorld({1.5f, 0});
  rt.RunFrames(1);
  EXPECT_EQ(line->positionCount(), 0);

  // Other tools leave the line alone at release.
  line->SetPositionCount(4);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  rt.PointerDownWorld({0, 0});
  rt.RunFrames(2);
  rt.PointerUpWorld({0, 0});
  rt.RunFrames(1);
  EXPECT_EQ(line->positionCount(), 4);
}

class TouchSoundTest : public TouchControllerTest {
 protected:
  void SetUp() override {
    // The base must run first: it creates the controller whose clips are filled in below.
    TouchControllerTest::SetUp();
    GameObject* go = GameObject::Create("SoundController");
    channel = go->AddComponent<platform::AudioSource>();
    sound = go->AddComponent<SoundController>();
    sound->effectAudioSource = channel;
    tc->soapSound = std::make_shared<platform::AudioClip>("soap", 0.5f);
    tc->combSound = std::make_shared<platform::AudioClip>("comb", 0.5f);
    tc->magicSound = std::make_shared<platform::AudioClip>("magic", 0.5f);
  }
  platform::AudioSource* channel = nullptr;
  SoundController* sound = nullptr;
};

TEST_F(TouchSoundTest, EachToolPlaysItsClip) {
  struct Case {
    ToolEnum tool;
    const char* clip;  // null: no sound
  };
  const Case cases[] = {{ToolEnum::Tool_Soap, "soap"},
                        {ToolEnum::Tool_Brush, "comb"},
                        {ToolEnum::Tool_Magic2, "magic"},
                        {ToolEnum::Tool_Towel, nullptr},
                        {ToolEnum::Tool_Colors, nullptr}};
  for (const Case& c : cases) {
    // A clip still playing is not replaced, so the channel is stopped and emptied before each
    // case. The empty clip is also how a tool without a sound is recognised.
    channel->Stop();
    channel->clip = nullptr;
    GlobalValue::CurrentPickedTool = c.tool;
    tc->PlaySound();
    if (c.clip) {
      ASSERT_TRUE(channel->clip) << ToString(c.tool);
      EXPECT_EQ(channel->clip->name(), c.clip);
      EXPECT_TRUE(channel->isPlaying());
    } else {
      EXPECT_FALSE(channel->clip) << ToString(c.tool);
    }
  }
}

TEST_F(TouchSoundTest, APlayingClipIsNeverRestartedAndMutedEffectsStaySilent) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  tc->PlaySound();
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
  tc->PlaySound();
  EXPECT_EQ(channel->clip->name(), "soap");

  channel->Stop();
  channel->clip = nullptr;
  sound->isTurnOnEffect = false;
  tc->PlaySound();
  EXPECT_FALSE(channel->clip);
  EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
}  // namespace salon
