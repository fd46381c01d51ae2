/*
 * Checks that the nine character templates and the prefabs built from them agree, that hair
 * anchors follow the animated head, and that unusable template text is refused. A template is
 * loaded by id and serves as the reference; the prefab made from the same id is instantiated and
 * its reference data is compared with it. The runtime has to exist first, since it drives the
 * frames in which the skeleton moves and collects the log lines.
 */
#include "character/character_template.h"

#include <gtest/gtest.h>

#include "character/character_reference_data.h"
#include "platform/core/engine.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

TEST(CharacterTemplateTest, EveryCharacterHasItsAnchorsInStrandOrderAndAFaceCircle) {
  TestRuntime rt;
  for (int n = 1; n <= 9; ++n) {
    const std::string id = "char" + std::to_string(n);
    SCOPED_TRACE(id);
    auto t = CharacterTemplate::Load(id);
    ASSERT_TRUE(t);
    // Characters 5, 7 and 8 are the male ones and carry 34 anchors; the other six carry 38.
    const bool boy = n == 5 || n == 7 || n == 8;
    EXPECT_EQ(t->male, boy);
    EXPECT_EQ(t->hairAnchors.size(), boy ? 34u : 38u);
    EXPECT_EQ(t->hairAnchors.front().name, "HairPos_00");
    EXPECT_GT(t->softRadius, t->hardRadius);

    GameObject* go = platform::Instantiate(MakeCharacterPrefab(id));
    EXPECT_FALSE(go->activeSelf()) << "shown once the hair is complete";
    auto* ref = go->GetComponent<CharacterReferenceData>();
    ASSERT_TRUE(ref);
    // The sizes must match before the loop, which uses one index for both lists; this also ties
    // strand i of the prefab to anchor i of the template.
    ASSERT_EQ(ref->listNodeHairPos.size(), t->hairAnchors.size());
    for (size_t i = 0; i < t->hairAnchors.size(); ++i) {
      platform::Transform* a = ref->listNodeHairPos[i].get();
      EXPECT_EQ(a->gameObject()->name(), t->hairAnchors[i].name);
      // Anchors hang directly under the character's root, so their local positions can be compared
      // with the template's without any further conversion.
      EXPECT_EQ(a->parent(), go->transform());
      EXPECT_NEAR(a->localPosition().x, t->hairAnchors[i].local.x, 1e-5f);
    }
    ASSERT_TRUE(ref->hairCircleColliderPos);
    EXPECT_FLOAT_EQ(ref->hairCircleColliderSoftRadius, t->softRadius);
    EXPECT_TRUE(go->GetComponent<platform::SkeletonAnimation>()->valid());
    platform::Destroy(go);
    rt.RunFrames(1);
  }
}

TEST(CharacterTemplateTest, AnchorsStayOnTheirPointOfTheHeadWhileItMoves) {
  TestRuntime rt;
  GameObject* go = platform::Instantiate(MakeCharacterPrefab("char1"));
  // The root is moved off the origin so that a mix-up of local and world positions would show.
  go->transform()->SetPosition({0.5f, -1, 0});
  go->SetActive(true);
  auto* anim = go->GetComponent<platform::SkeletonAnimation>();
  auto* ref = go->GetComponent<CharacterReferenceData>();
  rt.RunFrames(1);
  // In the setup pose every anchor is where the template puts it.
  for (auto& a : ref->listNodeHairPos) {
    const platform::Vector3 local = go->transform()->InverseTransformPoint(a->position());
    EXPECT_NEAR(local.x, a->localPosition().x, 1e-3f);
  }
  auto t = CharacterTemplate::Load("char1");
  ASSERT_TRUE(t);
  anim->state()->SetAnimation(0, "Wow_1", false);
  platform::Bone* head = anim->FindBone("Head");
  for (int frame = 0; frame < 30; ++frame) {
    rt.RunFrames(1);
    const CharacterTemplatePoint& p = t->hairAnchors[5];
    // The expected place is worked out independently of the anchor: the point on the bone is
    // scaled by 192, taken through the head bone into skeleton space and from there into the
    // world. An onBone.x of 0.5, for instance, enters the bone as 96.
    const platform::Vector3 want =
        anim->SkeletonToWorld(head->LocalToWorld({p.onBone.x * 192, p.onBone.y * 192}));
    const platform::Vector3 at = ref->listNodeHairPos[5]->position();
    // Checked after each of the 30 frames, because an anchor that lags one frame behind the head
    // would still look right once the head rests.
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.y, want.y, 1e-4f);
  }
}

TEST(CharacterTemplateTest, AMalformedOrMissingTemplateIsRefusedWithAReason) {
  TestRuntime rt;
  // One input for each way to fail: text that is not JSON, no skeleton, anchors that are an object
  // instead of a list, an anchor with only an x, and a template without a face circle.
  const char* bad[] = {
      "nope",
      R"({"id":"x"})",
      R"({"skeleton":"s","hairAnchors":{}})",
      R"({"skeleton":"s","hairAnchors":[{"x":1}]})",
      R"({"skeleton":"s","hairAnchors":[]})",  // no face circle
  };
  for (const char* text : bad) {
    std::string why;
    EXPECT_FALSE(CharacterTemplate::Parse(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  EXPECT_FALSE(CharacterTemplate::Load("char42"));
  EXPECT_TRUE(rt.Logged("Character template missing: Characters/char42/template"));
  // A missing template still gives an object, only without reference data, so a caller has to test
  // the component and not the object.
  GameObject* go = platform::Instantiate(MakeCharacterPrefab("char42"));
  ASSERT_TRUE(go);
  EXPECT_FALSE(go->GetComponent<CharacterReferenceData>());
}

}  // namespace
}  // namespace salon
