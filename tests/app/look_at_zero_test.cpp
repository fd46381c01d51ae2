/*
 * Checks that LookAtZero turns an object about z until its up direction points at the object named
 * "SoundControl".
 */
#include "app/look_at_zero.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

TEST(LookAtZeroTest, UpPointsAtTheSoundObject) {
  TestRuntime rt;
  // Kept away from the origin, so aiming at the origin would fail: from (2, 1) that gives about
  // 117 degrees, not 90.
  GameObject::Create("SoundControl")->transform()->SetPosition({0, 1, 0});
  struct Case {
    platform::Vector3 at;
    float z;
  };
  // From the right the target lies to the left: a quarter turn counter-clockwise.
  const Case cases[] = {{{0, -2, 0}, 0}, {{2, 1, 0}, 90}, {{-2, 1, 0}, 270}, {{0, 3, 0}, 180}};
  // Angles are read from 0 to 360, so a quarter turn clockwise shows as 270.
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Pointer");
    go->transform()->SetPosition(c.at);
    go->AddComponent<LookAtZero>();
    rt.RunFrames(1);
    EXPECT_NEAR(go->transform()->eulerAngles().z, c.z, 1e-3f) << c.at.x << ", " << c.at.y;
    platform::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace salon
