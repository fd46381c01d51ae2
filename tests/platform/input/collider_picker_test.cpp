/*
 * Tests finding the collider under a screen position and passing mouse messages to its object. A
 * pixel goes through the main camera into the world and is looked up among the physics colliders.
 * In the press tests the event system asks the picker and the Presses component counts what
 * arrives, unless a UI button lies on top and takes the press.
 */
#include "platform/input/collider_picker.h"

#include <gtest/gtest.h>

#include "platform/input/event_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

struct Presses : Component {
  int down = 0, drag = 0, up = 0, asButton = 0;
  void OnMouseDown() override { ++down; }
  void OnMouseDrag() override { ++drag; }
  void OnMouseUp() override { ++up; }
  void OnMouseUpAsButton() override { ++asButton; }
};

// A camera at the origin and a 2 x 2 unit box collider at (1, 0), seen through the real
// physics world.
struct Scene {
  Presses* box = nullptr;
  explicit Scene(TestRuntime& rt) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("Comb");
    go->transform()->SetPosition({1, 0, 0});
    go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    box = go->AddComponent<Presses>();
    // The picker is installed on the event system, so that must exist first.
    ColliderPicker::Install(*EventSystem::Install(rt.runtime()));
  }
};

TEST(ColliderPickerTest, FindsTheColliderUnderThePointerThroughTheMainCamera) {
  TestRuntime rt;
  Scene scene(rt);
  rt.RunFrames(1);
  // The box covers x from 0 to 2 and y from -1 to 1, so this point is inside and (-1, 0) is
  // outside.
  EXPECT_EQ(ColliderPicker::Pick(rt.WorldToPixels({1.5f, 0.5f})), scene.box->gameObject());
  EXPECT_EQ(ColliderPicker::Pick(rt.WorldToPixels({-1, 0})), nullptr);

  rt.DragWorld({1, 0}, {3, 3}, 4);
  EXPECT_EQ(scene.box->down, 1);
  EXPECT_GE(scene.box->drag, 3);
  EXPECT_EQ(scene.box->up, 1);
  EXPECT_EQ(scene.box->asButton, 0);  // released away from it
}

TEST(ColliderPickerTest, ButtonOverTheColliderKeepsThePressFromIt) {
  TestRuntime rt;
  Scene scene(rt);
  auto* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  // Right over the box: (1, 0) in world is pixel (540 + 192, 960).
  ui_test::MakeButton(canvas->transform(), "Tool", {192, 0}, {150, 150}, &clicks);
  rt.RunFrames(1);
  rt.PointerDownWorld({1, 0});
  rt.RunFrames(1);
  rt.PointerUpWorld({1, 0});
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene.box->down, 0);
  EXPECT_EQ(scene.box->up, 0);

  // Beside the button, on the box, the collider gets it.
  rt.PointerDownWorld({1.8f, -0.8f});
  rt.RunFrames(1);
  rt.PointerUpWorld({1.8f, -0.8f});
  rt.RunFrames(1);
  // At 192 pixels per unit the point lies 345.6 pixels right of the centre, past the button's
  // right edge at 267 but inside the box, which ends at 384.
  EXPECT_EQ(scene.box->down, 1);
  EXPECT_EQ(scene.box->asButton, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(ColliderPickerTest, NoCameraMeansNoCollider) {
  TestRuntime rt;
  auto* go = GameObject::Create("Box");
  go->AddComponent<BoxCollider2D>();
  // The collider exists, but without a camera the pixel cannot be turned into a world point.
  EXPECT_EQ(ColliderPicker::Pick({540, 960}), nullptr);
}

}  // namespace
