#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "skeleton/skeleton_fixture.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST(SkeletonTest, BoneWorldPositionFollowsItsParentsRotation) {
  TestRuntime rt;
  Skeleton s(skeleton_fixture::Figure());
  Bone* body = s.FindBone("Body");
  Bone* arm = s.FindBone("Arm");
  Bone* glasses = s.FindBone("Glasses");
  ASSERT_TRUE(body && arm && glasses);
  ExpectNear(arm->worldPosition(), {100, 100});
  // Head is scaled 2: the glasses sit 2 x 10 above it.
  ExpectNear(glasses->worldPosition(), {0, 100 + 200 + 20});

  body->rotation = 90;
  s.UpdateWorldTransform();
  ExpectNear(arm->worldPosition(), {0, 200});
  EXPECT_NEAR(arm->WorldRotationX(), 90, 1e-3f);
  ExpectNear(glasses->worldPosition(), {-220, 100});
  EXPECT_NEAR(glasses->WorldScaleX(), 2, 1e-4f);

  body->rotation = -45;
  s.UpdateWorldTransform();
  float h = 100 * std::sqrt(0.5f);
  ExpectNear(arm->worldPosition(), {h, 100 - h});
}

TEST(SkeletonTest, KeysAreLinearOrSteppedAndTurnTheShortestWay) {
  struct Case {
    const char* animation;
    float time;
    float bodyRotation;
  } cases[] = {
      {"Turn", 0, 0},       {"Turn", 0.5f, 45}, {"Turn", 1, 90}, {"Turn", 2, 90},
      {"Step", 0.5f, 0},    {"Step", 0.99f, 0}, {"Step", 1, 90}, {"Wrap", 0.5f, 360},
      {"Wrap", 0.25f, 355},  // 350 -> 10 goes through 0, not back through 180
  };
  TestRuntime rt;
  SkeletonDataRef data = skeleton_fixture::Figure();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
    Skeleton s(data);
    data->FindAnimation(c.animation)->Apply(s, c.time);
    EXPECT_NEAR(mathf::DeltaAngle(s.FindBone("Body")->rotation, c.bodyRotation), 0, 1e-3f);
  }
  // Translate adds to the setup pose, scale multiplies it; a stepped scale key holds.
  Skeleton s(data);
  data->FindAnimation("Slide")->Apply(s, 0.5f);
  Bone* body = s.FindBone("Body");
  EXPECT_NEAR(body->x, 20, 1e-4f);
  EXPECT_NEAR(body->y, 100 - 10, 1e-4f);
  EXPECT_EQ(body->scaleX, 1);
  data->FindAnimation("Slide")->Apply(s, 1);
  EXPECT_EQ(body->scaleY, 3);
}

TEST(SkeletonTest, AttachmentAndColourKeys) {
  TestRuntime rt;
  SkeletonDataRef data = skeleton_fixture::Figure();
  Skeleton s(data);
  Slot* eyes = s.FindSlot("Eyes");
  const auto* blink = data->FindAnimation("Blink");
  struct Case {
    float time;
    const char* attachment;  // "" = hidden
    float alpha;
  } cases[] = {{0.1f, "Eyes_Closed", 0.75f}, {0.3f, "Eyes_Open", 0.25f}, {0.5f, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    blink->Apply(s, c.time);
    EXPECT_EQ(eyes->attachmentName(), c.attachment);
    EXPECT_EQ(eyes->attachment() != nullptr, *c.attachment != '\0');
    EXPECT_NEAR(eyes->color.a, c.alpha, 1e-4f);
  }
  s.SetSlotsToSetupPose();
  EXPECT_EQ(eyes->attachmentName(), "Eyes_Open");
  EXPECT_EQ(eyes->color, Color::white());
}

TEST(SkeletonTest, SetAttachmentAndSkin) {
  TestRuntime rt;
  Skeleton s(skeleton_fixture::Figure());
  Slot* dress = s.FindSlot("Dress");
  Slot* hat = s.FindSlot("Hat");
  EXPECT_EQ(hat->attachment(), nullptr);
  EXPECT_TRUE(s.SetAttachment("Hat", "Hat_1"));
  EXPECT_EQ(hat->attachment()->path, "Figure/Hat_1");
  EXPECT_TRUE(s.SetAttachment("Dress", "Dress_2"));
  EXPECT_EQ(dress->attachment()->path, "Figure/Dress_2");

  // Missing names change nothing and say why.
  EXPECT_FALSE(s.SetAttachment("Dress", "Dress_9"));
  EXPECT_EQ(dress->attachmentName(), "Dress_2");
  EXPECT_FALSE(s.SetAttachment("Cape", "Cape_1"));
  EXPECT_TRUE(rt.Logged("no attachment 'Dress_9'"));
  EXPECT_TRUE(rt.Logged("no slot 'Cape'"));

  // A skin replaces the entries it has and leaves the rest to the default skin.
  EXPECT_TRUE(s.SetAttachment("Dress", "Dress_1"));
  EXPECT_TRUE(s.SetSkin("alt"));
  EXPECT_EQ(dress->attachment()->path, "Figure/Alt_Dress_1");
  EXPECT_EQ(s.FindSlot("Body")->attachment()->path, "Figure/Body");
  EXPECT_TRUE(s.SetAttachment("Dress", "Dress_2"));  // only in the default skin
  EXPECT_EQ(dress->attachment()->path, "Figure/Dress_2");
  EXPECT_FALSE(s.SetSkin("nope"));
  EXPECT_EQ(s.skin()->name, "alt");

  EXPECT_TRUE(s.SetAttachment("Hat", ""));  // empty name hides the slot
  EXPECT_EQ(hat->attachment(), nullptr);
  s.SetSlotsToSetupPose();
  EXPECT_EQ(dress->attachment()->path, "Figure/Alt_Dress_1");
}

TEST(SkeletonTest, QuadsFollowBonesInDrawOrder) {
  TestRuntime rt;
  Skeleton s(skeleton_fixture::Figure());
  std::vector<SkeletonQuad> quads;
  s.ComputeQuads(quads);
  ASSERT_EQ(quads.size(), 3u);  // Body, Dress, Eyes; the hat slot is empty
  EXPECT_EQ(quads[0].slot->name(), "Body");
  EXPECT_EQ(quads[2].slot->name(), "Eyes");
  // Body: 100 x 200 centred on its bone at (0, 100); corners TL, TR, BR, BL.
  ExpectNear(quads[0].corners[0], {-50, 200});
  ExpectNear(quads[0].corners[2], {50, 0});
  // Eyes: on the head (scale 2), 5 up, 40 x 10 -> 80 x 20 around (0, 310).
  ExpectNear(quads[2].corners[1], {40, 320});
  EXPECT_NEAR(quads[1].color.a, 128 / 255.0f, 1e-6f);

  s.FindBone("Body")->rotation = 90;
  s.UpdateWorldTransform();
  s.ComputeQuads(quads);
  ExpectNear(quads[0].corners[0], {-100, 50});  // the top-left corner swung to the left
}

}  // namespace
