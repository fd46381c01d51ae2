#include "platform/physics/physics_2d.h"

#include <gtest/gtest.h>

#include "physics_test_helpers.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestRuntime;

namespace {

std::string NameOf(Collider2D* c) {
  return c ? c->name() : std::string("none");
}

class PointQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    // Back: a big panel at z 0; front: a small item at z -1; a trigger zone at z 0 created last;
    // a hidden item and a disabled collider that must never be picked.
    MakeBox("Panel", {0, 0}, {4, 4}, false);
    GameObject* item = MakeCircle("Item", {1, 1}, 0.5f, false);
    item->transform()->SetPosition({1, 1, -1});
    MakeBox("Zone", {-1, -1}, {1, 1}, true);
    MakeBox("Hidden", {-1, 1}, {1, 1}, false)->SetActive(false);
    MakeBox("Off", {1, -1}, {1, 1}, false)->GetComponent<Collider2D>()->SetEnabled(false);
    GameObject* layered = MakeBox("Layered", {5, 0}, {1, 1}, false);
    layered->layer = 5;
  }
  TestRuntime rt;
};

TEST_F(PointQueries, OverlapPointPicksTheTopmost) {
  struct Case {
    Vector2 point;
    int mask;
    const char* expected;
  };
  const Case cases[] = {
      {{1, 1}, kAllLayers, "Item"},  // smaller z wins over the panel
      {{0, 0}, kAllLayers, "Panel"},
      {{-1, -1}, kAllLayers, "Zone"},  // same z as the panel,
                                       // created later
      {{-1, 1}, kAllLayers, "Panel"},  // the hidden item is not there
      {{1, -1}, kAllLayers, "Panel"},  // nor the disabled collider
      {{3, 3}, kAllLayers, "none"},
      {{5, 0}, 1 << 5, "Layered"},
      {{5, 0}, 1 << 0, "none"},
      {{1, 1}, 1 << 0, "Item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.expected);
  }
  auto all = Physics2D::OverlapPointAll({1, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "Item");
  EXPECT_EQ(all[1]->name(), "Panel");
}

TEST_F(PointQueries, QueriesSeeObjectsWhereTheGameJustPutThem) {
  GameObject* item = rt.FindAny("Item");
  item->transform()->SetPosition({-1.5f, -1.5f, -1});  // no physics step in between
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-1.5f, -1.5f})), "Item");
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({1, 1})), "Panel");
}

TEST_F(PointQueries, OverlapCircleTouchesWhatItReaches) {
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({3, 3}, 0.5f)), "none");
  EXPECT_EQ(NameOf(Physics2D::OverlapCircle({2.3f, 0}, 0.5f)), "Panel");
  auto all = Physics2D::OverlapCircleAll({1, 2.2f}, 0.8f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "Item");
}

TEST_F(PointQueries, RaycastFindsTheNearestHit) {
  struct Case {
    Vector2 origin, dir;
    float distance;
    const char* expected;
    float hitDistance;
    Vector2 normal;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{-10, 0}, {1, 0}, inf, "Panel", 8, {-1, 0}},
      {{1, 10}, {0, -1}, inf, "Panel", 8, {0, 1}},  // the panel edge comes before the item
      {{-10, 0}, {1, 0}, 5, "none", 0, {}},         // too short
      {{-10, 10}, {1, 0}, inf, "none", 0, {}},      // passes above everything
      {{0, 0}, {1, 0}, inf, "Panel", 0, {-1, 0}},   // starts inside
      {{4.5f, 3}, {0, -1}, inf, "Layered", 2.5f, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir, c.distance);
    EXPECT_EQ(NameOf(hit.collider), c.expected);
    if (!hit) continue;
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    Vector2 expectedPoint = c.origin + c.dir.normalized() * c.hitDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-3f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-3f);
  }
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));  // no direction, no hit
}

TEST(Physics2DNoWorld, QueriesWithoutCollidersFindNothing) {
  TestRuntime rt;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
}

}  // namespace
