// The lucky draw's arithmetic: which slot the pointer stands over, which eight items go on the
// wheel and how the countdown reads.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/random.h"
#include "unlock/lucky_draw_manager.h"
#include "unlock/timer_manager.h"

using salon::LuckyDrawManager;
using salon::TimerManager;

namespace {

TEST(LuckyDrawRulesTest, TheWheelAngleNamesTheSlotUnderThePointer) {
  struct Case {
    float z;
    int slot;
  };
  // Slots are 45 degrees wide and centred on multiples of 45, and their numbers fall as the angle
  // grows. 22.4 is still nearest to 0, slot 0; 22.5 rounds up to one step, slot 8 - 1 = 7. Angles
  // outside one turn wrap: 405 reads as 45 and -45 as 315.
  const Case cases[] = {{0, 0},      {22.4f, 0},  {22.5f, 7},    {67.4f, 7},  {67.5f, 6},
                        {112.5f, 5}, {180, 4},    {292.4f, 2},   {292.5f, 1}, {337.4f, 1},
                        {337.5f, 0}, {359.9f, 0}, {360 + 45, 7}, {-45, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(LuckyDrawManager::SlotFromAngle(c.z), c.slot);
  }
}

TEST(LuckyDrawRulesTest, EightLockedItemsAllGoOnTheWheelInListOrder) {
  std::vector<int> bounds;
  const auto picks = LuckyDrawManager::ChooseEight(8, [&](int bound) {
    bounds.push_back(bound);
    return 0;
  });
  EXPECT_EQ(picks, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Eight names for eight places leave none to spare, so each bound is 0 + 1.
  EXPECT_EQ(bounds, std::vector<int>(8, 1)) << "every draw can only be 0";
}

TEST(LuckyDrawRulesTest, PicksIncreaseAndNeverRunPastTheEndOfTheList) {
  // The largest draw every time spends every spare name on the first pick.
  const auto greedy = LuckyDrawManager::ChooseEight(168, [](int bound) { return bound - 1; });
  // 168 names leave 160 spare. Taking them all at once puts the first pick at 160, and the other
  // seven must follow without gaps.
  EXPECT_EQ(greedy, (std::vector<size_t>{160, 161, 162, 163, 164, 165, 166, 167}));

  // The fixed seed gives the same 200 runs every time.
  platform::RandomSource random(7);
  bool spread = false;
  for (int run = 0; run < 200; ++run) {
    const auto picks =
        LuckyDrawManager::ChooseEight(168, [&](int bound) { return random.Range(0, bound); });
    ASSERT_EQ(picks.size(), 8u);
    for (size_t k = 1; k < picks.size(); ++k) ASSERT_LT(picks[k - 1], picks[k]);
    ASSERT_LT(picks.back(), 168u);
    // Eight neighbouring picks span only 7, so a span above 20 proves that names were skipped.
    spread = spread || picks.back() - picks.front() > 20;
  }
  EXPECT_TRUE(spread) << "random draws skip names, not only the first ones";
}

TEST(LuckyDrawRulesTest, CountdownReadsHoursMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 3725 is 1 x 3600 + 2 x 60 + 5. Hours do not wrap at 24 and may grow to three digits.
  const Case cases[] = {{0, "00:00:00"},     {59, "00:00:59"},    {3725, "01:02:05"},
                        {86399, "23:59:59"}, {86400, "24:00:00"}, {360000, "100:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(TimerManager::ConvertToTextTime(c.seconds), c.text);
}

}  // namespace
