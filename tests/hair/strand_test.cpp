#include "hair/strand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "hair/hair_node.h"
#include "hair/hair_strand_builder.h"
#include "hair/strand_stepper.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

// Strands in every state a step meets: bent at random, sideways, upside down, turned frames,
// timed turns young, finishing and held, nodes hidden part way down, gravity off on some nodes.
std::vector<std::shared_ptr<Strand>> Assorted(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> angle(-60.0f, 60.0f), unit(0.0f, 1.0f);
  std::vector<std::shared_ptr<Strand>> out;
  for (int k = 0; k < 11; ++k) {
    const StrandTemplate& t = k % 4 == 3 ? StrandTemplate::Short() : StrandTemplate::Long();
    GameObject* go = GameObject::Create("Strand");
    go->transform()->SetPosition({0.3f * static_cast<float>(k), 2, 0});
    if (k == 5) go->transform()->SetLocalZAngle(70.0f);            // turned about z: still lanes
    if (k == 6) go->transform()->SetLocalScale({-1, 1, 1});        // mirrored
    if (k == 7) go->transform()->SetLocalEulerAngles({30, 0, 0});  // tilted: stepped alone
    HairStrandPieces p = BuildHairStrand(*go, t);
    for (size_t i = 0; i < p.hairNodeList.size(); ++i) {
      HairNode* n = p.hairNodeList[i];
      n->SetLocalAngle(k == 2 ? (i == 0 ? 180.0f : 0.0f) : angle(rng));
      if (unit(rng) < 0.85f) n->EnablePhysic();
      if (unit(rng) < 0.2f) {
        n->RotateHairToTarget(angle(rng) * 3.0f);
        n->timer = unit(rng) * 1.3f;  // some young, some past the hold
      }
    }
    if (k == 4) p.hairNodeList[0]->SetLocalAngle(-90.0f);
    if (k % 3 == 1)
      p.hairNodeList[static_cast<size_t>(t.nodeCount / 2)]->gameObject()->SetActive(false);
    out.push_back(p.strand);
  }
  return out;
}

TEST(StrandTest, StrandsSideBySideStepToTheSameBitsAsOneAtATime) {
  TestRuntime rt;
  const auto alone = Assorted(7);
  const auto together = Assorted(7);
  std::vector<Strand*> lanes;
  for (const auto& s : together) lanes.push_back(s.get());
  const float dt = 1.0f / 60.0f;
  for (int frame = 0; frame < 240; ++frame) {
    for (const auto& s : alone) s->Step(dt);
    Strand::StepSideBySide(lanes.data(), static_cast<int>(lanes.size()), dt);
    for (size_t k = 0; k < alone.size(); ++k)
      for (int i = 0; i < alone[k]->size(); ++i) {
        const float a = alone[k]->Angle(i), b = together[k]->Angle(i);
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0)
            << "strand " << k << " node " << i << " frame " << frame << ": " << a << " " << b;
        ASSERT_EQ(*alone[k]->StateOf(i).parentRotateAngle,
                  *together[k]->StateOf(i).parentRotateAngle);
        ASSERT_EQ(*alone[k]->StateOf(i).timer, *together[k]->StateOf(i).timer);
      }
  }
  // The strands did move: the comparison is not between two still heads.
  EXPECT_NE(alone[4]->Angle(0), 270.0f);
}

TEST(StrandTest, TheRuntimeStepsEachStrandOnceAFrameAndForgetsDestroyedOnes) {
  TestRuntime rt;
  GameObject* a = GameObject::Create("A");
  HairStrandPieces pa = BuildHairStrand(*a, StrandTemplate::Short());
  GameObject* b = GameObject::Create("B");
  HairStrandPieces pb = BuildHairStrand(*b, StrandTemplate::Short());
  StrandStepper& stepper = StrandStepper::Of(rt.runtime());
  EXPECT_EQ(stepper.size(), 2);
  pa.hairNodeList[0]->SetLocalAngle(-90.0f);
  pb.hairNodeList[0]->SetLocalAngle(-90.0f);
  for (HairNode* n : pa.hairNodeList) n->EnablePhysic();
  for (HairNode* n : pb.hairNodeList) n->EnablePhysic();
  rt.RunFrames(5);
  // Both strands took the same five steps from the same start.
  for (size_t i = 0; i < pa.hairNodeList.size(); ++i)
    EXPECT_EQ(pa.hairNodeList[i]->LocalAngle(), pb.hairNodeList[i]->LocalAngle()) << i;
  // A strand hidden from the root takes no step.
  const float held = pb.hairNodeList[0]->LocalAngle();
  b->SetActive(false);
  rt.RunFrames(2);
  EXPECT_EQ(pb.hairNodeList[0]->LocalAngle(), held);
  EXPECT_NE(pa.hairNodeList[0]->LocalAngle(), pb.hairNodeList[0]->LocalAngle());
  platform::Destroy(b);
  rt.RunFrames(1);
  EXPECT_EQ(stepper.size(), 1);
}

}  // namespace
}  // namespace salon
