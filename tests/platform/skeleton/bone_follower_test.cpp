#include "platform/skeleton/bone_follower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "skeleton/skeleton_fixture.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

TEST(BoneFollowerTest, FollowsABoneEveryFrameAfterTheAnimationStep) {
  TestRuntime rt;
  GameObject* figure = GameObject::Create("Figure");
  figure->transform()->SetPosition({1, 0, 0});
  auto* anim = figure->AddComponent<SkeletonAnimation>();
  anim->scale = 0.01f;
  ASSERT_TRUE(anim->Initialize(skeleton_fixture::Figure()));
  anim->state()->SetAnimation(0, "Turn", false);

  GameObject* glasses = GameObject::Create("Glasses");
  glasses->transform()->SetPosition({0, 0, -1});
  auto* follower = glasses->AddComponent<BoneFollower>();
  follower->skeletonAnimation = anim;
  follower->boneName = "Glasses";
  follower->followRotation = true;
  follower->rotationOffset = 15;

  rt.RunFrames(1);
  for (float seconds : {0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(seconds);
    rt.RunSeconds(seconds - anim->state()->GetCurrent(0)->trackTime());
    Bone* bone = anim->FindBone("Glasses");
    Vector3 want = anim->BoneWorldPosition(*bone);
    EXPECT_NEAR(glasses->transform()->position().x, want.x, 1e-4f);
    EXPECT_NEAR(glasses->transform()->position().y, want.y, 1e-4f);
    EXPECT_EQ(glasses->transform()->position().z, -1);  // keeps its own depth
    float bodyTurn = anim->FindBone("Body")->rotation;
    EXPECT_NEAR(mathf::DeltaAngle(glasses->transform()->WorldZAngle(), bodyTurn + 15), 0, 0.01f);
  }
  // Turned a quarter: the glasses (3.2 units above the skeleton's origin) swing to the left.
  EXPECT_NEAR(glasses->transform()->position().x, 1 - 2.2f, 1e-3f);
  EXPECT_NEAR(glasses->transform()->position().y, 1, 1e-3f);

  // A missing bone leaves the object where it is and warns once.
  follower->boneName = "Nose";
  Vector3 stay = glasses->transform()->position();
  rt.RunFrames(3);
  EXPECT_EQ(glasses->transform()->position(), stay);
  EXPECT_EQ(rt.CountLogged("no bone 'Nose'"), 1);

  // The skeleton going away is no fault either.
  Destroy(figure);
  rt.RunFrames(2);
  EXPECT_FALSE(follower->Follow());
}

TEST(BoneFollowerTest, AnOffsetInBoneSpaceTurnsWithTheBone) {
  TestRuntime rt;
  GameObject* figure = GameObject::Create("Figure");
  auto* anim = figure->AddComponent<SkeletonAnimation>();
  anim->scale = 0.01f;
  ASSERT_TRUE(anim->Initialize(skeleton_fixture::Figure()));
  anim->state()->SetAnimation(0, "Turn", false);

  GameObject* point = GameObject::Create("Point");
  auto* follower = point->AddComponent<BoneFollower>();
  follower->skeletonAnimation = anim;
  follower->boneName = "Glasses";
  follower->offset = {0.5f, 0, 0};
  follower->offsetInBoneSpace = true;

  rt.RunFrames(1);
  for (float seconds : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(seconds);
    if (seconds > 0) rt.RunSeconds(seconds - anim->state()->GetCurrent(0)->trackTime());
    Bone* bone = anim->FindBone("Glasses");
    const Vector3 origin = anim->BoneWorldPosition(*bone);
    const Vector3 d = point->transform()->position() - origin;
    // Half a unit along the bone's own x axis, wherever the animation has turned it; the head
    // the glasses sit on is drawn twice as big, and so is the offset.
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 0.5f * 2, 1e-4f);
    const float along = std::atan2(d.y, d.x) * kRad2Deg;
    EXPECT_NEAR(mathf::DeltaAngle(along, anim->BoneWorldRotation(*bone)), 0, 0.01f);
  }
}

}  // namespace
