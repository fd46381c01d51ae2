/*
 * Tests the highlight on tool bar entries, which is kept in two places: a flag component on the
 * entry and the animations playing on its skeleton. Choosing an entry plays "Show_Up" on track 0
 * and later a looping "Idle" on track 1, while an entry that loses the highlight gets "Out" and an
 * empty track 1. The tests load the real tool skeletons and advance simulated time to reach each
 * stage.
 */
#include "app/tool_bar_highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/animation_state.h"
#include "content_paths.h"
#include "platform/core/engine.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/canvas.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using testing_support::TestRuntime;

class ToolBarHighlightTest : public ::testing::Test {
 protected:
  // The runtime member is built before this body runs, so the canvas is created inside it.
  ToolBarHighlightTest() {
    platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
  }
  platform::GameObject* MakeEntry(const std::string& tool) {
    platform::GameObject* go = platform::GameObject::Create(tool);
    // Inside this namespace the unqualified name means the salon flag component, not the
    // platform's animation player of the same name, which Tracks returns.
    go->AddComponent<AnimationState>();
    auto* graphic = go->AddComponent<platform::SkeletonGraphic>();
    EXPECT_TRUE(graphic->Initialize(content::ToolSkeleton(tool))) << tool;
    return go;
  }
  static platform::AnimationState& Tracks(platform::GameObject* entry) {
    return *entry->GetComponent<platform::SkeletonGraphic>()->state();
  }
  // Gives an empty string for a track with nothing on it, so tests can compare names without a
  // null check.
  static std::string Showing(platform::GameObject* entry, int track) {
    platform::TrackEntryRef e = Tracks(entry).GetCurrent(track);
    return e ? e->animationName() : "";
  }

  TestRuntime rt;
};

TEST_F(ToolBarHighlightTest, AnimationStateFlag) {
  platform::GameObject* go = platform::GameObject::Create("Tool_Comb");
  auto* flag = go->AddComponent<AnimationState>();
  EXPECT_FALSE(flag->isAnimating);
  flag->IsAnimating();
  EXPECT_TRUE(flag->isAnimating);
  flag->IsNotAnimating();
  EXPECT_FALSE(flag->isAnimating);
}

TEST_F(ToolBarHighlightTest, ChosenToolShowsUpThenIdlesAndTheOldOneGoesOut) {
  platform::GameObject* soap = MakeEntry("Tool_Soap");
  platform::GameObject* towel = MakeEntry("Tool_Towel");
  // The null entry checks that Highlight passes over gaps in the bar.
  const std::vector<platform::GameObject*> bar = {soap, towel, nullptr};

  ToolBarHighlight::Highlight(bar, soap);
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(soap));
  EXPECT_FALSE(ToolBarHighlight::IsHighlighted(towel));
  EXPECT_EQ(Showing(soap, 0), "Show_Up");
  const float showUp = Tracks(soap).GetCurrent(0)->animationDuration();
  // Keeps the run time below positive. The two runs stop 0.05 s before and 0.05 s after the end of
  // "Show_Up".
  ASSERT_GT(showUp, 0.05f);
  // "Idle" waits on track 1 until "Show_Up" has run its length.
  rt.RunSeconds(showUp - 0.05f);
  // Accepts either an empty track 1 or a queued entry that has not started.
  EXPECT_FALSE(Tracks(soap).GetCurrent(1) && Tracks(soap).GetCurrent(1)->playing());
  rt.RunSeconds(0.1f);
  ASSERT_TRUE(Tracks(soap).GetCurrent(1));
  EXPECT_EQ(Showing(soap, 1), "Idle");
  EXPECT_TRUE(Tracks(soap).GetCurrent(1)->playing());
  EXPECT_TRUE(Tracks(soap).GetCurrent(1)->loop);

  // Choosing it again leaves it idling.
  ToolBarHighlight::Highlight(bar, soap);
  EXPECT_EQ(Showing(soap, 1), "Idle");

  ToolBarHighlight::Highlight(bar, towel);
  EXPECT_FALSE(ToolBarHighlight::IsHighlighted(soap));
  EXPECT_EQ(Showing(soap, 0), "Out");
  // Track 1 has to be emptied, or the looping "Idle" would go on over "Out".
  EXPECT_EQ(Showing(soap, 1), "");
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(towel));
  EXPECT_EQ(Showing(towel, 0), "Show_Up");
}

TEST_F(ToolBarHighlightTest, NothingChosenSendsEveryHighlightOut) {
  platform::GameObject* comb = MakeEntry("Tool_Comb");
  platform::GameObject* wind = MakeEntry("Tool_Wind");
  ToolBarHighlight::ShowUp(comb);
  // With no chosen entry, only those whose flag is set are sent out.
  ToolBarHighlight::Highlight({comb, wind}, nullptr);
  EXPECT_FALSE(ToolBarHighlight::IsHighlighted(comb));
  EXPECT_EQ(Showing(comb, 0), "Out");
  // An entry that was never highlighted is left alone.
  EXPECT_EQ(Showing(wind, 0), "");
}

// The flag must work alone, since an entry may have no skeleton to animate.
TEST_F(ToolBarHighlightTest, EntryWithoutSkeletonStillKeepsItsFlag) {
  platform::GameObject* bare = platform::GameObject::Create("Tool_Soap");
  bare->AddComponent<AnimationState>();
  ToolBarHighlight::ShowUp(bare);
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(bare));
  ToolBarHighlight::Out(bare);
  EXPECT_FALSE(ToolBarHighlight::IsHighlighted(bare));
}

}  // namespace
}  // namespace salon
