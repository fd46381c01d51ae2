// The dirt on the hair in the washing room: the soap and the shower take each smudge away where
// they reach it, the rest stays until the cut scene, and hair grown later comes clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "scenes/clean/clean_room_fixture.h"
#include "scenes/clean/create_dirt.h"

namespace salon::clean_test {
namespace {

using platform::Vector2;
using platform::Vector3;

struct Smudge {
  CreateDirt* dirt;
  HairController* strand;
  Vector3 at;
};

class DirtWashingTest : public CleanRoomTest {
 protected:
  // A later visit, so every tool can be picked at once.
  void Arrive(const std::string& character = "char1") {
    rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
    LoadRoom(character);
    ASSERT_TRUE(WaitForArrival()) << "the character never walked in";
    rt.RunFrames(2);
  }
  static std::vector<Smudge> Smudges() {
    std::vector<Smudge> out;
    for (const auto& strand : CharScripts::instance->ListMyRope) {
      if (!strand) continue;
      for (const auto& node : strand->hairNodeList)
        if (auto* dirt = node ? node->GetComponent<CreateDirt>() : nullptr;
            dirt && dirt->currentTrans)
          out.push_back({dirt, strand.get(), node->transform()->position()});
    }
    return out;
  }
  Vector2 ShowerHead() {
    ShowerScript* shower = Shower();
    const Vector3 p = shower->transform()->position();
    return {p.x + shower->boxCollider->offset().x, p.y + shower->boxCollider->offset().y};
  }
};

TEST_F(DirtWashingTest, TheSoapTakesASmudgeAwayWhereItReachesItAndLeavesTheOthers) {
  Arrive();
  const std::vector<Smudge> before = Smudges();
  ASSERT_GE(before.size(), 2u) << "the seeded draw should leave a few smudges";
  const Smudge& target = before.front();
  Tap("Tool_Soap");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
  Stroke({target.at.x, target.at.y}, {target.at.x + 0.02f, target.at.y}, 6);
  EXPECT_FALSE(target.dirt->currentTrans) << "the soap washed the smudge it reached";
  int farAway = 0;
  for (const Smudge& s : before) {
    const float d = std::fabs(s.at.x - target.at.x) + std::fabs(s.at.y - target.at.y);
    if (d < 3 * target.strand->soapRadius) continue;
    ++farAway;
    EXPECT_TRUE(s.dirt->currentTrans) << "a smudge the soap never reached stays";
  }
  EXPECT_GT(farAway, 0) << "no smudge lay out of the soap's reach";
}

TEST_F(DirtWashingTest, TheShowerTakesTheSmudgesOfTheStrandsItReachesAndLeavesTheOthers) {
  Arrive();
  const std::vector<Smudge> before = Smudges();
  ASSERT_GE(before.size(), 2u);
  // The water goes to the strand with a smudge nearest the shower's resting place.
  const Vector2 head = ShowerHead();
  const Smudge& target = *std::min_element(before.begin(), before.end(), [&](auto& a, auto& b) {
    return std::fabs(a.strand->transform()->position().x - head.x) <
           std::fabs(b.strand->transform()->position().x - head.x);
  });
  const float targetX = target.strand->transform()->position().x;
  rt.PointerDownWorld(head);
  rt.RunFrames(2);
  for (int f = 1; f <= 20; ++f) {
    rt.PointerMoveWorld({head.x + (targetX - head.x) * static_cast<float>(f) / 20.0f, head.y});
    rt.RunFrames(1);
  }
  rt.RunSeconds(0.5f);
  rt.PointerUpWorld({targetX, head.y});
  rt.RunFrames(2);
  EXPECT_FALSE(target.dirt->currentTrans) << "the shower washed the strand it reached";
  const float lo = std::min(head.x, targetX), hi = std::max(head.x, targetX);
  int outOfReach = 0;
  for (const Smudge& s : before) {
    const float x = s.strand->transform()->position().x;
    const float gap = x < lo ? lo - x : (x > hi ? x - hi : 0.0f);
    if (gap < s.strand->showerRadius + 0.2f) continue;
    ++outOfReach;
    EXPECT_TRUE(s.dirt->currentTrans) << "a strand the water never reached keeps its smudge";
  }
  EXPECT_GT(outOfReach, 0) << "no smudge lay out of the shower's reach";
}

// Nodes hidden when the character appeared come back when the hair grows; they must come back
// clean, in the washing room and in the cut scene alike. Each character has only a few such
// nodes, so every character is grown for the chance of dirt to show.
class GrownHairTest : public DirtWashingTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(GrownHairTest, HairGrownLaterGetsNoDirt) {
  const auto [character, afterTheCutScene] = GetParam();
  Arrive(character);
  if (afterTheCutScene) {
    rt.scenes().LoadScene("CutScene");
    rt.RunFrames(2);
    EXPECT_TRUE(Smudges().empty()) << "the cut scene washes what is left";
  }
  std::vector<CreateDirt*> grown;
  for (const auto& strand : CharScripts::instance->ListMyRope) {
    if (!strand || strand->isBackHair) continue;
    for (const auto& node : strand->hairNodeList) {
      if (!node || node->gameObject()->activeSelf()) continue;
      node->gameObject()->SetActive(true);
      if (auto* dirt = node->GetComponent<CreateDirt>()) grown.push_back(dirt);
    }
  }
  ASSERT_GE(grown.size(), 8u) << "every default hairstyle has hidden nodes to grow";
  rt.RunFrames(3);
  for (CreateDirt* dirt : grown) EXPECT_FALSE(dirt->currentTrans) << "a grown node got dirt";
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, GrownHairTest,
                         ::testing::Combine(::testing::Values("char1", "char2", "char3", "char4",
                                                              "char5", "char6", "char7", "char8",
                                                              "char9"),
                                            ::testing::Bool()));

}  // namespace
}  // namespace salon::clean_test
