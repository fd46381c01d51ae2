#include "platform/core/transform.h"

#include <gtest/gtest.h>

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
  ExpectNear(c->transform()->position(), {3, 0, 0});
  p->transform()->SetLocalScale({2, 2, 1});
  ExpectNear(c->transform()->position(), {4, 0, 0});
  EXPECT_NEAR(c->transform()->WorldZAngle(), 90, 1e-3);
}

TEST(TransformTest, ParentingKeepsWorldValuesOrLocalValues) {
  TestRuntime rt;
  auto* p = GameObject::Create("P");
  p->transform()->SetPosition({1, 1, 0});
  p->transform()->SetLocalZAngle(30);
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({3, 4, 0});
  a->transform()->SetParent(p->transform());
  ExpectNear(a->transform()->position(), {3, 4, 0});
  EXPECT_NEAR(a->transform()->WorldZAngle(), 0, 1e-3);
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({1, 0, 0});
  b->transform()->SetParent(p->transform(), false);
  ExpectNear(b->transform()->localPosition(), {1, 0, 0});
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
  ExpectNear(q * v, back * v);
}

TEST(TransformTest, TransformPointRoundTrip) {
  TestRuntime rt;
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({1, 2, 0});
  a->transform()->SetLocalZAngle(45);
  a->transform()->SetLocalScale({2, 3, 1});
  Vector3 w = a->transform()->TransformPoint({0.5f, -1, 0});
  ExpectNear(a->transform()->InverseTransformPoint(w), {0.5f, -1, 0});
}

}  // namespace
