/*
 * Checks how NavigationInitializer lays out the tool bar for the chosen character. For a girl the
 * first two tools are hidden and each later tool moves two places forward; for a boy nothing
 * changes. Bar builds the slots and tools, and each test sets GlobalValue::sttCHAR before creating
 * it, because the layout is done when the bar becomes active.
 */
#include "app/navigation_initializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::GlobalValue;
using salon::NavigationInitializer;
using testing_support::TestRuntime;

// Five tools, each under its own slot of the bar, at distinct local positions.
struct Bar {
  // Both lists share one index: tools[i] starts under slots[i].
  std::vector<Transform*> slots, tools;
  NavigationInitializer* nav = nullptr;

  explicit Bar(int count) {
    GameObject* bar = GameObject::Create("ToolBar");
    bar->SetActive(false);  // fields are set before start-up, as a scene would
    for (int i = 0; i < count; ++i) {
      auto* slot = GameObject::Create("Slot" + std::to_string(i), bar->transform())->transform();
      slot->SetLocalPosition({150.0f * static_cast<float>(i), 0, 0});
      auto* tool = GameObject::Create("Tool" + std::to_string(i), slot)->transform();
      tool->SetLocalPosition({1, 2.0f + static_cast<float>(i), 0});
      slots.push_back(slot);
      tools.push_back(tool);
    }
    nav = bar->AddComponent<NavigationInitializer>();
    for (Transform* t : tools) nav->tools.emplace_back(t);
    // The tests check the layout right after this without running a frame, so the work has to
    // happen during activation.
    bar->SetActive(true);
  }
};

TEST(NavigationInitializerTest, GirlsBarClosesTheGapOfTheBoysTools) {
  TestRuntime rt;
  GlobalValue::sttCHAR = "char3";
  Bar bar(5);
  for (int i = 2; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.tools[i]->parent(), bar.slots[i - 2]);
    // A moved tool takes over the local position of the tool it replaces, not just the slot. Tool
    // 4 goes to slot 2 and from y = 6 to y = 4; the differing heights make a tool that kept its
    // own visible.
    EXPECT_EQ(bar.tools[i]->localPosition(), (Vector3{1, 2.0f + static_cast<float>(i - 2), 0}));
    EXPECT_TRUE(bar.tools[i]->gameObject()->activeSelf());
  }
  EXPECT_FALSE(bar.tools[0]->gameObject()->activeSelf());
  EXPECT_FALSE(bar.tools[1]->gameObject()->activeSelf());
  ASSERT_EQ(bar.nav->positions.size(), 5u);
  ASSERT_EQ(bar.nav->parents.size(), 5u);
  // The recorded parents describe the bar as built: entry 4 is still slot 4 although tool 4 now
  // sits in slot 2.
  EXPECT_EQ(bar.nav->parents[4].get(), bar.slots[4]);
  // The character is static and outlives this runtime, so it is cleared for the tests that follow.
  GlobalValue::sttCHAR = "";
}

TEST(NavigationInitializerTest, BoysBarStaysAsBuilt) {
  for (const char* boy : {"char5", "char7", "char8"}) {
    SCOPED_TRACE(boy);
    TestRuntime rt;
    GlobalValue::sttCHAR = boy;
    Bar bar(5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(bar.tools[i]->parent(), bar.slots[i]);
      EXPECT_EQ(bar.tools[i]->localPosition(), (Vector3{1, 2.0f + static_cast<float>(i), 0}));
      EXPECT_TRUE(bar.tools[i]->gameObject()->activeSelf());
    }
  }
  GlobalValue::sttCHAR = "";
}

TEST(NavigationInitializerTest, ShortBarOnlyHidesWhatItHas) {
  TestRuntime rt;
  GlobalValue::sttCHAR = "char1";
  // With two tools there is nothing to move forward, so the layout must stop at the end of the
  // list and still hide both.
  Bar bar(2);
  EXPECT_FALSE(bar.tools[0]->gameObject()->activeSelf());
  EXPECT_FALSE(bar.tools[1]->gameObject()->activeSelf());
  GlobalValue::sttCHAR = "";
}

}  // namespace
