/*
 * Checks the mapping between world and screen for an orthographic camera, and which camera counts
 * as the main one. Mappings are tried in both directions at several screen sizes, then again after
 * the camera's position, size and render target change on a live camera. The runtime is created
 * before the camera because it supplies the screen size.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "render_test_util.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using namespace render_test;
using testing_support::TestRuntime;

struct MappingCase {
  int width, height;
  Vector3 world;
  Vector2 pixels;  // from the bottom-left
};

TEST(CameraTest, MapsWorldToScreenPixelsAndBack) {
  // The view is 10 units high, so the scale is height / 10: 192 pixels a unit at 1920, 96 at 960
  // and 216 at 2160. On 540 x 960 the point (1, -2) lands at (270 + 96, 480 - 192).
  const MappingCase cases[] = {
      {1080, 1920, {0, 0, 0}, {540, 960}},
      {1080, 1920, {0, 5, 0}, {540, 1920}},
      {1080, 1920, {0, -5, 0}, {540, 0}},
      {1080, 1920, {-10.0f * 1080 / 1920 / 2, -5, 0}, {0, 0}},
      {1080, 1920, {1, 1, 0}, {540 + 192, 960 + 192}},
      {540, 960, {1, -2, 0}, {270 + 96, 480 - 192}},
      {1080, 2160, {0, 5, 0}, {540, 2160}},
  };
  for (const auto& c : cases) {
    TestRuntime::Options o;
    o.screenWidth = c.width, o.screenHeight = c.height;
    TestRuntime t(o);
    Camera* cam = MakeCamera();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.pixels.x, 1e-3);
    EXPECT_NEAR(s.y, c.pixels.y, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-5);  // distance in front of the camera
    // Passing the depth of 10 back in returns the point to the plane z = 0.
    Vector3 back = cam->ScreenToWorldPoint({c.pixels.x, c.pixels.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-5);
    // The test harness maps pointer positions the same way.
    Vector2 harness = t.WorldToPixels(c.world.xy());
    EXPECT_NEAR(harness.x, s.x, 1e-3);
    EXPECT_NEAR(harness.y, s.y, 1e-3);
  }
}

TEST(CameraTest, FollowsItsPositionSizeAndTarget) {
  TestRuntime t;
  Camera* cam = MakeCamera(Color::black(), {2, 1, -10});
  Vector3 s = cam->WorldToScreenPoint({2, 1, 0});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 960, 1e-3);
  cam->orthographicSize = 10;  // 20 units high: 96 px a unit
  s = cam->WorldToScreenPoint({3, 1, 0});
  EXPECT_NEAR(s.x, 540 + 96, 1e-3);
  // From here the size of the texture replaces that of the screen. The point 10 units above the
  // camera is the top edge, so it maps to the full height of 992.
  cam->targetTexture = Texture::CreateRenderTarget(558, 992);
  EXPECT_EQ(cam->pixelWidth(), 558);
  s = cam->WorldToScreenPoint({2, 1 + 10, 0});
  EXPECT_NEAR(s.y, 992, 1e-3);
  EXPECT_NEAR(cam->aspect(), 558.0f / 992.0f, 1e-6);
}

TEST(CameraTest, MainIsTheTaggedCameraElseTheLowestScreenCamera) {
  TestRuntime t;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* a = GameObject::Create("A")->AddComponent<Camera>();
  auto* b = GameObject::Create("B")->AddComponent<Camera>();
  a->depth = 3, b->depth = 1;
  EXPECT_EQ(Camera::main(), b);
  // A camera that draws into a texture no longer competes by depth, so the other one wins in spite
  // of its higher depth.
  b->targetTexture = Texture::CreateRenderTarget(4, 4);
  EXPECT_EQ(Camera::main(), a);
  // The tag outranks that rule, even while the camera still has its target texture.
  b->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), b);
}

}  // namespace
