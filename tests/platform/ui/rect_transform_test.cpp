/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a local
 * position and a rect, and the way back from a moved Transform to an anchored position. The
 * expected values follow from a 400 x 200 parent. Further tests resize the parent, set edges
 * through offsets, and count the callbacks a component gets when its rect changes size.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// Inputs first, then the expected result. Size is the anchor span times the parent's size, plus
// sizeDelta. The pivot lands at anchoredPosition from a reference point, which lies between the
// two anchors at the fraction given by the pivot.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 localPosition;  // where the pivot lands in the parent (parent pivot at its centre)
  Vector2 size;
};

// Parent: 400 x 200, pivot at its centre, so its rect is (-200, -100) to (200, 100).
TEST(RectTransformTest, AnchorMathsPlacesPivotAndSize) {
  // Worked through for "left half, left pivot": the anchors span x from -200 to 0, and pivot x = 0
  // picks the left end, so the pivot lands at -200 + 10 = -190. The width is 0.5 * 400 + 0 = 200.
  const AnchorCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 60}, {10, 20}, {50, 60}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {80, 40}, {-195, 95}, {80, 40}},
      {"bottom-right, centre pivot",
       {1, 0},
       {1, 0},
       {0.5f, 0.5f},
       {-40, 30},
       {80, 60},
       {160, -70},
       {80, 60}},
      {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}},
      {"stretch with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {380, 160}},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {0, 100}, {400, 50}},
      {"left half, left pivot",
       {0, 0},
       {0.5f, 1},
       {0, 0.5f},
       {10, 0},
       {0, 0},
       {-190, 0},
       {200, 200}},
  };
  TestRuntime rt;
  auto* parentGo = GameObject::Create("Parent");
  auto* parent = RectTransform::Of(parentGo);
  parent->SetSizeDelta({400, 200});
  for (const auto& c : cases) {
    auto* go = GameObject::Create(c.name, parentGo->transform());
    auto* r = RectTransform::Of(go);
    r->SetAnchors(c.anchorMin, c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.sizeDelta);
    r->SetAnchoredPosition(c.anchoredPosition);
    const Vector3 lp = go->transform()->localPosition();
    EXPECT_NEAR(lp.x, c.localPosition.x, 1e-4f) << c.name;
    EXPECT_NEAR(lp.y, c.localPosition.y, 1e-4f) << c.name;
    const Rect rect = r->rect();
    EXPECT_NEAR(rect.width, c.size.x, 1e-4f) << c.name;
    EXPECT_NEAR(rect.height, c.size.y, 1e-4f) << c.name;
    // A rect is measured from its own pivot. With pivot (0, 1) and size 80 x 40 its lower-left
    // corner is at (0, -40).
    EXPECT_NEAR(rect.x, -c.pivot.x * c.size.x, 1e-4f) << c.name;
    EXPECT_NEAR(rect.y, -c.pivot.y * c.size.y, 1e-4f) << c.name;
  }
}

TEST(RectTransformTest, DirectTransformMovesBecomeAnchoredPositionAndParentResizeKeepsIt) {
  TestRuntime rt;
  auto* parentGo = GameObject::Create("Parent");
  RectTransform::Of(parentGo)->SetSizeDelta({400, 200});
  auto* go = GameObject::Create("Child", parentGo->transform());
  auto* r = RectTransform::Of(go);
  r->SetAnchors({1, 1}, {1, 1});
  r->SetAnchoredPosition({-10, -10});
  // The anchor is the parent's top-right corner, (200, 100), and 10 is taken off each axis.
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{190, 90, 0}));

  // A tween of the local y writes the Transform; the anchored position follows.
  go->transform()->SetLocalPosition({190, 50, 0});
  // Worked backwards from the same corner: 190 - 200 = -10 and 50 - 100 = -50.
  EXPECT_EQ(r->anchoredPosition(), (Vector2{-10, -50}));

  // The parent grows: the child stays hung from the top-right corner.
  RectTransform::Of(parentGo)->SetSizeDelta({600, 400});
  // No frame runs in this test, so Sync() is called before the position is read. The corner is now
  // at (300, 200), which puts the child at (290, 150).
  r->Sync();
  EXPECT_EQ(go->transform()->localPosition(), (Vector3{290, 150, 0}));
  EXPECT_EQ(r->anchoredPosition(), (Vector2{-10, -50}));
}

TEST(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  TestRuntime rt;
  auto* parentGo = GameObject::Create("Parent");
  RectTransform::Of(parentGo)->SetSizeDelta({400, 200});
  auto* r = RectTransform::Of(GameObject::Create("Child", parentGo->transform()));
  r->Stretch();
  r->SetOffsetMin({10, 20});
  // Offsets are measured from the matching anchor corner, so a negative maximum moves the edge
  // inwards: the width is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
  r->SetOffsetMax({-30, -40});
  EXPECT_EQ(r->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(r->offsetMax(), (Vector2{-30, -40}));
  EXPECT_NEAR(r->rect().width, 360, 1e-4f);
  EXPECT_NEAR(r->rect().height, 140, 1e-4f);
  // The anchors still span the full 400, so a width of 100 takes a size delta of -300; writing 100
  // there would give 500.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(r->rect().width, 100, 1e-4f);
}

TEST(RectTransformTest, DimensionChangesAreReported) {
  struct Watcher : Component {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
  };
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* child = ui_test::MakeRect(canvas->transform(), "Panel", {}, {100, 100});
  auto* w = child->gameObject()->AddComponent<Watcher>();
  // Idle frames must not count as changes, so the counter has to stay at 0 until the size is
  // really altered.
  rt.RunFrames(2);
  EXPECT_EQ(w->changes, 0);
  child->SetSizeDelta({120, 100});
  rt.RunFrames(1);
  EXPECT_EQ(w->changes, 1);
}

}  // namespace
