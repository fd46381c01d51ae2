// The hair tools as plain functions: each acts on the strand with the touch frame and the tool
// context it is handed, with no touch controller in the scene, and calls only what the context
// carries.
#include <gtest/gtest.h>

#include <vector>

#include "hair/hair_controller.h"
#include "hair/simple_pool.h"
#include "hair/tools/cut.h"
#include "hair/tools/drag.h"
#include "hair/tools/style.h"
#include "hair/tools/wash.h"
#include "hair/touch_controller.h"
#include "hair_tool_stage.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Vector2;
using testing_support::TestRuntime;

// Everything a tool reported through its context.
struct Reports {
  std::vector<int> wash, cut;
  std::vector<HairReaction> reactions;
  int sounds = 0;
  HairToolContext Context() {
    HairToolContext c;
    c.washLesson = [this](int s) { wash.push_back(s); };
    c.cutLesson = [this](int s) { cut.push_back(s); };
    c.characterReaction = [this](HairReaction r) { reactions.push_back(r); };
    c.toolSound = [this] { ++sounds; };
    return c;
  }
};

// The finger on node `node` of a strand hanging from (0, 1), moved by `drag` since the last frame.
TouchFrame FingerOn(int node, Vector2 drag = {0, 0}) {
  TouchFrame f;
  f.previous = {0, 1 - salon::testing::HairToolStage::kSegment * static_cast<float>(node)};
  f.drag = drag;
  f.position = f.previous + drag;
  f.touching = true;
  return f;
}

TEST(HairToolsTest, EachToolReportsItsLessonReactionAndSoundThroughItsContext) {
  using ToolFn = void (*)(HairController&, const TouchFrame&, const HairToolContext&);
  struct Case {
    const char* name;
    ToolFn tool;
    TouchFrame touch;
    std::vector<int> wash, cut;
    std::vector<HairReaction> reactions;
    bool sound;
    // Where the strand hangs from; the finger works around (0, 1).
    platform::Vector3 root{0, 1, 0};
  };
  const Vector2 sideways{0.3f, 0};
  const Case cases[] = {
      // Nodes 3, 4 and 5 are within the soap's reach: each gets its bubble.
      {"soap",
       &hairtools::Soap,
       FingerOn(4),
       {2, 2, 2},
       {},
       {HairReaction::Soap, HairReaction::Soap, HairReaction::Soap},
       true},
      {"towel", &hairtools::Towel, FingerOn(4, sideways), {4}, {}, {HairReaction::Towel}, false},
      {"comb", &hairtools::Comb, FingerOn(4, sideways), {6}, {}, {HairReaction::Comb}, true},
      {"brush", &hairtools::Brush, FingerOn(4, {0, -0.3f}), {}, {11}, {HairReaction::Comb}, true},
      {"still comb", &hairtools::Comb, FingerOn(4), {}, {}, {}, false},
      {"straight scissors", &hairtools::CutStraight, FingerOn(4), {}, {8}, {}, true},
      {"wavy", &hairtools::Wavy, FingerOn(4), {}, {14}, {HairReaction::Curl}, true},
      {"braid", &hairtools::Braid, FingerOn(4), {}, {17}, {}, true},
      {"magic ice", &hairtools::MagicIce, FingerOn(4), {}, {19}, {HairReaction::Magic}, true},
      {"comb beside the strand",
       &hairtools::Comb,
       FingerOn(4, sideways),
       {},
       {},
       {},
       false,
       {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime rt;
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    HairController* strand = salon::testing::HairToolStage::NewStrand(c.root);
    rt.RunFrames(1);
    ASSERT_FALSE(TouchController::instance) << "the tools need no touch controller";
    Reports got;
    const HairToolContext tools = got.Context();
    c.tool(*strand, c.touch, tools);
    EXPECT_EQ(got.wash, c.wash);
    EXPECT_EQ(got.cut, c.cut);
    EXPECT_EQ(got.reactions, c.reactions);
    EXPECT_EQ(got.sounds > 0, c.sound);
    // With an empty context the same stroke reaches nobody, and nothing breaks.
    c.tool(*strand, c.touch, HairToolContext{});
  }
  GlobalValue::ResetForTests();
  SimplePool::ClearPool();
}

}  // namespace
}  // namespace salon
