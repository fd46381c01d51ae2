// A full head of hair (56 long strands from the real prefab) run for 600 frames under scripted
// strokes of the comb, the brush, the dryer and the towel, with the gravity window opening
// between them. Every frame's drawn line points are hashed bit for bit: the hash is pinned, so
// any change to what the strands do or draw shows up here, and it must be the same in every
// build (debug, release, sanitizers).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hair/hair_controller.h"
#include "hair_tool_stage.h"
#include "platform/core/engine.h"
#include "platform/render/line_renderer.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Vector2;
using salon::testing::HairToolStage;
using testing_support::TestRuntime;

constexpr int kStrands = 56;
constexpr int kBackStrands = 26;
constexpr int kFrames = 600;

struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void Add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
};

class FullHeadDeterminismTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  HairToolStage stage{rt};
  std::vector<HairController*> head;
  Hash hash;
  int frames = 0;

  void SetUp() override {
    for (int a = 0; a < kStrands; ++a) {
      const float u = static_cast<float>(a) / (kStrands - 1);
      HairController* hc =
          HairToolStage::NewStrand({-1.2f + 2.4f * u, 2.0f + 0.3f * std::sin(u * 3.14159f), 0});
      if (a < kStrands - kBackStrands) hc->SetLeftHair(a % 2 == 1);
      head.push_back(hc);
    }
    for (HairController* hc : head) hc->EnablePhysicOnHair();
  }

  // Runs one frame and adds every strand's line to the hash.
  void Frame() {
    rt.RunFrames(1);
    ++frames;
    for (const HairController* hc : head) {
      const platform::LineRenderer* line = hc->lineRenderer.get();
      const int n = line->positionCount();
      hash.Add(&n, sizeof n);
      for (int i = 0; i < n; ++i) {
        const platform::Vector3 p = line->GetPosition(i);
        hash.Add(&p, sizeof p);
      }
    }
  }
  void Idle(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Stroke(ToolEnum tool, Vector2 from, Vector2 to, int n) {
    GlobalValue::CurrentPickedTool = tool;
    rt.PointerDownWorld(from);
    Frame();
    for (int f = 1; f <= n; ++f) {
      const float t = static_cast<float>(f) / static_cast<float>(n);
      rt.PointerMoveWorld(from + (to - from) * t);
      Frame();
    }
    rt.PointerUpWorld(to);
    Frame();
  }
};

TEST_F(FullHeadDeterminismTest, SixHundredFramesOfScriptedStrokesDrawTheSameLines) {
  Idle(90);  // the front strands fall from sideways
  Stroke(ToolEnum::Tool_Comb, {-1.5f, 1.6f}, {1.4f, 0.4f}, 90);
  Idle(40);
  Stroke(ToolEnum::Tool_Brush, {1.2f, 0.2f}, {-1.1f, 1.0f}, 60);
  Stroke(ToolEnum::Tool_Wind, {0.6f, -1.5f}, {-0.4f, -1.2f}, 90);
  Idle(60);  // released dryer: the gravity window is open
  Stroke(ToolEnum::Tool_Towel, {-0.8f, 0.0f}, {0.9f, 0.8f}, 60);
  Idle(kFrames - frames);
  ASSERT_EQ(frames, kFrames);
  EXPECT_EQ(hash.h, 0xefc20eacdc52282full) << std::hex << hash.h;
}

}  // namespace
}  // namespace salon
