/*
 * Checks that HelpingHand hides its own object five seconds after each showing and that
 * SetPosition works in world space.
 */
#include "app/helping_hand.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using testing_support::TestRuntime;

TEST(HelpingHandTest, HidesItselfFiveSecondsAfterEachShowing) {
  TestRuntime rt;  // 60 frames a second
  platform::GameObject* go = platform::GameObject::Create("Hand");
  auto* hand = go->AddComponent<HelpingHand>();
  EXPECT_FLOAT_EQ(hand->timer, 5.0f);
  // The checks at 4.9 and 5.1 seconds lie on either side of the limit by several frames, so
  // rounding to whole frames cannot decide the result.
  rt.RunSeconds(4.9f);
  EXPECT_TRUE(go->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf());

  // Shown again, it counts the full five seconds from then.
  rt.RunSeconds(1.0f);
  go->SetActive(true);
  // Already full before any frame has run, so activation itself refills the timer.
  EXPECT_FLOAT_EQ(hand->timer, 5.0f);
  rt.RunSeconds(4.9f);
  EXPECT_TRUE(go->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(go->activeSelf());
}

TEST(HelpingHandTest, SetPositionMovesTheHandInTheWorld) {
  TestRuntime rt;
  platform::GameObject* parent = platform::GameObject::Create("Bar");
  // An offset parent tells world from local: taken as local, the position below would end up at
  // (-2, 6, 0.5).
  parent->transform()->SetPosition({1, 2, 0});
  platform::GameObject* go = platform::GameObject::Create("Hand", parent->transform());
  auto* hand = go->AddComponent<HelpingHand>();
  hand->SetPosition(-3, 4, 0.5f);
  const platform::Vector3 p = go->transform()->position();
  EXPECT_FLOAT_EQ(p.x, -3);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_FLOAT_EQ(p.z, 0.5f);
}

}  // namespace
}  // namespace salon
