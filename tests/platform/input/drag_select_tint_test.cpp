/*
 * Tests objects that can be pressed to select them, take on a tint while selected and follow the
 * finger when dragged. Two of them share one SelectionGroup, so selecting one releases the other.
 * Simulated presses travel through the event system and the collider picker to the component, and
 * the tests then read the selection, the sprite colour and the position.
 */
#include "platform/input/drag_select_tint.h"

#include <gtest/gtest.h>

#include "platform/input/collider_picker.h"
#include "platform/input/event_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// A camera at the origin and two 1 x 1 unit pictures at (-1, 0) and (1, 0) sharing one group.
struct Scene {
  DragSelectTint* left = nullptr;
  DragSelectTint* right = nullptr;
  // The scene holds the group as well, so it can still be asked after a selected object is
  // destroyed.
  std::shared_ptr<SelectionGroup> group = std::make_shared<SelectionGroup>();

  explicit Scene(TestRuntime& rt) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    left = Make("Left", {-1, 0, 0});
    right = Make("Right", {1, 0, 0});
    ColliderPicker::Install(*EventSystem::Install(rt.runtime()));
  }
  DragSelectTint* Make(const char* name, Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    // Three different channel values, none of them 0 or 1, make it clear that a deselected object
    // gets back its own colour and not a default.
    go->AddComponent<SpriteRenderer>()->color = {0.2f, 0.4f, 0.6f, 1};
    go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* d = go->AddComponent<DragSelectTint>();
    d->group = group;
    return d;
  }
  static Color ColorOf(DragSelectTint* d) { return d->GetComponent<SpriteRenderer>()->color; }
};

// A full tap with press and release in separate frames, so each is handled by itself.
void Press(TestRuntime& rt, Vector2 world) {
  rt.PointerDownWorld(world);
  rt.RunFrames(1);
  rt.PointerUpWorld(world);
  rt.RunFrames(1);
}

TEST(DragSelectTintTest, OneObjectOfAGroupIsSelectedAndTintedAtATime) {
  TestRuntime rt;
  Scene s(rt);
  rt.RunFrames(1);
  Press(rt, {-1, 0});
  EXPECT_TRUE(s.left->isSelected());
  EXPECT_EQ(s.group->selected(), s.left);
  EXPECT_EQ(Scene::ColorOf(s.left).r, s.left->selectedColor.r);
  EXPECT_EQ(Scene::ColorOf(s.left).g, s.left->selectedColor.g);

  Press(rt, {1, 0});
  EXPECT_FALSE(s.left->isSelected());
  EXPECT_TRUE(s.right->isSelected());
  EXPECT_FLOAT_EQ(Scene::ColorOf(s.left).r, 0.2f) << "its own colour is back";
  EXPECT_FLOAT_EQ(Scene::ColorOf(s.left).b, 0.6f);

  // Pressing next to both keeps the selection; a destroyed selection empties the group.
  Press(rt, {0, 3});
  EXPECT_TRUE(s.right->isSelected());
  Destroy(s.right->gameObject());
  // The frame lets the destruction take effect before the group is asked.
  rt.RunFrames(1);
  EXPECT_EQ(s.group->selected(), nullptr);
}

TEST(DragSelectTintTest, DraggingKeepsTheGrabbedPointUnderTheFinger) {
  TestRuntime rt;
  Scene s(rt);
  rt.RunFrames(1);
  // Grabbed 0.3 right of its centre, moved by (1.5, 2).
  rt.DragWorld({-0.7f, 0}, {0.8f, 2}, 8);
  const Vector3 at = s.left->transform()->position();
  // The grab was 0.3 right of the centre, so releasing at 0.8 leaves the centre at 0.8 - 0.3 =
  // 0.5. Snapping the centre to the finger would give 0.8.
  EXPECT_NEAR(at.x, 0.5f, 0.02f);
  EXPECT_NEAR(at.y, 2, 0.02f);
  EXPECT_NEAR(at.z, 0, 1e-6f);
  EXPECT_FALSE(s.left->isDragging());
  EXPECT_TRUE(s.left->isSelected());

  // Not draggable: selected, but it stays.
  s.right->draggable = false;
  rt.DragWorld({1, 0}, {2, -1}, 6);
  EXPECT_TRUE(s.right->isSelected());
  // Had it followed the finger, it would be at x = 2.
  EXPECT_NEAR(s.right->transform()->position().x, 1, 1e-6f);
}

}  // namespace
