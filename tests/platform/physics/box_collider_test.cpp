#include "platform/physics/box_collider.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input_state.h"
#include "platform/render/camera.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

BoxCollider* MakeCard(const std::string& name, Vector3 pos, Vector3 size) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  return box;
}

TEST(PhysicsRaycast, HitsTheNearestBoxAlongTheRay) {
  TestRuntime rt;
  MakeCard("Near", {0, 0, 0}, {1, 1.4f, 0.1f});
  MakeCard("Far", {0, 0, 5}, {3, 3, 0.1f});
  MakeCard("Side", {3, 0, 0}, {1, 1.4f, 0.1f});
  BoxCollider* flipped = MakeCard("Flipped", {-3, 0, 0}, {1, 1.4f, 0.1f});
  flipped->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // a card turned over
  BoxCollider* scaled = MakeCard("Scaled", {0, 4, 0}, {1, 1, 0.1f});
  scaled->transform()->SetLocalScale({3, 0.5f, 1});
  MakeCard("Hidden", {0, -4, 0}, {1, 1, 1})->gameObject()->SetActive(false);
  BoxCollider* off = MakeCard("Off", {0, -4, 2}, {1, 1, 1});
  off->SetEnabled(false);

  struct Case {
    Vector3 origin, dir;
    float maxDistance;
    const char* expected;
    float distance;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{0, 0, -10}, {0, 0, 1}, inf, "Near", 9.95f},
      {{1.2f, 1.2f, -10}, {0, 0, 1}, inf, "Far", 14.95f},  // misses the near card
      {{3, 0.6f, -10}, {0, 0, 1}, inf, "Side", 9.95f},
      {{-3, 0, -10}, {0, 0, 1}, inf, "Flipped", 9.95f},
      {{1.4f, 4, -10}, {0, 0, 1}, inf, "Scaled", 9.95f},  // inside only because of the scale
      {{0, 4.3f, -10}, {0, 0, 1}, inf, "none", 0},        // above the squashed box
      {{0, -4, -10}, {0, 0, 1}, inf, "none", 0},          // hidden and disabled boxes
      {{0, 0, -10}, {0, 0, 1}, 5, "none", 0},             // out of reach
      {{0, 0, 0}, {0, 0, 1}, inf, "Near", 0},             // starts inside
      {{-10, 0, 0}, {1, 0, 0}, inf, "Flipped", 6.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.expected << " from " << c.origin.x << "," << c.origin.y);
    RaycastHit hit;
    bool got = Physics::Raycast(c.origin, c.dir, hit, c.maxDistance);
    EXPECT_EQ(got ? hit.collider->gameObject()->name() : std::string("none"), c.expected);
    if (!got) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
  }
}

TEST(PhysicsRaycast, NormalPointsBackAtTheRay) {
  TestRuntime rt;
  MakeCard("Card", {0, 0, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 2}, hit));
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({10, 0.2f, 0}, {-1, 0, 0}, hit));
  EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 0}, hit));
}

// The card game's tap: a ray from its camera through the pointer finds the card under the finger.
TEST(PhysicsRaycast, RayFromACameraThroughThePointerFindsTheCardUnderIt) {
  TestRuntime rt;
  GameObject* camGo = GameObject::Create("MemoryCamera");
  camGo->transform()->SetPosition({2, 1, -10});  // off the origin: the ray must follow the camera
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 4;  // 240 px per unit on the 1920 px high screen
  MakeCard("Front", {2, 1, 0}, {1, 1.4f, 0.1f});
  MakeCard("Back", {2, 1, 3}, {3, 3, 0.1f});  // behind the front card, wider
  MakeCard("Left", {0.5f, 1, 0}, {1, 1.4f, 0.1f});
  MakeCard("Behind", {2, 1, -12}, {5, 5, 0.1f});  // behind the camera: never hit

  struct Case {
    Vector2 pixel;
    const char* expected;
  };
  const Case cases[] = {
      {{540, 960}, "Front"},       // screen centre = camera position
      {{540 + 180, 960}, "Back"},  // 0.75 units right: past the front card, on the back one
      {{540 - 360, 960}, "Left"},  // 1.5 units left
      {{540, 960 + 420}, "none"},  // 1.75 units up: above every card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    rt.PointerDown(c.pixel);
    rt.RunFrames(1);
    const Ray ray = cam->ScreenPointToRay(Input::mousePosition());
    EXPECT_NEAR(ray.origin.z, -10, 1e-5f);
    RaycastHit hit;
    const bool got = Physics::Raycast(ray, hit);
    EXPECT_EQ(got ? hit.collider->gameObject()->name() : std::string("none"), c.expected);
    if (got) {
      const Vector3 screen = cam->WorldToScreenPoint(hit.point);
      EXPECT_NEAR(screen.x, c.pixel.x, 1e-2f);
      EXPECT_NEAR(screen.y, c.pixel.y, 1e-2f);
    }
    rt.PointerUp(c.pixel);
    rt.RunFrames(1);
  }
}

}  // namespace
