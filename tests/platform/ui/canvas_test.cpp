#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;
using Mode = Canvas::ScreenMatchMode;

struct ScaleCase {
  int width, height;
  Mode mode;
  float match;
  float scale;
  Vector2 size;  // canvas units
};

TEST(CanvasTest, ScalesWithTheReferenceResolutionAtOtherWindowSizes) {
  const ScaleCase cases[] = {
      {1080, 1920, Mode::Expand, 0, 1.0f, {1080, 1920}},
      {540, 960, Mode::Expand, 0, 0.5f, {1080, 1920}},
      // A tall phone: the width decides, the canvas gains height.
      {1080, 2340, Mode::Expand, 0, 1.0f, {1080, 2340}},
      // A tablet: the height decides, the canvas gains width.
      {1536, 2048, Mode::Expand, 0, 2048.0f / 1920, {1536 * 1920.0f / 2048, 1920}},
      {1536, 2048, Mode::Shrink, 0, 1536.0f / 1080, {1080, 2048 * 1080.0f / 1536}},
      {720, 1920, Mode::MatchWidthOrHeight, 1, 1.0f, {720, 1920}},
      {720, 1920, Mode::MatchWidthOrHeight, 0, 720.0f / 1080, {1080, 1920 * 1080.0f / 720}},
      // Half way in log space: the geometric mean of the two ratios.
      {540,
       1920,
       Mode::MatchWidthOrHeight,
       0.5f,
       0.70710677f,
       {540 / 0.70710677f, 1920 / 0.70710677f}},
  };
  for (const auto& c : cases) {
    TestRuntime::Options o;
    o.screenWidth = c.width;
    o.screenHeight = c.height;
    TestRuntime rt(o);
    auto* canvas = ui_test::MakeCanvas();
    canvas->screenMatchMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f) << what;
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f) << what;
  }
}

TEST(CanvasTest, AnchoredCornersLandOnTheScreenCornersAtAnySize) {
  const Vector2 screens[] = {{1080, 1920}, {540, 960}, {1536, 2048}, {1080, 2400}};
  for (Vector2 s : screens) {
    TestRuntime::Options o;
    o.screenWidth = static_cast<int>(s.x);
    o.screenHeight = static_cast<int>(s.y);
    TestRuntime rt(o);
    auto* canvas = ui_test::MakeCanvas();
    // A 130-unit button 20 units in from the top-right corner.
    auto* b = ui_test::MakeRect(canvas->transform(), "Next", {-20, -20}, {130, 130});
    b->SetAnchors({1, 1}, {1, 1});
    b->SetPivot({1, 1});
    Vector3 corners[4];
    b->GetWorldCorners(corners);
    const float k = canvas->scaleFactor();
    const Vector2 topRight = canvas->WorldToScreenPoint(corners[2]);
    const Vector2 bottomLeft = canvas->WorldToScreenPoint(corners[0]);
    EXPECT_NEAR(topRight.x, s.x - 20 * k, 0.01f) << s.x;
    EXPECT_NEAR(topRight.y, s.y - 20 * k, 0.01f) << s.x;
    EXPECT_NEAR(topRight.x - bottomLeft.x, 130 * k, 0.01f) << s.x;
    // A screen point a little inside the top-right corner is inside the button.
    Vector2 local;
    ASSERT_TRUE(b->ScreenPointToLocalPoint(topRight - Vector2{k, k}, local));
    EXPECT_NEAR(local.x, -1, 1e-3f);
    EXPECT_NEAR(local.y, -1, 1e-3f);
    EXPECT_TRUE(b->ContainsScreenPoint(topRight - Vector2{k, k}));
    EXPECT_FALSE(b->ContainsScreenPoint(bottomLeft - Vector2{k, k}));
    // And back.
    const Vector3 w = canvas->ScreenToWorldPoint(topRight);
    EXPECT_NEAR(w.x, corners[2].x, 1e-3f);
    EXPECT_NEAR(w.y, corners[2].y, 1e-3f);
  }
}

TEST(CanvasTest, WorldPositionsReadAsScreenPixelsOrAsSceneUnits) {
  TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  TestRuntime rt(o);
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  camGo->transform()->SetPosition({2, 1, -10});

  auto* overlay = ui_test::MakeCanvas("Overlay");
  auto* a = ui_test::MakeRect(overlay->transform(), "A", {100, -200}, {50, 50});
  rt.RunFrames(1);
  // Canvas scale 0.5: 100 units right of and 200 below the centre is pixel (320, 380).
  EXPECT_NEAR(a->transform()->position().x, 320, 1e-3f);
  EXPECT_NEAR(a->transform()->position().y, 380, 1e-3f);

  auto* onCamera = ui_test::MakeCanvas("Tools");
  onCamera->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  auto* b = ui_test::MakeRect(onCamera->transform(), "B", {192, -384}, {50, 50});
  rt.RunFrames(1);
  // 192 reference pixels are one scene unit of the 10-unit-high camera.
  EXPECT_NEAR(b->transform()->position().x, 3, 1e-4f);
  EXPECT_NEAR(b->transform()->position().y, -1, 1e-4f);
  // The same screen point lands on the same scene point as through the camera.
  const Vector2 px = onCamera->WorldToScreenPoint(b->transform()->position());
  const Vector3 viaCamera = cam->ScreenToWorldPoint({px.x, px.y, 0});
  EXPECT_NEAR(viaCamera.x, 3, 1e-3f);
  EXPECT_NEAR(viaCamera.y, -1, 1e-3f);

  // The camera moves: the canvas follows it.
  camGo->transform()->SetPosition({-4, 0, -10});
  rt.RunFrames(1);
  EXPECT_NEAR(b->transform()->position().x, -3, 1e-4f);
}

}  // namespace
