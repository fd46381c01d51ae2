// Combing down brings hair that sticks out sideways back down, in the washing room with the
// real character and face: a long front lock left sideways (as when a stroke caught it while it
// was still falling after the dryer) comes down under a few slow strokes from its tip.
#include <gtest/gtest.h>

#include <cmath>

#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "scenes/clean/clean_room_fixture.h"

namespace salon::clean_test {
namespace {

using platform::Vector2;

// Degrees from straight down of the line from a strand's scalp point to its last node (positive
// towards the right of the screen).
float LeanFromDown(HairController& s) {
  const Vector2 d = s.NodePosition(s.currentHairNodeQty - 1).xy() - s.NodePosition(0).xy();
  return std::atan2(d.x, -d.y) * 57.29578f;
}

class CombDownTest : public CleanRoomTest {};

TEST_F(CombDownTest, SlowStrokesDownFromTheTipBringASidewaysLockDown) {
  rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
  LoadRoom("char1");
  ASSERT_TRUE(WaitForArrival());
  rt.RunSeconds(3.5f);  // the hair has fallen into place and its gravity window is shut
  Tap("Tool_Comb");
  ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Comb);

  const auto& strands = CharScripts::instance->ListMyRope;
  ASSERT_GE(strands.size(), 12u);
  // The two longest front locks nearest the parting: the 11th on the right, the 12th on the left.
  for (const auto& [index, sideways] : {std::pair{10, 60.0f}, std::pair{11, -60.0f}}) {
    SCOPED_TRACE(index);
    HairController& lock = *strands[static_cast<size_t>(index)];
    ASSERT_FALSE(lock.isBackHair);
    ASSERT_GE(lock.currentHairNodeQty, 15);
    ASSERT_TRUE(lock.isDisablePhysic);
    for (int i = 0; i < lock.currentHairNodeQty; ++i)
      lock.hairNodeList[static_cast<size_t>(i)]->SetLocalAngle(i == 0 ? sideways : 0.0f);
    ASSERT_NEAR(LeanFromDown(lock), sideways, 0.5f);

    for (int stroke = 0; stroke < 3; ++stroke) {
      const Vector2 tip = lock.NodePosition(lock.currentHairNodeQty - 1).xy();
      Stroke(tip, tip + Vector2{0.0f, -1.5f}, 90);
    }
    // The lock hangs down again, beside the face, and the comb's shape stays.
    EXPECT_LT(std::fabs(LeanFromDown(lock)), 15.0f) << "lean " << LeanFromDown(lock);
    EXPECT_TRUE(lock.isDisablePhysic);
  }
}

}  // namespace
}  // namespace salon::clean_test
