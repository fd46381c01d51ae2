// The washing room's home and next buttons are pressed, not blown at: a touch that starts on
// either never reaches the hair, whatever tool is in hand, while the same tool still works on
// the hair itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hair/hair_controller.h"
#include "hair/touch_controller.h"
#include "scenes/clean/clean_room_fixture.h"

namespace salon::clean_test {
namespace {

using platform::Vector2;
using platform::Vector3;

class CleanSceneNavTouchTest : public CleanRoomTest {
 protected:
  void SetUp() override {
    rt.settings().SetInt(GlobalValue::HasReachCleanScene, 1);
    LoadRoom("char1");
    ASSERT_TRUE(WaitForArrival());
    rt.RunSeconds(3.5f);  // the hair has fallen into place and rests
    Tap("Tool_Wind");
    ASSERT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Wind);
  }
  std::vector<Vector3> TipPositions() const {
    std::vector<Vector3> tips;
    for (const auto& s : CharScripts::instance->ListMyRope)
      if (s && s->currentHairNodeQty > 0)
        tips.push_back(s->NodePosition(s->currentHairNodeQty - 1));
    return tips;
  }
  // Largest distance any strand's tip moved between the two readings.
  static float Moved(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    float most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      most = std::max(most, (a[i] - b[i]).magnitude());
    return most;
  }
  // Holds the finger down at a screen point for a while, without letting go.
  void Hold(Vector2 screen, int frames) {
    rt.PointerDown(screen);
    for (int f = 0; f < frames; ++f) rt.RunFrames(1);
  }
};

TEST_F(CleanSceneNavTouchTest, HoldingANavigationButtonWithTheDryerLeavesTheHairAlone) {
  for (const char* button : {"BtnNext", "BtnHome"}) {
    SCOPED_TRACE(button);
    const std::vector<Vector3> before = TipPositions();
    ASSERT_FALSE(before.empty());
    Hold(ScreenPointOf(button), 20);
    EXPECT_FALSE(TouchController::instance->isTouching) << "the touch belongs to the button";
    EXPECT_LT(Moved(before, TipPositions()), 0.05f) << "no strand was blown";
    // Let go beside the button, so that it is not pressed and the room stays.
    rt.PointerUp(ScreenPointOf(button) + Vector2{0, -300});
    rt.RunFrames(2);
    ASSERT_TRUE(Controller()) << "still in the washing room";
  }
}

TEST_F(CleanSceneNavTouchTest, TheDryerStillBlowsWhenTheTouchStartsBesideTheHair) {
  const std::vector<Vector3> before = TipPositions();
  Hold(rt.WorldToPixels({kCleanGirlMark.x + 1.6f, kCleanGirlMark.y - 0.8f}), 20);
  EXPECT_TRUE(TouchController::instance->isTouching);
  EXPECT_GT(Moved(before, TipPositions()), 0.3f) << "the hair is blown away from the dryer";
  rt.PointerUp(rt.WorldToPixels({kCleanGirlMark.x + 1.6f, kCleanGirlMark.y - 0.8f}));
  rt.RunFrames(2);
}

}  // namespace
}  // namespace salon::clean_test
