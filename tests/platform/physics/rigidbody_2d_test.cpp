/*
 * Runs the physics world through a test runtime and compares rigid bodies with textbook motion:
 * falling, impulses, steady force and spin. Further tests cover how bodies and transforms drive
 * each other, what disabling or changing the body type does to motion, and how colliders on child
 * objects join a parent's body. The usual path is to build an object with a collider, add a
 * Rigidbody2D, let the runtime advance, then read the transform or the velocity back.
 */
#include "platform/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include "physics_test_helpers.h"
#include "platform/physics/physics_2d.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestRuntime;

namespace {

struct FallCase {
  float gravityScale;
};

class Falling : public ::testing::TestWithParam<FallCase> {};

// One body falls freely from the origin for about a second. The expected values are -g*t*t/2 for
// height and -g*t for speed, with g scaled by the case.
TEST_P(Falling, MovesByScaledGravity) {
  const float g = GetParam().gravityScale;
  TestRuntime rt;
  GameObject* go = MakeBox("Body", {0, 0}, {0.5f, 0.5f}, false);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(g);
  rt.RunSeconds(1);
  // The expectations use the time the fixed steps really reached, which need not be exactly the
  // second asked for.
  float t = static_cast<float>(rt.runtime().time().fixedTime);
  float expectedY = -0.5f * 9.81f * g * t * t;
  // Box2D integrates velocity before position: a little ahead of the exact curve.
  EXPECT_NEAR(go->transform()->position().y, expectedY, 0.03f * std::fabs(expectedY) + 1e-4f);
  // The tolerance is relative with a small absolute floor, so the case with scale 0 still has a
  // margin to compare within.
  EXPECT_NEAR(rb->velocity().y, -9.81f * g * t, 0.01f * std::fabs(9.81f * g * t) + 1e-4f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, Falling,
                         ::testing::Values(FallCase{1}, FallCase{0}, FallCase{2}, FallCase{-0.5f}),
                         [](const auto& test) {
                           // Test names must be unique within a suite. Any scale that is not zero,
                           // negative or 1 is called Two, so a new value such as 3 needs a branch
                           // of its own.
                           float g = test.param.gravityScale;
                           return g == 0   ? std::string("Zero")
                                  : g < 0  ? std::string("Negative")
                                  : g == 1 ? std::string("One")
                                           : std::string("Two");
                         });

TEST(Rigidbody2DTest, ImpulseChangesVelocityByImpulseOverMass) {
  TestRuntime rt;
  struct Case {
    float mass;
    Vector2 impulse;
  };
  const Case cases[] = {{1, {0.5f, 0.5f}}, {2, {-3, 0}}, {0.5f, {0, 1}}};
  for (const Case& c : cases) {
    GameObject* go = MakeCircle("Ball", {0, 0}, 0.25f, false);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(c.mass);
    rb->AddForce(c.impulse, ForceMode2D::Impulse);
    // The velocity is read before any step runs, so the impulse has to act at once. Mass 2 with
    // impulse (-3, 0) gives (-1.5, 0), and mass 0.5 with (0, 1) gives (0, 2).
    Vector2 expected = c.impulse / c.mass;
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-4f);
    Vector3 before = go->transform()->position();
    rt.RunSeconds(0.5f);
    Vector3 moved = go->transform()->position() - before;
    float t = 0.5f;
    EXPECT_NEAR(moved.x, expected.x * t, 0.05f * std::fabs(expected.x) + 1e-3f);
    EXPECT_NEAR(moved.y, expected.y * t, 0.05f * std::fabs(expected.y) + 1e-3f);
    // The next case places its ball at the same origin, so this one is destroyed and a frame is
    // run first.
    Destroy(go);
    rt.RunFrames(1);
  }
}

TEST(Rigidbody2DTest, ForceAcceleratesOverTime) {
  TestRuntime rt;
  GameObject* go = MakeCircle("Ball", {0, 0}, 0.25f, false);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(2);
  // A force lasts one step; pushing every step for one second gives F/m * 1 s.
  class Pusher : public Component {
   public:
    // With mass 2 a force of 4 accelerates by 2 units per second squared, so the speed after t
    // seconds is 2 * t.
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce({4, 0}); }
  };
  go->AddComponent<Pusher>();
  rt.RunSeconds(1);
  float t = static_cast<float>(rt.runtime().time().fixedTime);
  EXPECT_NEAR(rb->velocity().x, 2.0f * t, 0.05f);
}

TEST(Rigidbody2DTest, SpinIsWrittenBackToTheTransform) {
  TestRuntime rt;
  GameObject* go = MakeBox("Spinner", {0, 0}, {1, 1}, false);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetAngularVelocity(90);
  rt.RunSeconds(1);
  float t = static_cast<float>(rt.runtime().time().fixedTime);
  // Angular velocity is in degrees per second, so the transform should have turned by about 90
  // degrees after one second.
  EXPECT_NEAR(go->transform()->WorldZAngle(), 90 * t, 1.0f);
  EXPECT_NEAR(rb->angularVelocity(), 90, 0.5f);
}

TEST(Rigidbody2DTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  TestRuntime rt;
  GameObject* paddle = MakeBox("Paddle", {-3, 0}, {0.5f, 2}, false);
  auto* k = paddle->AddComponent<Rigidbody2D>();
  k->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* ball = MakeCircle("Ball", {0, 0}, 0.25f, false);
  ball->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  // Sixty moves of 0.05 carry the paddle from x = -3 to 0. It is 0.5 wide, so its right face ends
  // at 0.25, beyond the place where the ball's centre started.
  for (int i = 0; i < 60; ++i) {
    paddle->transform()->Translate({0.05f, 0, 0});
    rt.RunFrames(1);
  }
  // The margin is just over one frame's move of 0.05, which lets the body trail its transform by
  // one frame.
  EXPECT_NEAR(k->position().x, paddle->transform()->position().x, 0.06f);
  EXPECT_GT(ball->transform()->position().x, 0.2f);  // shoved ahead of the paddle
}

TEST(Rigidbody2DTest, DisablingKeepsVelocityAndStaticTypeStopsMotion) {
  TestRuntime rt;
  GameObject* go = MakeCircle("Ball", {0, 0}, 0.25f, false);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  rt.RunSeconds(0.2f);
  rb->SetEnabled(false);
  float x = go->transform()->position().x;
  rt.RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, x);  // a static body now
  rb->SetEnabled(true);
  // Read before any time passes, so this is the velocity kept while disabled and not one regained
  // by moving.
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
  rb->SetBodyType(RigidbodyType2D::Static);
  rt.RunSeconds(0.2f);
  // No step ran between enabling the body and making it static, so x must still be the value
  // stored earlier.
  EXPECT_FLOAT_EQ(go->transform()->position().x, x);
}

}  // namespace

namespace {

TEST(Rigidbody2DTest, CollidersOnChildrenRideTheParentsBody) {
  TestRuntime rt;
  std::vector<TriggerNote> notes;
  MakeBox("Ground", {0, -3}, {10, 1}, false);
  // A falling item whose picture and collider sit on a child, offset to the right, plus a
  // trigger child that overlaps the first: both belong to the one body.
  GameObject* item = GameObject::Create("Item");
  GameObject* part = MakeBox("Part", {1, 0}, {0.5f, 0.5f}, false, item->transform());
  GameObject* sensor = MakeCircle("Sensor", {1, 0}, 0.2f, true, item->transform());
  part->AddComponent<TriggerRecorder>(&notes);
  sensor->AddComponent<TriggerRecorder>(&notes);
  auto* rb = item->AddComponent<Rigidbody2D>();
  rt.RunSeconds(2);
  // The part rests on the ground's top (y = -2.5); the item itself hangs at the same height.
  EXPECT_NEAR(part->transform()->position().y, -2.25f, 0.05f);
  EXPECT_NEAR(part->transform()->position().x, 1, 0.05f);
  EXPECT_NEAR(item->transform()->position().y, -2.25f, 0.05f);
  EXPECT_EQ(Kinds(notes, "Part") + Kinds(notes, "Sensor"), "");  // one body: no triggers
  // The probe is 0.22 right of and above the part's centre: inside the box, whose half size is
  // 0.25, but about 0.31 from the centre and so clear of the sensor circle of 0.2.
  EXPECT_EQ(Physics2D::OverlapPoint({1.22f, -2.03f}), part->GetComponent<Collider2D>());

  // Without the rigid body the parts stand where they are, as static colliders.
  rb->SetEnabled(false);
  // The part keeps its offset of 1, so it moves to (6, 0) and the next probe hits the same corner
  // as before. Its height must stay 0, since nothing makes it fall any more.
  item->transform()->SetPosition({5, 0, 0});
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(part->transform()->position().y, 0, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({6.22f, 0.22f}), part->GetComponent<Collider2D>());
  EXPECT_TRUE(Reads(Kinds(notes, "Part"), "ES+"));  // separate bodies now: they do meet
}

}  // namespace
