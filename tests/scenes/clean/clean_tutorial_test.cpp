// The whole first visit with the real character and scripted strokes: soap, shower, towel,
// dryer, comb, each tool opening only at its turn; then a second visit with every tool free.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "character/save_and_load_data.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "platform/physics/collider_2d.h"
#include "platform/storage/settings_store.h"
#include "scenes/clean/clean_room_fixture.h"
#include "scenes/clean/create_dirt.h"

namespace salon::clean_test {
namespace {

using platform::Vector2;

const std::vector<std::string> kBarTools = {"Tool_Soap", "Tool_Towel", "Tool_Wind", "Tool_Comb"};

class CleanTutorialTest : public CleanRoomTest {
 protected:
  // Strokes through the hair (scene units, the girl's mark at the origin's height) until the
  // saved step reaches `step`; false when it never did.
  bool StrokeHairUntilStep(int step) {
    const platform::Vector3 mark = kCleanGirlMark;
    const std::vector<std::pair<Vector2, Vector2>> strokes = {
        {{-1.4f, 1.2f}, {1.4f, 1.0f}},   {{-0.9f, 2.2f}, {-1.1f, -0.6f}},
        {{0.9f, 2.2f}, {1.1f, -0.6f}},   {{1.4f, 0.3f}, {-1.4f, 0.5f}},
        {{-1.2f, -0.2f}, {1.2f, -0.4f}}, {{0.0f, 2.4f}, {0.3f, 1.6f}},
    };
    for (int round = 0; round < 3; ++round)
      for (const auto& [from, to] : strokes) {
        if (SavedStep() >= step) return true;
        Stroke({from.x + mark.x, from.y + mark.y}, {to.x + mark.x, to.y + mark.y}, 24);
      }
    return SavedStep() >= step;
  }
  std::vector<std::string> PressableTools() const {
    std::vector<std::string> out;
    for (const std::string& t : kBarTools)
      if (Pressable(t)) out.push_back(t);
    return out;
  }
  void ExpectOnlyPressable(const std::string& tool) {
    EXPECT_EQ(PressableTools(), std::vector<std::string>{tool});
    EXPECT_TRUE(Find("Hand_" + tool)->activeSelf()) << tool;
  }
  Vector2 ShowerHead() {
    ShowerScript* shower = Shower();
    const platform::Vector3 p = shower->transform()->position();
    return {p.x + shower->boxCollider->offset().x, p.y + shower->boxCollider->offset().y};
  }
};

TEST_F(CleanTutorialTest, FirstVisitLeadsToolByToolThenASecondVisitFreesEveryTool) {
  LoadRoom("char1");
  // Every step the room broadcasts, a repeat of the same step counted once.
  std::vector<int> steps;
  Controller()->SetActiveButton.Add([&](int step) {
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  });
  ASSERT_TRUE(WaitForArrival()) << "the character never walked in";
  ASSERT_TRUE(GlobalValue::isOnTutorialMode);
  ASSERT_GE(CharScripts::instance->ListMyRope.size(), 30u);

  // Next waits for the end of the tutorial: a tap on it now leaves nobody's room.
  EXPECT_FALSE(Pressable("BtnNext"));
  Tap("BtnNext");
  ASSERT_EQ(rt.scenes().GetActiveScene()->name(), "CleanScene");

  // 1: soap.
  ExpectOnlyPressable("Tool_Soap");
  EXPECT_FALSE(Shower()->boxCollider->enabled());
  Tap("Tool_Soap");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Soap);
  ASSERT_TRUE(StrokeHairUntilStep(2)) << "soap strokes never reached step 2";
  EXPECT_EQ(SavedStep(), 2);

  // 2: the shower, dragged along the top and let go.
  EXPECT_TRUE(PressableTools().empty());
  EXPECT_TRUE(Shower()->boxCollider->enabled());
  EXPECT_TRUE(Find("Hand_Shower")->activeSelf());
  const Vector2 head = ShowerHead();
  rt.DragWorld(head, {head.x - 2.6f, head.y}, 40);
  rt.RunFrames(2);
  EXPECT_EQ(SavedStep(), 3);

  // 3: towel.
  ExpectOnlyPressable("Tool_Towel");
  Tap("Tool_Towel");
  ASSERT_TRUE(StrokeHairUntilStep(4)) << "towel strokes never reached step 4";
  EXPECT_EQ(SavedStep(), 4);

  // 4: dryer; the step moves on when the dryer is let go.
  EXPECT_FALSE(Pressable("BtnNext"));
  ExpectOnlyPressable("Tool_Wind");
  Tap("Tool_Wind");
  Stroke({-0.8f, 1.4f}, {0.8f, 1.2f}, 30);
  EXPECT_EQ(SavedStep(), 5);

  // 5: comb, and the clean room's tutorial is done.
  ExpectOnlyPressable("Tool_Comb");
  Tap("Tool_Comb");
  ASSERT_TRUE(StrokeHairUntilStep(6)) << "comb strokes never reached step 6";
  EXPECT_EQ(SavedStep(), 6);
  EXPECT_EQ(PressableTools(), kBarTools);
  EXPECT_TRUE(Shower()->boxCollider->enabled());
  EXPECT_TRUE(Pressable("BtnNext")) << "the tutorial is over: next opens";

  // The step only ever rose on the way, one tool at a time.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  platform::SettingsStore reread(rt.settings().file());
  EXPECT_EQ(reread.GetInt(GlobalValue::CurrentToolStepTutorial, -1), 6);

  // Off to the cut scene and back: the same character, a later visit.
  Tap("BtnNext");
  ASSERT_EQ(rt.scenes().GetActiveScene()->name(), "CutScene");
  const size_t strands = CharScripts::instance->ListMyRope.size();
  LoadRoom("char1");
  ASSERT_TRUE(WaitForArrival(5));
  EXPECT_FALSE(GlobalValue::isOnTutorialMode);
  EXPECT_EQ(CharScripts::instance->ListMyRope.size(), strands);
  EXPECT_EQ(PressableTools(), kBarTools);
  EXPECT_TRUE(Pressable("BtnHome"));
  EXPECT_TRUE(Pressable("BtnNext"));
  EXPECT_TRUE(Shower()->boxCollider->enabled());
  EXPECT_EQ(SavedStep(), 6);
}

TEST_F(CleanTutorialTest, ABoyWalksToHisOwnMark) {
  LoadRoom("char5");
  rt.RunFrames(2);
  ASSERT_TRUE(CharScripts::instance && CharScripts::instance->myChar);
  // He comes in from beyond the left edge.
  EXPECT_LT(CharScripts::instance->myChar->transform()->position().x, -3.0f);
  ASSERT_TRUE(WaitForArrival());
  const platform::Vector3 at = CharScripts::instance->myChar->transform()->position();
  EXPECT_LT((at - kCleanBoyMark).magnitude(), 0.2236f);
  EXPECT_GT((at - kCleanGirlMark).magnitude(), 0.3f);
}

TEST_F(CleanTutorialTest, FrontStrandsMayComeOutDirtyAndBackStrandsNever) {
  LoadRoom("char1");
  ASSERT_TRUE(WaitForArrival());
  rt.RunFrames(2);
  int frontNodes = 0, dirtyFront = 0;
  for (const auto& strand : CharScripts::instance->ListMyRope) {
    ASSERT_TRUE(strand);
    for (const auto& node : strand->hairNodeList) {
      auto* dirt = node->GetComponent<CreateDirt>();
      if (strand->isBackHair) {
        EXPECT_EQ(dirt, nullptr);
        continue;
      }
      ASSERT_NE(dirt, nullptr);
      ++frontNodes;
      dirtyFront += dirt->currentTrans ? 1 : 0;
    }
  }
  ASSERT_GT(frontNodes, 50);
  EXPECT_GT(dirtyFront, 0);
  EXPECT_LT(dirtyFront, frontNodes / 4);

  // Back in the room after the cut scene: the smudges are gone and no new ones appear.
  rt.scenes().LoadScene("CutScene");
  rt.RunFrames(2);
  LoadRoom("char1");
  rt.RunFrames(3);
  for (const auto& strand : CharScripts::instance->ListMyRope) {
    for (const auto& node : strand->hairNodeList) {
      if (auto* dirt = node->GetComponent<CreateDirt>()) {
        EXPECT_FALSE(dirt->currentTrans);
      }
    }
  }
}

TEST_F(CleanTutorialTest, HairHiddenWhenTheCharacterAppearsComesOutCleanWhenGrown) {
  LoadRoom("char1");
  ASSERT_TRUE(WaitForArrival());
  rt.RunFrames(2);
  // A strand hides its unused length by hiding one node, which carries the rest of the chain.
  std::vector<CreateDirt*> hidden;
  for (const auto& strand : CharScripts::instance->ListMyRope)
    for (const auto& node : strand->hairNodeList)
      if (!node->gameObject()->activeInHierarchy())
        if (auto* dirt = node->GetComponent<CreateDirt>()) hidden.push_back(dirt);
  ASSERT_GT(hidden.size(), 50u);

  // Growing shows the hidden nodes again, as the grow tool does.
  for (const auto& strand : CharScripts::instance->ListMyRope)
    for (const auto& node : strand->hairNodeList) node->gameObject()->SetActive(true);
  rt.RunFrames(3);
  int dirty = 0;
  for (CreateDirt* dirt : hidden) dirty += dirt->currentTrans ? 1 : 0;
  EXPECT_EQ(dirty, 0) << "of " << hidden.size() << " nodes grown";
}

TEST_F(CleanTutorialTest, SaveHairButtonWritesTheHairstyleAndSurvivesAFailedWrite) {
  LoadRoom("char1");
  ASSERT_TRUE(WaitForArrival());
  platform::Button* save = Controller()->SaveHairData.get();
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(save->gameObject()->activeSelf()) << "not a player's button";
  const std::filesystem::path file = SaveAndLoadData::PathFor("Default_char1");
  ASSERT_FALSE(file.empty());
  save->onClick.Raise();
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto record = SaveAndLoadData().ReadJson("Default_char1");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->HairDataList.size(), CharScripts::instance->ListMyRope.size());

  // A folder where the file should go: the write fails, is logged, and the room plays on.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "blocked");
  rt.ClearLogs();
  save->onClick.Raise();
  EXPECT_TRUE(rt.Logged("hairstyle was not saved"));
  rt.RunFrames(2);
  EXPECT_TRUE(CleanModeScripts::instance);
}

}  // namespace
}  // namespace salon::clean_test
