// Soap, shower, dryer and spray on a strand, driven by scripted strokes in the headless runtime.
#include <gtest/gtest.h>

#include <cmath>

#include "hair/hair_controller.h"
#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/wind_effect.h"
#include "hair_tool_stage.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using salon::testing::HairToolStage;
using testing_support::TestRuntime;

// Each test gets a fresh runtime with one strand on stage. The members are built in declaration
// order, which matters here: the stage keeps a reference to rt, and hc is read from the finished
// stage. Teardown runs in reverse, so the stage resets the globals and the pool while the runtime
// still exists.
class HairWashToolsTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  HairToolStage stage{rt};
  HairController* hc = stage.strand;
};

TEST_F(HairWashToolsTest, SoapStrokePutsBubblesOnThePassedNodesAndTheShowerWashesThemOff) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  rt.RunFrames(1);
  // Down the middle of the strand: nodes 2 to 12 come within 0.25 of the finger.
  stage.Stroke({0, 0.55f}, {0, -0.6f}, 12);
  stage.Release();
  for (int i = 0; i < stage.NodeCount(); ++i) {
    // Node i sits at y = 1 - 0.15 i. Node 2 at 0.70 is 0.15 from the start of the stroke, while
    // node 1 at 0.85 is 0.30 away. At the lower end node 12 at -0.80 is 0.20 from the finger and
    // node 13 at -0.95 is 0.35 away. That leaves 11 bubbles, the count used further down.
    const bool passed = i >= 2 && i <= 12;
    EXPECT_EQ(stage.Node(i)->hasBubble, passed) << "node " << i;
    if (!passed) continue;
    ASSERT_TRUE(stage.Node(i)->currentBubble);
    EXPECT_EQ(stage.Node(i)->currentBubble->transform()->parent(), stage.Node(i)->transform())
        << "the bubble rides on its node";
  }
  EXPECT_TRUE(hc->hasBubbleInHair);
  EXPECT_EQ(hc->previousHairState, HairState::Soap);
  ASSERT_FALSE(stage.cleanSteps.empty());
  for (int s : stage.cleanSteps) EXPECT_EQ(s, 2);
  ASSERT_FALSE(stage.reactions.empty());
  EXPECT_EQ(stage.reactions.front(), HairReaction::Soap);
  EXPECT_EQ(stage.ChannelClip(), stage.tc->soapSound.get());

  // The strand was pushed aside; the shower swings it straight down and washes it.
  stage.Node(0)->SetLocalAngle(40);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Shower;
  // Both strands are handed the same shower x of 0.2. This one hangs 1.3 away from it, the stage's
  // own strand only 0.2.
  HairController* away = HairToolStage::NewStrand({1.5f, 1, 0});
  const auto shower = [&](float seconds) {
    // Rounding instead of truncating keeps a product just under a whole number from costing a
    // frame; 0.35 s has to give 21 frames.
    for (int f = 0; f < static_cast<int>(std::lround(seconds * 60)); ++f) {
      hc->UpdateHair_OnShower(HairController::kWetHairColor, 0.2f);
      away->UpdateHair_OnShower(HairController::kWetHairColor, 0.2f);
      rt.RunFrames(1);
    }
  };
  shower(0.2f);
  EXPECT_EQ(hc->previousHairState, HairState::Shower);
  EXPECT_EQ(stage.Tint(), Color::white()) << "the water takes a moment to soak in";
  EXPECT_EQ(stage.Bubbles(), 11);
  shower(0.3f);  // 0.5 s
  EXPECT_EQ(stage.Tint(), HairController::kWetHairColor);
  // The flag for the whole strand drops once the water has soaked in, ahead of the flags on the
  // nodes, so it can be false while some nodes still carry bubbles.
  EXPECT_FALSE(hc->hasBubbleInHair);
  EXPECT_GT(stage.Bubbles(), 0) << "the bubbles go one node after the other";
  EXPECT_LT(stage.Bubbles(), 11);
  // LocalZAngle reads a small negative angle as just under 360. The remainder folds 359 to -1, so
  // a node resting slightly to either side of zero passes.
  EXPECT_NEAR(std::remainder(stage.Node(0)->transform()->LocalZAngle(), 360.0f), 0.0f, 1.5f)
      << "wet hair hangs straight down";
  EXPECT_TRUE(hc->isDisablePhysic);
  shower(0.5f);  // 1 s
  // The nodes follow 0.25 s of soaking at 0.05 s each, so node 12, the last with a bubble, is done
  // at about 0.25 + 13 x 0.05 = 0.9 s.
  EXPECT_EQ(stage.Bubbles(), 0);
  EXPECT_EQ(hc->previousHairState, HairState::Shower) << "still running down the last nodes";

  // Out of reach of the shower's x, the other strand stayed dry.
  EXPECT_EQ(away->previousHairState, HairState::None);
  EXPECT_EQ(away->lineRenderer->material()->GetColor("_Color"), Color::white());

  // The sequence ends after 0.25 + 0.05 per node; only then can the shower start it again.
  rt.RunSeconds(0.3f);  // 1.3 s
  // The last 0.3 s ran without shower calls. A call after the end would have started the sequence
  // again and hidden the None state.
  EXPECT_EQ(hc->previousHairState, HairState::None);
  // The tint is put back to white by hand, so that the wet colour checked below can only come from
  // the second wash.
  stage.strand->lineRenderer->material()->SetColor("_Color", Color::white());
  shower(0.35f);
  EXPECT_EQ(hc->previousHairState, HairState::Shower);
  EXPECT_EQ(stage.Tint(), HairController::kWetHairColor) << "a second wash ran";
}

// The shower is called again on every frame while the sequence runs, so this also shows that
// repeated calls neither restart nor lengthen it.
TEST_F(HairWashToolsTest, ShowerEndsItsSequenceAfterAQuarterSecondAndAStepPerNode) {
  // 20 nodes: 0.25 + 20 x 0.05 = 1.25 s.
  float ended = -1;
  hc->UpdateHair_OnShower(HairController::kWetHairColor, 0.0f);
  // The loop gives up after 120 frames, or 2 s. In that case ended stays at -1 and fails the
  // comparison at the end.
  for (int f = 1; f <= 120 && ended < 0; ++f) {
    rt.RunFrames(1);
    // The state has to be read between the frame and the next shower call, because that call may
    // begin a new sequence at once.
    if (hc->previousHairState == HairState::None) ended = static_cast<float>(f) / 60.0f;
    // The shower keeps calling while it is held over the strand.
    hc->UpdateHair_OnShower(HairController::kWetHairColor, 0.0f);
  }
  EXPECT_NEAR(ended, 1.25f, 2.0f / 60.0f);
}

TEST_F(HairWashToolsTest, ShowerLeavesAStrandWithoutHairAlone) {
  // A quantity of zero marks the strand as having no hair even though its node objects are still
  // there. The half second that follows is long enough for the wet tint to show on a normal
  // strand.
  hc->currentHairNodeQty = 0;
  hc->UpdateHair_OnShower(HairController::kWetHairColor, 0.0f);
  rt.RunSeconds(0.5f);
  EXPECT_EQ(hc->previousHairState, HairState::None);
  EXPECT_EQ(stage.Tint(), Color::white());
}

TEST_F(HairWashToolsTest, SoapOnAStrandWithoutBubblePicturesSaysSoOnce) {
  // Without templates the soap still sets its state on the strand, but no node gets a bubble. The
  // stroke passes 11 nodes, so a message for each node would push the log count above one.
  hc->bubbleList.clear();
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  rt.RunFrames(1);
  stage.Stroke({0, 0.55f}, {0, -0.6f}, 12);
  stage.Release();
  EXPECT_EQ(stage.Bubbles(), 0);
  EXPECT_FALSE(hc->hasBubbleInHair);
  EXPECT_EQ(hc->previousHairState, HairState::Soap);
  EXPECT_EQ(rt.CountLogged("has no bubble templates"), 1);
}

// The dryer blows from the finger at (-1.5, 0): node 0 at (0, 1) points away from it.
constexpr Vector2 kDryer{-1.5f, 0};

// The turn from straight down to the line from the dryer through the root at (0, 1). For the dryer
// at (-1.5, 0) that line is (1.5, 1), which gives about +123.7 degrees.
float AwayAngle() {
  return hairmath::SignedAngle({0, -1}, Vector2{0, 1} - kDryer);
}

TEST_F(HairWashToolsTest, DryerBlowsTheHairAwayAndItsReleaseLetsItFallForThreeSeconds) {
  platform::GameObject* windPar = CreateWindPar();
  auto* stream = windPar->GetComponentInChildren<platform::ParticleSystem>();
  ASSERT_TRUE(stream);
  // Starting from the wet colour makes the white tint checked later proof that the dryer changed
  // it.
  hc->lineRenderer->material()->SetColor("_Color", HairController::kWetHairColor);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Wind;
  rt.RunFrames(1);

  rt.PointerDownWorld(kDryer);
  rt.RunFrames(1);
  // lastEulerAngle takes the full target angle on the first frame, while the node itself needs
  // about half a second to turn there. That is why the transforms are only checked after 40 more
  // frames.
  EXPECT_FLOAT_EQ(hc->lastEulerAngle, AwayAngle()) << "the first blowing frame always acts";
  EXPECT_TRUE(stage.Node(0)->isOnUpdateHair);
  rt.RunFrames(40);  // a still finger: the turn completes in half a second and is held
  const float a = AwayAngle();
  ASSERT_GT(a, 100.0f) << "beyond 5 degrees per node, so every lower node bends back by 5";
  EXPECT_NEAR(stage.Node(0)->transform()->LocalZAngle(), a, 0.05f * a);
  // An even share would be 123.7 / 20 = 6.2 degrees, which is capped at 5. The bend goes against
  // the root's turn, and -5 reads as 355.
  for (int i = 1; i < stage.NodeCount(); ++i)
    EXPECT_NEAR(stage.Node(i)->transform()->LocalZAngle(), 355.0f, 0.3f) << "node " << i;
  EXPECT_EQ(stage.Tint(), Color::white()) << "the dryer dries";
  EXPECT_EQ(hc->previousHairState, HairState::WindOn);
  EXPECT_TRUE(hc->isDisablePhysic);
  EXPECT_EQ(stage.ChannelClip(), stage.tc->windSound.get());
  ASSERT_FALSE(stage.reactions.empty());
  EXPECT_EQ(stage.reactions.back(), HairReaction::Wind);

  // The wind comes out at the finger and blows at the face.
  EXPECT_EQ(hc->windPar.get(), windPar);
  EXPECT_NEAR(windPar->transform()->position().x, kDryer.x, 1e-4f);
  EXPECT_NEAR(windPar->transform()->position().y, kDryer.y, 1e-4f);
  const Vector3 fwd = windPar->transform()->TransformDirection(Vector3::forward());
  const Vector3 toFace = (HairController::kWindLookTarget - Vector3(kDryer)).normalized();
  EXPECT_NEAR(fwd.x, toFace.x, 1e-4f);
  EXPECT_NEAR(fwd.y, toFace.y, 1e-4f);
  EXPECT_TRUE(stream->isEmitting());
  EXPECT_GT(stream->particleCount(), 0);

  // The index one past the last node gives the free end of the strand, which moves furthest and so
  // shows best whether the hair is blown, falling or at rest.
  const float tipBlown = hc->NodePosition(stage.NodeCount()).y;
  stage.Release();
  // There is exactly one entry after 41 blowing frames: the lesson step comes with the release,
  // not with each frame.
  EXPECT_EQ(stage.cleanSteps, std::vector<int>{5});
  for (int i = 0; i < stage.NodeCount(); ++i) EXPECT_FALSE(stage.Node(i)->isOnUpdateHair);
  EXPECT_FALSE(hc->isDisablePhysic) << "the gravity window opens";
  EXPECT_FALSE(stream->isEmitting());
  rt.RunSeconds(1.0f);
  EXPECT_LT(hc->NodePosition(stage.NodeCount()).y, tipBlown - 0.5f) << "the hair falls back";
  rt.RunSeconds(2.0f);
  // The release ran one frame of its own before the 1 s and 2 s waits, so the three second window
  // has just run out here.
  EXPECT_TRUE(hc->isDisablePhysic) << "three seconds of falling, then it rests";
  const Vector3 tipRest = hc->NodePosition(stage.NodeCount());
  rt.RunSeconds(1.0f);
  EXPECT_NEAR(hc->NodePosition(stage.NodeCount()).x, tipRest.x, 1e-5f);
  EXPECT_NEAR(hc->NodePosition(stage.NodeCount()).y, tipRest.y, 1e-5f);
}

TEST_F(HairWashToolsTest, SprayReleaseKeepsTheBlownShape) {
  CreateWindPar();
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Spray;
  rt.RunFrames(1);
  rt.PointerDownWorld(kDryer);
  rt.RunFrames(40);
  stage.Release();
  EXPECT_EQ(stage.cutSteps, std::vector<int>{12});
  // Unlike the dryer, the spray leaves physics disabled on release. No gravity window opens, and
  // the tip must stay where it was blown.
  EXPECT_TRUE(hc->isDisablePhysic);
  const Vector3 tip = hc->NodePosition(stage.NodeCount());
  // The root points 123.7 degrees from straight down and each of the 19 lower nodes turns 5 back,
  // ending at 28.7. Segments of 0.15 along those directions add up to about 2.6 in x.
  EXPECT_GT(tip.x, 2.0f) << "blown over to the right";
  rt.RunSeconds(2.0f);
  EXPECT_NEAR(hc->NodePosition(stage.NodeCount()).x, tip.x, 1e-5f);
  EXPECT_NEAR(hc->NodePosition(stage.NodeCount()).y, tip.y, 1e-5f);
}

// Each case builds its own stage: one touch controller at a time.
TEST(HairWindTableTest, LowerNodesBendBackByTheirShareOfTheAngleUpToFiveDegrees) {
  // q = 20 and w = 5: angles within +-100 degrees are shared out as -a / q.
  struct Case {
    Vector2 dryer;
    float expectedLower;  // local angle of nodes 1.., in (-180, 180]
  };
  // From (-0.5, 3) the line to the root is (0.5, -2), about 14 degrees from straight down. Shared
  // over 20 nodes that is 0.7 degrees each, well under the cap, so this case tests the division
  // and the other two test the limit.
  const float gentle = hairmath::SignedAngle({0, -1}, Vector2{0, 1} - Vector2{-0.5f, 3.0f});
  const Case cases[] = {
      {kDryer, -5.0f},                   // far to the left and below: +123.7 degrees
      {{1.5f, 0}, 5.0f},                 // the mirror image
      {{-0.5f, 3.0f}, -gentle / 20.0f},  // from above: a small angle
  };
  for (const Case& c : cases) {
    TestRuntime local;
    HairToolStage s(local);
    // The stage resets the global values when it is built, so the tool has to be picked after
    // that.
    GlobalValue::CurrentPickedTool = ToolEnum::Tool_Wind;
    local.RunFrames(1);
    local.PointerDownWorld(c.dryer);
    local.RunFrames(40);
    for (int i = 1; i < s.NodeCount(); ++i)
      EXPECT_NEAR(std::remainder(s.Node(i)->transform()->LocalZAngle(), 360.0f), c.expectedLower,
                  0.3f)
          << "dryer at " << c.dryer.x << ", " << c.dryer.y << " node " << i;
  }
}

TEST_F(HairWashToolsTest, DryerClearsTheBubblesNodeByNode) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  rt.RunFrames(1);
  stage.Stroke({0, 0.55f}, {0, -0.6f}, 12);
  stage.Release();
  ASSERT_EQ(stage.Bubbles(), 11);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Wind;
  rt.PointerDownWorld({2.0f, -3.0f});
  rt.RunSeconds(0.4f);
  // The pass starts after 0.05 s and takes 0.05 s per node, so 0.4 s covers about seven nodes from
  // the root. Bubbles sat on nodes 2 to 12, so the lower ones remain.
  EXPECT_GT(stage.Bubbles(), 0) << "the first pass is still on its way down";
  // Here the strand's flag stays set until the pass is through, unlike under the shower, where it
  // drops while bubbles are still left.
  EXPECT_TRUE(hc->hasBubbleInHair);
  rt.RunSeconds(0.8f);  // 0.05 + 20 x 0.05 after the first blowing frame
  EXPECT_EQ(stage.Bubbles(), 0);
  EXPECT_FALSE(hc->hasBubbleInHair);
  stage.Release();
}

// The dryer frees each node of its bubble at the same moment as before, but the bubble floats off
// from where it was (up and away from the middle), fades, and only then goes back to the pool;
// the soap takes it from the pool again as a bubble that rides its node.
TEST_F(HairWashToolsTest, DryerLetsTheBubblesFloatOffAndFadeBeforeTheyGoBackToThePool) {
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  rt.RunFrames(1);
  stage.Stroke({0, 0.55f}, {0, -0.6f}, 12);
  stage.Release();
  ASSERT_EQ(stage.Bubbles(), 11);

  struct Watched {
    // The test keeps its own reference because it goes on following the bubble after the node has
    // let go of it.
    platform::Ref<platform::GameObject> bubble;
    // The loop frame in which the bubble was first seen without a parent; -1 while it still rides
    // its node.
    int releasedFrame = -1;
    Vector2 releasedAt;
    bool checkedRise = false, checkedFade = false, checkedBack = false;
  };
  std::vector<Watched> watched;
  for (int i = 0; i < stage.NodeCount(); ++i) {
    HairNode* node = stage.Node(i);
    if (!node->hasBubble) continue;
    platform::GameObject* b = node->currentBubble.get();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->tag(), "Bubble");
    auto* body = b->GetComponent<platform::Rigidbody2D>();
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->enabled()) << "a riding bubble follows its node, not a body";
    Watched w;
    w.bubble = b;
    watched.push_back(w);
  }

  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Wind;
  rt.PointerDownWorld({2.0f, -3.0f});
  // Three seconds leave room for every bubble: the pass ends about 1.05 s after the first blowing
  // frame, and the last check comes 1.55 s after a bubble's release, 2.6 s in all.
  const int frames = static_cast<int>(std::lround(3.0f / rt.frameTime()));
  for (int f = 0; f < frames; ++f) {
    rt.RunFrames(1);
    // At 1.5 s the pass is over, but a bubble freed at 0.7 s is only 0.8 s old and still in the
    // air. Release also runs a frame that f does not count, so the age of a bubble freed earlier
    // reads one frame short from here on.
    if (f == 90) stage.Release();  // the bubbles go on floating once the dryer stops
    for (Watched& w : watched) {
      platform::GameObject* b = w.bubble.get();
      ASSERT_TRUE(b);
      // The age means nothing while releasedFrame is -1; the first branch below catches that case
      // before the age is used.
      const float age = static_cast<float>(f - w.releasedFrame) * rt.frameTime();
      if (w.releasedFrame < 0) {
        if (b->transform()->parent() == nullptr) {
          w.releasedFrame = f;
          w.releasedAt = b->transform()->position().xy();
          EXPECT_TRUE(b->activeSelf());
          EXPECT_TRUE(b->GetComponent<platform::Rigidbody2D>()->enabled());
        }
      } else if (!w.checkedRise && age >= 0.5f) {
        w.checkedRise = true;
        const Vector2 at = b->transform()->position().xy();
        EXPECT_GT(at.y - w.releasedAt.y, 0.3f) << "rises";
        // Absolute values let the same check serve bubbles on either side of x = 0.
        EXPECT_GT(std::abs(at.x), std::abs(w.releasedAt.x)) << "drifts away from the middle";
      } else if (!w.checkedFade && age >= 1.3f) {
        w.checkedFade = true;
        ASSERT_TRUE(b->activeSelf());
        const float a = b->GetComponent<platform::SpriteRenderer>()->color.a;
        EXPECT_GT(a, 0.0f);
        EXPECT_LT(a, 0.9f) << "fading out";
      } else if (!w.checkedBack && age >= 1.55f) {
        w.checkedBack = true;
        EXPECT_FALSE(b->activeSelf()) << "back in the pool after the fade";
      }
    }
  }
  EXPECT_EQ(stage.Bubbles(), 0);
  for (const Watched& w : watched) {
    EXPECT_GE(w.releasedFrame, 0);
    // The timed checks sit inside branches, so a bubble that never came loose would skip them
    // silently. The flags prove that each one ran.
    EXPECT_TRUE(w.checkedRise && w.checkedFade && w.checkedBack);
  }

  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Soap;
  stage.Stroke({0, 0.55f}, {0, -0.6f}, 12);
  stage.Release();
  // No exact count is expected, because the strand is still in its fall after the dryer and need
  // not hang along the stroke.
  ASSERT_GT(stage.Bubbles(), 0);
  int reused = 0;
  for (int i = 0; i < stage.NodeCount(); ++i) {
    HairNode* node = stage.Node(i);
    if (!node->hasBubble) continue;
    platform::GameObject* b = node->currentBubble.get();
    for (const Watched& w : watched) reused += w.bubble.get() == b ? 1 : 0;
    EXPECT_EQ(b->transform()->parent(), node->transform());
    EXPECT_FALSE(b->GetComponent<platform::Rigidbody2D>()->enabled());
    // A pooled bubble is the same object that faded out with its body enabled, so taking it again
    // must restore full alpha and switch the body off.
    EXPECT_FLOAT_EQ(b->GetComponent<platform::SpriteRenderer>()->color.a, 1.0f);
  }
  EXPECT_GT(reused, 0) << "the pool hands the floated bubbles out again";
}

TEST(WindParTest, AimsAtTheFaceExceptRightInFrontOfIt) {
  TestRuntime rt;
  HairToolStage stage(rt);
  platform::GameObject* windPar = CreateWindPar();
  const platform::Transform* stream =
      windPar->GetComponentInChildren<platform::ParticleSystem>()->transform();
  struct Case {
    Vector2 at;
    bool faceOn;
  };
  // The cases close in on the edge of the zone in front of the face: at x = 0 a height of 1.4 is
  // inside and 1.6 outside, and x = 0.6 is outside at y = 1.
  const Case cases[] = {{{-2, -1}, false}, {{1, 3}, false},    {{0.2f, 0.5f}, true},
                        {{0, 1.4f}, true}, {{0.6f, 1}, false}, {{0, 1.6f}, false}};
  for (const Case& c : cases) {
    windPar->transform()->SetPosition(c.at);
    // The finger position is written straight into the controller and no frame runs, so the aim
    // must be set within the UpdateHair_OnWind call itself.
    stage.tc->currentPosX = c.at.x;
    stage.tc->currentPosY = c.at.y;
    stage.strand->UpdateHair_OnWind();
    const Vector3 fwd = windPar->transform()->TransformDirection(Vector3::forward());
    // The particles leave along the stream's own up axis, so the child has to be mounted with its
    // up along the parent's forward; otherwise aiming the parent would not aim the stream.
    const Vector3 emits = stream->TransformDirection(Vector3::up());
    EXPECT_NEAR(emits.x, fwd.x, 1e-5f) << "the stream blows along the forward axis";
    EXPECT_NEAR(emits.y, fwd.y, 1e-5f);
    EXPECT_NEAR(emits.z, fwd.z, 1e-5f);
    if (c.faceOn) {
      EXPECT_EQ(windPar->transform()->rotation(), platform::Quaternion::identity())
          << c.at.x << ", " << c.at.y;
    } else {
      const Vector3 toFace = (HairController::kWindLookTarget - Vector3(c.at)).normalized();
      EXPECT_NEAR(fwd.x, toFace.x, 1e-4f) << c.at.x << ", " << c.at.y;
      EXPECT_NEAR(fwd.y, toFace.y, 1e-4f) << c.at.x << ", " << c.at.y;
    }
  }
}

}  // namespace
}  // namespace salon
