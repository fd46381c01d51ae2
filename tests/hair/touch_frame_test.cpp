/*
 * Checks how pointer input becomes a touch frame, first on plain values and then in a running
 * scene. The value tests feed hand-made pointer steps to NextTouchFrame and compare position, drag
 * and flags. The scene tests send presses, moves and releases in screen pixels, run frames so that
 * the stage's controller takes them in, and then read its frame, its events or the strand's nodes.
 * They cover resized windows and strokes or taps that begin on a button.
 */
#include "hair/touch_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hair_tool_stage.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using testing_support::TestRuntime;

void ExpectNear(Vector2 got, Vector2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST(TouchFrameTest, StepsOfAStrokeAndOfRefusedPresses) {
  struct Step {
    const char* what;
    PointerStep pointer;
    Vector2 position, previous, drag;
    bool touching, started, ended;
  };
  auto at = [](Vector2 p, bool down, bool held, bool up, bool refused = false) {
    PointerStep s;
    s.scene = p;
    s.down = down;
    s.held = held;
    s.up = up;
    s.refused = refused;
    return s;
  };
  // Each step starts from the frame the one before it left.
  const Step steps[] = {
      {"press", at({1, 2}, true, true, false), {1, 2}, {1, 2}, {0, 0}, true, true, false},
      {"move",
       at({1.5f, 1}, false, true, false),
       {1.5f, 1},
       {1, 2},
       {0.5f, -1},
       true,
       false,
       false},
      {"hold still",
       at({1.5f, 1}, false, true, false),
       {1.5f, 1},
       {1.5f, 1},
       {0, 0},
       true,
       false,
       false},
      {"release", at({2, 0}, false, false, true), {1.5f, 1}, {1.5f, 1}, {0, 0}, false, false, true},
      {"idle", at({3, 3}, false, false, false), {1.5f, 1}, {1.5f, 1}, {0, 0}, false, false, false},
      {"refused press",
       at({-1, -4}, true, true, false, true),
       {-1, -4},
       {-1, -4},
       {0, 0},
       false,
       false,
       false},
      {"refused hold",
       at({0, 0}, false, true, false),
       {-1, -4},
       {-1, -4},
       {0, 0},
       false,
       false,
       false},
      {"refused release",
       at({0, 0}, false, false, true),
       {-1, -4},
       {-1, -4},
       {0, 0},
       false,
       false,
       false},
      {"tap in one frame",
       at({0.5f, 0.5f}, true, false, true),
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       false,
       true,
       true},
  };
  TouchFrame f;
  for (const Step& s : steps) {
    // The result is fed back in, so the order of the steps matters: the hold and release after the
    // refused press carry no refused mark and stay untouched only because the frame before was not
    // touching. The release at (2, 0) and the idle step at (3, 3) leave the position at (1.5, 1).
    f = NextTouchFrame(f, s.pointer);
    ExpectNear(f.position, s.position, std::string(s.what) + ": position");
    ExpectNear(f.previous, s.previous, std::string(s.what) + ": previous");
    ExpectNear(f.drag, s.drag, std::string(s.what) + ": drag");
    EXPECT_EQ(f.touching, s.touching) << s.what;
    EXPECT_EQ(f.started, s.started) << s.what;
    EXPECT_EQ(f.ended, s.ended) << s.what;
  }
}

TEST(TouchFrameTest, AFingerThatMovedLessThanAHundredthHeldStill) {
  struct Case {
    Vector2 drag;
    bool moved;
  };
  // The limit applies to each axis, not to the length: (0.0099, -0.0099) is about 0.014 long yet
  // counts as still. Exactly 0.01 is a move, and the sign does not matter.
  const Case cases[] = {
      {{0, 0}, false}, {{0.0099f, -0.0099f}, false}, {{0.01f, 0}, true}, {{0, -0.02f}, true}};
  for (const Case& c : cases) {
    TouchFrame f;
    f.drag = c.drag;
    EXPECT_EQ(f.moved(), c.moved) << c.drag.x << ", " << c.drag.y;
  }
}

class TouchFrameSceneTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  // Declared after rt because it is built from it: members are initialised in order of declaration
  // and destroyed in reverse, so the runtime outlives the stage.
  salon::testing::HairToolStage stage{rt};

  std::vector<Vector3> Nodes() const {
    std::vector<Vector3> out;
    for (int i = 0; i < stage.NodeCount(); ++i) out.push_back(stage.strand->NodePosition(i));
    return out;
  }
  float MostMoved(const std::vector<Vector3>& before) const {
    const std::vector<Vector3> now = Nodes();
    float most = 0;
    // The farthest node decides, so one caught node is enough to show. The earlier list must come
    // from the same strand, as nodes are matched by index.
    for (size_t i = 0; i < now.size(); ++i) most = std::max(most, (now[i] - before[i]).magnitude());
    return most;
  }
  // A comb stroke in screen pixels, moved in even steps, released at its end.
  void CombStroke(Vector2 from, Vector2 to, int frames) {
    GlobalValue::CurrentPickedTool = ToolEnum::Tool_Comb;
    rt.PointerDown(from);
    // One frame runs before the first move, so that the press and the movement arrive in separate
    // frames.
    rt.RunFrames(1);
    for (int f = 1; f <= frames; ++f) {
      rt.PointerMove(from + (to - from) * (static_cast<float>(f) / static_cast<float>(frames)));
      rt.RunFrames(1);
    }
    rt.PointerUp(to);
    rt.RunFrames(1);
  }
};

TEST_F(TouchFrameSceneTest, AfterAResizeTheFingerLandsWhereTheHairIsDrawn) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  const platform::Camera* cam = camGo->AddComponent<platform::Camera>();
  struct Size {
    int w, h;
  };
  // The first window is twice 1080 x 1920 and the second has another shape, so both a changed
  // scale and a changed aspect are met.
  for (const Size size : {Size{2160, 3840}, Size{1600, 1200}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    rt.runtime().screen().width = size.w;
    rt.runtime().screen().height = size.h;
    rt.RunFrames(1);
    const Vector3 node = stage.strand->NodePosition(4);
    const Vector3 drawn = cam->WorldToScreenPoint(node);
    rt.PointerDown(drawn.xy());
    rt.RunFrames(1);
    ExpectNear(stage.tc->frame().position, node.xy(), "the press");
    EXPECT_TRUE(stage.tc->frame().started);
    rt.PointerMove(drawn.xy() + Vector2{40, 0});
    rt.RunFrames(1);
    // The view is 10 units high whatever the width, so pixels per unit follow the height: 3840
    // gives 384 and a drag of 40 / 384 = 0.104 units, 1200 gives 120 and 40 / 120 = 0.333.
    const float ppu = static_cast<float>(size.h) / 10.0f;
    ExpectNear(stage.tc->frame().drag, {40.0f / ppu, 0}, "the drag");
    rt.PointerUp(drawn.xy() + Vector2{40, 0});
    rt.RunFrames(1);
    EXPECT_TRUE(stage.tc->frame().ended);
  }
  // In the doubled window the comb catches the strand where it is drawn.
  rt.runtime().screen().width = 2160;
  rt.runtime().screen().height = 3840;
  rt.RunFrames(1);
  // Taken after the passes above, so any movement they caused does not count as the comb's.
  const std::vector<Vector3> before = Nodes();
  const Vector3 from = cam->WorldToScreenPoint(stage.strand->NodePosition(3));
  CombStroke(from.xy(), from.xy() + Vector2{500, 0}, 10);
  EXPECT_GT(MostMoved(before), 0.2f) << "the comb took the strand";
}

// Counts the presses the interface hands to its object.
struct PressCounter : platform::Component {
  int presses = 0;
  void OnPointerDown(const platform::PointerEventData&) override { ++presses; }
};

// A button of 100 x 100 reference pixels over node 5 of the strand, at (0, 0.25) in the scene;
// it counts the presses the interface hands it.
PressCounter* ButtonOverTheStrand() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  GameObject* buttonGo = GameObject::Create("Button", canvas->transform());
  auto* rect = platform::RectTransform::Of(buttonGo);
  // 100 / 192 is about 0.52 units, so the button spans y from about -0.01 to 0.51 around node 5,
  // which hangs at 1 - 0.15 * 5 = 0.25.
  rect->SetSizeDelta({100, 100});
  rect->SetAnchoredPosition({0, 0.25f * 192.0f});
  buttonGo->AddComponent<platform::UIImage>();
  buttonGo->AddComponent<platform::Button>();
  return buttonGo->AddComponent<PressCounter>();
}

TEST_F(TouchFrameSceneTest, AStrokeStartingOnAButtonPressesItAndLeavesTheHairAlone) {
  PressCounter* counter = ButtonOverTheStrand();
  rt.RunFrames(1);

  const std::vector<Vector3> hung = Nodes();
  const Vector2 onButton = rt.WorldToPixels({0, 0.25f});
  CombStroke(onButton, onButton + Vector2{200, 0}, 10);
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(stage.tc->frame().touching, false);
  // The stroke runs 200 pixels to the right, well past the button's edge, and still must not move
  // the hair: the press decides for the whole stroke.
  EXPECT_LT(MostMoved(hung), 1e-5f) << "the strand hangs as it did";

  // The same stroke beside the button, over node 8, combs.
  const Vector2 beside = rt.WorldToPixels({0, 1 - 0.15f * 8});
  CombStroke(beside, beside + Vector2{200, 0}, 10);
  // Still 1: this stroke starts at y = 1 - 0.15 * 8 = -0.2, below the button, so the interface
  // hands it no further press.
  EXPECT_EQ(counter->presses, 1);
  EXPECT_GT(MostMoved(hung), 0.1f) << "the comb took the strand";
}

TEST_F(TouchFrameSceneTest, ATapOnAButtonWithinOneFrameStartsNoStroke) {
  PressCounter* counter = ButtonOverTheStrand();
  int starts = 0, stops = 0;
  stage.tc->StartTouching.Add([&] { ++starts; });
  stage.tc->StopTouching.Add([&] { ++stops; });
  rt.RunFrames(1);
  // Down and up between two frames: the strands must not hear a release (the dryer's would let
  // the hair fall and move the lesson on).
  const Vector2 onButton = rt.WorldToPixels({0, 0.25f});
  rt.PointerDown(onButton);
  rt.PointerUp(onButton);
  rt.RunFrames(1);
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(stops, 0);
  // The same tap at y = -0.5, clear of the button, must raise both events. This shows that the
  // silence above came from the button and not from the tap being so short.
  const Vector2 beside = rt.WorldToPixels({0, -0.5f});
  rt.PointerDown(beside);
  rt.PointerUp(beside);
  rt.RunFrames(1);
  EXPECT_EQ(starts, 1) << "beside the button a tap is a stroke that starts and ends at once";
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace salon
