/*
 * Tests how local position, rotation and scale combine into world values along a parent chain, and
 * back again. The cases cover reparenting, angle ranges, point conversion and world values read at
 * different moments between changes. Most comparisons allow a small tolerance, while the chain
 * test asks for exact equality. Objects are created inside a TestRuntime, which each of these
 * tests sets up first.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
  TestRuntime rt;
  auto* p = GameObject::Create("P");
  auto* c = GameObject::Create("C", p->transform());
  c->transform()->SetLocalPosition({0, -1, 0});
  p->transform()->SetPosition({2, 0, 0});
  p->transform()->SetLocalZAngle(90);
  // The quarter turn takes the child's offset (0, -1) to (1, 0), and adding the parent's (2, 0)
  // gives (3, 0). Doubling the scale below makes the offset (2, 0), which gives (4, 0).
  ExpectNear(c->transform()->position(), {3, 0, 0});
  p->transform()->SetLocalScale({2, 2, 1});
  ExpectNear(c->transform()->position(), {4, 0, 0});
  EXPECT_NEAR(c->transform()->WorldZAngle(), 90, 1e-3);
}

// A chain of five, each link one unit below its parent and a little larger.
std::vector<Transform*> MakeChain(const char* name) {
  std::vector<Transform*> chain;
  Transform* parent = nullptr;
  for (int i = 0; i < 5; ++i) {
    Transform* t = GameObject::Create(name, parent)->transform();
    t->SetLocalPosition({0, -1, 0});
    t->SetLocalScale({1.1f, 1.1f, 1});
    chain.push_back(t);
    parent = t;
  }
  // The root is placed last, after its children hang from it, so the move has to carry the whole
  // chain along.
  chain[0]->SetPosition({0.5f, 2, 0});
  return chain;
}

TEST(TransformTest, WorldValuesReadBetweenTurnsEqualThoseWorkedOutOnceAtTheEnd) {
  // Each case varies whether world values are read between the turns and whether the turns go from
  // root to tip or from tip to root.
  struct Case {
    const char* name;
    bool readBeforeEachTurn;
    bool parentFirst;
  };
  const Case cases[] = {{"parent first, read between", true, true},
                        {"child first, read between", true, false},
                        {"parent first, read at the end", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime rt;
    std::vector<Transform*> turned = MakeChain("Turned");
    std::vector<Transform*> fresh = MakeChain("Fresh");
    for (Transform* t : turned) (void)t->position();  // everything up to date before the turns
    for (int round = 0; round < 3; ++round)
      for (int k = 0; k < 5; ++k) {
        const int i = c.parentFirst ? k : 4 - k;
        // These reads bring world rotations up to date just before a turn, so the turn must make
        // the values of every link below it count as outdated. Otherwise a later read would return
        // the old ones.
        if (c.readBeforeEachTurn)
          for (Transform* t : turned) (void)t->rotation();
        // The angle depends on the link, from 7 degrees at the root to 19 at the tip, so mixing up
        // two links changes the result.
        turned[static_cast<size_t>(i)]->RotateZ(7.0f + 3.0f * static_cast<float>(i));
      }
    // The same local rotations, set on a chain that has never been read.
    for (size_t i = 0; i < 5; ++i) fresh[i]->SetLocalRotation(turned[i]->localRotation());
    for (size_t i = 0; i < 5; ++i) {
      // Equality is exact on purpose: both chains hold the same local values, so the order of
      // reads and turns may not leave even a rounding difference.
      EXPECT_EQ(turned[i]->rotation(), fresh[i]->rotation()) << "link " << i;
      EXPECT_EQ(turned[i]->position().x, fresh[i]->position().x) << "link " << i;
      EXPECT_EQ(turned[i]->position().y, fresh[i]->position().y) << "link " << i;
      EXPECT_EQ(turned[i]->lossyScale().x, fresh[i]->lossyScale().x) << "link " << i;
    }
    // A turn of the root after everything was read still reaches the tip.
    const Vector3 tipBefore = turned[4]->position();
    turned[0]->RotateZ(90);
    // A quarter turn about the root moves the tip by about 1.41 times its distance from the root,
    // while a stale position would give 0.
    EXPECT_GT(Vector3::Distance(turned[4]->position(), tipBefore), 1.0f);
  }
}

TEST(TransformTest, ParentingKeepsWorldValuesOrLocalValues) {
  TestRuntime rt;
  auto* p = GameObject::Create("P");
  p->transform()->SetPosition({1, 1, 0});
  p->transform()->SetLocalZAngle(30);
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({3, 4, 0});
  a->transform()->SetParent(p->transform());
  // By default SetParent keeps the world position and angle, so the local values must absorb the
  // parent's offset and its 30 degrees.
  ExpectNear(a->transform()->position(), {3, 4, 0});
  EXPECT_NEAR(a->transform()->WorldZAngle(), 0, 1e-3);
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({1, 0, 0});
  b->transform()->SetParent(p->transform(), false);
  ExpectNear(b->transform()->localPosition(), {1, 0, 0});
  // With false the local values stay and the world values change: (1, 0) turned by 30 degrees and
  // moved by (1, 1) is about (1.87, 1.5).
  ExpectNear(b->transform()->position(),
             {1 + std::cos(30 * kDeg2Rad), 1 + std::sin(30 * kDeg2Rad), 0});
  EXPECT_EQ(p->transform()->childCount(), 2);
  b->transform()->SetParent(nullptr);
  EXPECT_EQ(p->transform()->childCount(), 1);
}

TEST(TransformTest, LocalZAngleReadsInZeroTo360) {
  TestRuntime rt;
  auto* a = GameObject::Create("A");
  struct Case {
    float set, read;
  };
  for (Case c : {Case{-10, 350}, Case{370, 10}, Case{0, 0}, Case{180, 180}, Case{-180, 180},
                 Case{359.5f, 359.5f}, Case{720, 0}}) {
    a->transform()->SetLocalZAngle(c.set);
    float z = a->transform()->LocalZAngle();
    // The range includes 0 but not 360, so 720 must read as 0, and -10 as 350.
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
    EXPECT_NEAR(z, c.read, 1e-3) << "set " << c.set;
  }
  a->transform()->SetLocalZAngle(350);
  a->transform()->RotateZ(20);
  EXPECT_NEAR(a->transform()->LocalZAngle(), 10, 1e-3);
}

TEST(TransformTest, EulerRoundTripIncludesYFlip) {
  Quaternion q = Quaternion::Euler(0, 180, 30);
  Vector3 e = q.eulerAngles();
  Quaternion back = Quaternion::Euler(e);
  Vector3 v{1, 2, 3};
  // Different angle triples can describe the same rotation, so the test compares what the
  // rotations do to a vector and not the angles.
  ExpectNear(q * v, back * v);
}

TEST(TransformTest, TransformPointRoundTrip) {
  TestRuntime rt;
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({1, 2, 0});
  a->transform()->SetLocalZAngle(45);
  a->transform()->SetLocalScale({2, 3, 1});
  // Scale, then rotation, then position: (0.5, -1) becomes (1, -3), then about (2.83, -1.41), then
  // (3.83, 0.59). The unequal scale makes the inverse fail if it undoes these steps in the wrong
  // order.
  Vector3 w = a->transform()->TransformPoint({0.5f, -1, 0});
  ExpectNear(a->transform()->InverseTransformPoint(w), {0.5f, -1, 0});
}

}  // namespace
