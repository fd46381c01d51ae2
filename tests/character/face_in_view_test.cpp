// Every character's eyes stay in view under every hair tool. Each of the nine is built with its
// default hairstyle and taken through the tools a child uses on the hair in front of the face:
// the shower, the dryer (from below and from above), the comb and the brush drawn down over the
// eyes, the grow tool held over the fringe, the spray blown down and frozen, the ice and the sun.
// After every frame no front strand's drawn lock (its line, as wide as it is drawn there) may
// come over the middle of either eye; at the end the drawn pixels there are checked as well.
// After the comb and the grow tool no front lock may loop out sideways and back up past the face.
// With SALON_SHOT_DIR set, the character is also drawn after each tool (face_<id>_<step>.png),
// the pictures the contact sheet is made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller_setup.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/line_renderer.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using platform::Vector2;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

// Where the character stands (its root); the face is about 1.1 units above.
constexpr Vector2 kStand{0.0f, -0.3f};
// The eyes' centres sit this far either side of the eye line's middle (the Glasses bone).
constexpr float kEyeOffset = 76.0f / 192.0f;
// The middle of an eye that must stay clear: the pupil with its shine dots.
constexpr float kPupilRadius = 0.08f;

TestRuntime::Options SmallScreen() {
  TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  return o;
}

class FaceInViewTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    if (std::getenv("SALON_SHOT_DIR")) render.emplace(rt);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#E0F7F1");
    GameObject::Create("TextureManager")->AddComponent<TextureManager>();
    MakeTouchController();
    ASSERT_TRUE(rt.RunUntil([] { return !TextureManager::instance->texture_BraidSun.empty(); }));
    GameObject* rigObject = GameObject::Create("CharScripts");
    rigObject->transform()->SetPosition({kStand.x, kStand.y, 0});
    rig = rigObject->AddComponent<CharScripts>();
    GlobalValue::sttCHAR = GetParam();
    rig->LoadDefaultData(rigObject->transform());
    ASSERT_TRUE(rt.RunUntil([&] { return rig->hasInitedHair; }, 200));
    rt.RunFrames(2);
  }
  void TearDown() override {
    render.reset();
    SimplePool::ClearPool();
    GlobalValue::ResetForTests();
  }

  // A point relative to where the character stands.
  static Vector2 On(float dx, float dy) { return {kStand.x + dx, kStand.y + dy}; }

  // The two eye centres, from the eye line's middle as the head holds it now.
  void Eyes(Vector2 eyes[2]) const {
    const platform::Transform* line = rig->AccessoriesRoot->transform();
    const Vector2 at = line->position().xy();
    const float a = line->eulerAngles().z * platform::kDeg2Rad;
    const Vector2 across{std::cos(a) * kEyeOffset, std::sin(a) * kEyeOffset};
    eyes[0] = at - across;
    eyes[1] = at + across;
  }

  // How far the edge of the lock drawn by `line` stays from `p`: the distance to the line less
  // half its width there (negative when the lock covers p).
  static float Clearance(const platform::LineRenderer& line, Vector2 p) {
    const auto& pts = line.positions();
    if (pts.size() < 2) return 1e9f;
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i)
      total += Vector2::Distance(pts[i - 1].xy(), pts[i].xy());
    if (total <= 0) return 1e9f;
    float best = 1e9f, along = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
      const Vector2 a = pts[i - 1].xy(), b = pts[i].xy();
      const Vector2 ab = b - a;
      const float len2 = Vector2::Dot(ab, ab);
      const float s = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
      const float len = std::sqrt(len2);
      const float half = 0.5f * line.widthMultiplier * line.WidthAt((along + s * len) / total);
      best = std::min(best, Vector2::Distance(p, a + ab * s) - half);
      along += len;
    }
    return best;
  }

  // Fails the step once, at its first frame where a front lock comes over an eye's middle.
  void CheckEyes(const char* step) {
    if (failedSteps.count(step)) return;
    Vector2 eyes[2];
    Eyes(eyes);
    for (size_t s = 0; s < rig->ListMyRope.size(); ++s) {
      const HairController* strand = rig->ListMyRope[s].get();
      if (!strand || strand->isBackHair || !strand->lineRenderer->enabled()) continue;
      for (int e = 0; e < 2; ++e) {
        const float c = Clearance(*strand->lineRenderer, eyes[e]);
        if (c < kPupilRadius) {
          failedSteps.insert(step);
          ADD_FAILURE() << "after " << step << ", frame " << frame << ": strand " << s
                        << " comes over the " << (e == 0 ? "left" : "right") << " eye (clear by "
                        << c << ", needs " << kPupilRadius << ")";
          return;
        }
      }
    }
  }
  void Frames(int n, const char* step) {
    for (int i = 0; i < n; ++i) {
      rt.RunFrames(1);
      ++frame;
      CheckEyes(step);
    }
  }
  void Stroke(ToolEnum tool, Vector2 from, Vector2 to, int frames, const char* step,
              bool release = true) {
    GlobalValue::CurrentPickedTool = tool;
    rt.PointerDownWorld(On(from.x, from.y));
    Frames(1, step);
    for (int f = 1; f <= frames; ++f) {
      const float t = static_cast<float>(f) / static_cast<float>(frames);
      rt.PointerMoveWorld(On(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
      Frames(1, step);
    }
    if (!release) return;
    rt.PointerUpWorld(On(to.x, to.y));
    Frames(1, step);
  }
  // The shower, held over the head and drawn slowly from one side to the other; then the dryer
  // from below across the face, then from above it, and the hair falls back.
  void WashAndDry() {
    GlobalValue::CurrentPickedTool = ToolEnum::Tool_Shower;
    for (int f = 0; f <= 120; ++f) {
      const float x = On(-1.4f + 2.8f * static_cast<float>(f) / 120.0f, 0).x;
      for (auto& strand : rig->ListMyRope)
        if (strand) strand->UpdateHair_OnShower(HairController::kWetHairColor, x);
      Frames(1, "shower");
    }
    Frames(90, "shower");
    Shot("2_washed");
    Stroke(ToolEnum::Tool_Wind, {1.6f, 0.4f}, {-1.6f, 0.4f}, 60, "dryer", false);
    for (int f = 1; f <= 40; ++f) {
      rt.PointerMoveWorld(On(-0.2f + 0.4f * static_cast<float>(f) / 40.0f, 3.2f));
      Frames(1, "dryer");
    }
    rt.PointerUpWorld(On(0.2f, 3.2f));
    Frames(240, "dryer");
    Shot("3_dried");
  }
  // The comb down over each eye, then the grow tool held over the fringe, back and forth, then
  // down the middle of the face.
  void CombAndGrow() {
    for (float x : {-0.4f, 0.4f}) Stroke(ToolEnum::Tool_Comb, {x, 2.2f}, {x, 0.4f}, 30, "comb");
    Frames(30, "comb");
    Stroke(ToolEnum::Tool_GrowHair, {-0.8f, 1.75f}, {0.8f, 1.75f}, 120, "grow", false);
    for (int f = 1; f <= 120; ++f) {
      rt.PointerMoveWorld(On(0.8f - 1.6f * static_cast<float>(f) / 120.0f, 1.75f));
      Frames(1, "grow");
    }
    rt.PointerUpWorld(On(-0.8f, 1.75f));
    Frames(1, "grow");
    Stroke(ToolEnum::Tool_GrowHair, {0, 1.8f}, {0, 0.6f}, 90, "grow");
    Frames(60, "grow");
    Shot("4_grown");
  }
  void Shot(const char* step) {
    if (!render) return;
    platform::WritePng(
        testing_support::ShotPath(std::string("face_") + GetParam() + "_" + step + ".png"),
        render->RenderFrame());
    ++frame;
  }

  TestRuntime rt{SmallScreen()};
  std::optional<HeadlessRender> render;
  CharScripts* rig = nullptr;
  int frame = 0;
  std::set<std::string> failedSteps;
};

TEST_P(FaceInViewTest, FrontHairNeverCoversTheEyesUnderAnyTool) {
  ASSERT_TRUE(rig && rig->hasInitedHair);
  Frames(60, "arrival");
  Shot("1_arrived");

  WashAndDry();
  CombAndGrow();

  // The brush drawn down over the face, the way a child brushes a fringe down.
  for (float x : {-0.45f, 0.0f, 0.45f})
    Stroke(ToolEnum::Tool_Brush, {x, 2.4f}, {x, 0.2f}, 40, "brush");
  Frames(30, "brush");

  // The spray blown down onto the face from above, and the shape frozen at release.
  Stroke(ToolEnum::Tool_Spray, {-0.3f, 3.4f}, {0.3f, 2.7f}, 60, "spray");
  Frames(60, "spray");
  Shot("5_sprayed");

  // The ice and the sun stroked across the hair and the face.
  for (float y = 2.4f; y >= 0.6f; y -= 0.45f)
    Stroke(ToolEnum::Tool_Magic1, {-1.3f, y}, {1.3f, y - 0.1f}, 20, "ice");
  Frames(30, "ice");
  Shot("6_iced");
  for (float y = 2.4f; y >= 0.6f; y -= 0.45f)
    Stroke(ToolEnum::Tool_Magic2, {-1.3f, y}, {1.3f, y - 0.1f}, 20, "sun");
  Frames(30, "sun");
  Shot("7_sunny");

  // The drawn pixels agree: at the middle of each eye the picture is the same with the hair
  // drawn and without it (time stands still between the two, so the character does not blink).
  if (!render) render.emplace(rt);
  ASSERT_TRUE(render->ok()) << render->error();
  platform::Time::SetTimeScale(0);
  const platform::Image withHair = render->RenderFrame();
  for (auto& strand : rig->ListMyRope) strand->lineRenderer->SetEnabled(false);
  const platform::Image bare = render->RenderFrame();
  platform::Time::SetTimeScale(1);
  Vector2 eyes[2];
  Eyes(eyes);
  for (const Vector2& eye : eyes) {
    const Vector2 px = rt.WorldToPixels(eye);
    int covered = 0;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = static_cast<int>(px.x) + dx,
                  y = withHair.height - 1 - static_cast<int>(px.y) + dy;
        const std::uint8_t* a = withHair.at(x, y);
        const std::uint8_t* b = bare.at(x, y);
        covered += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
      }
    EXPECT_EQ(covered, 0) << "hair drawn over the eye at " << eye.x << ", " << eye.y;
  }
}

// How far a drawn lock climbs back up: the most it rises, walking its points from the scalp to
// the tip, above the lowest point it has reached so far. Hair that hangs, or drapes round the
// face and falls on, only goes down; a lock wound out into a loop comes back up.
float Climb(const platform::LineRenderer& line) {
  const auto& pts = line.positions();
  if (pts.empty()) return 0;
  float lowest = pts[0].y, most = 0;
  for (const auto& p : pts) {
    lowest = std::min(lowest, p.y);
    most = std::max(most, p.y - lowest);
  }
  return most;
}

// How far a front lock may climb back: about what the curve of a lock leaving the scalp sideways
// rises (its line rounds its first bend), well under a fifth of the face's hard radius.
constexpr float kMostClimb = 0.12f;

TEST_P(FaceInViewTest, FrontLocksDoNotLoopOutUnderCombAndGrow) {
  ASSERT_TRUE(rig && rig->hasInitedHair);
  Frames(60, "arrival");
  WashAndDry();
  // The comb down the face pulls the locks against the face's limit, and the grow tool then
  // lengthens them from wherever the comb left them.
  CombAndGrow();
  for (size_t s = 0; s < rig->ListMyRope.size(); ++s) {
    const HairController* strand = rig->ListMyRope[s].get();
    if (!strand || strand->isBackHair || !strand->lineRenderer->enabled()) continue;
    const float climb = Climb(*strand->lineRenderer);
    EXPECT_LT(climb, kMostClimb) << "front strand " << s << " loops back up by " << climb;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, FaceInViewTest,
                         ::testing::Values("char1", "char2", "char3", "char4", "char5", "char6",
                                           "char7", "char8", "char9"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                           return std::string(test.param);
                         });

}  // namespace
}  // namespace salon
