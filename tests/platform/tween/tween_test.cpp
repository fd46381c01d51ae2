/*
 * Starts tweens on objects in a test runtime, steps that runtime by frames or seconds, and
 * compares the objects with values worked out from the elapsed time. Most tests choose the frame
 * rate, so that a number of frames stands for a known time. Callbacks set local flags, counters or
 * lists, which show when a tween ended and in what order things happened. The tests go from single
 * moves through punches, rotations, sequences and loops to paths, colours and targets that go
 * away.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_system.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

// Turns a frame rate into the length of one frame: at 50 a frame lasts 0.02 s, so 25 frames make
// half a second.
TestRuntime::Options Fps(float fps) {
  TestRuntime::Options o;
  o.frameTime = 1.0f / fps;
  return o;
}

Transform* NewObject(const char* name = "T") {
  return GameObject::Create(name)->transform();
}

TEST(TweenTest, MoveUsesOutQuadByDefaultAndLandsExactly) {
  TestRuntime rt(Fps(50));
  Transform* t = NewObject();
  bool done = false;
  Tween::Move(t, {4, -2, 0}, 1.0f).OnComplete([&] { done = true; });
  rt.RunFrames(25);  // half-way in time
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x should be near 3 and y near -1.5.
  EXPECT_NEAR(t->position().x, 4 * 0.75f, 1e-3f);
  EXPECT_NEAR(t->position().y, -2 * 0.75f, 1e-3f);
  EXPECT_FALSE(done);
  rt.RunFrames(30);
  EXPECT_TRUE(done);
  // The end is compared exactly, though the last frame may fall after the 1 s mark: the tween has
  // to write its target itself, not a value computed close to it.
  EXPECT_EQ(t->position(), (Vector3{4, -2, 0}));
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(TweenTest, OneAxisMovesLeaveTheOtherAxesAlone) {
  TestRuntime rt(Fps(10));
  Transform* t = NewObject();
  t->SetLocalPosition({1, 2, 3});
  Tween::LocalMoveY(t, 220, 0.5f);
  // The x move has an object of its own, so t carries only the y tween.
  Tween::LocalMoveX(NewObject("U"), 5, 0.5f);
  rt.RunSeconds(0.2f);
  // Another writer of x during the tween keeps its value.
  t->SetLocalPosition({7, t->localPosition().y, 3});
  rt.RunSeconds(0.5f);
  // x keeps the 7 written during the tween, since a one-axis move writes back only its own axis.
  EXPECT_EQ(t->localPosition(), (Vector3{7, 220, 3}));
}

TEST(TweenTest, EaseAndDelayAreHonoured) {
  TestRuntime rt(Fps(10));
  Transform* t = NewObject();
  Tween::LocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  // These 4 frames play 0.4 s, still inside the delay of 0.5 s, so nothing has moved.
  rt.RunFrames(4);
  EXPECT_EQ(t->localPosition().x, 0);
  // The start value is read when the delay is over, not when the tween was made.
  t->SetLocalPosition({2, 0, 0});
  rt.RunFrames(2);  // 0.6 s played: 0.1 s into the move
  // With the start read as 2, the way to 10 is 8 long and a tenth of it is done, which gives 2.8.
  // A start of 0 taken at creation would give 1.
  EXPECT_NEAR(t->localPosition().x, 2 + 8 * 0.1f, 1e-3f);
  rt.RunFrames(20);
  EXPECT_EQ(t->localPosition().x, 10);
}

TEST(TweenTest, PunchReturnsExactlyToTheStartValue) {
  struct Case {
    const char* what;
    // One pointer type serves all the punches. PunchPosition also takes a snapping flag, so the
    // position case wraps it in a lambda with the five shared parameters.
    Tween (*make)(Transform*, Vector3, float, int, float);
    Vector3 punch;
    float duration;
    int vibrato;
    float elasticity;
  } cases[] = {
      {"position",
       [](Transform* t, Vector3 p, float d, int v, float e) {
         return Tween::PunchPosition(t, p, d, v, e);
       },
       {0.3f, 0.2f, 0},
       0.3f,
       1,
       1},
      {"scale", &Tween::PunchScale, {0.1f, 0.1f, 0}, 1.0f, 2, 1},
      {"scale, stiff", &Tween::PunchScale, {0.2f, 0.2f, 0}, 1.0f, 5, 0},
      {"rotation", &Tween::PunchRotation, {0, 0, 30}, 2.0f, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt(Fps(60));
    Transform* t = NewObject();
    t->SetLocalPosition({1.25f, -0.75f, 0.5f});
    t->SetLocalScale({0.9f, 1.1f, 1});
    t->SetLocalEulerAngles({0, 0, 17});
    const Vector3 pos = t->localPosition(), scale = t->localScale();
    const Quaternion rot = t->localRotation();
    bool done = false;
    c.make(t, c.punch, c.duration, c.vibrato, c.elasticity).OnComplete([&] { done = true; });
    float maxAway = 0;
    // The cap of 300 frames is 5 s at this rate, well over the longest punch of 2 s, so a punch
    // that never completes fails the check below instead of hanging the test.
    for (int i = 0; i < 300 && !done; ++i) {
      rt.RunFrames(1);
      // Each case swings only one of position, scale and angle, so the largest of the three
      // distances is that case's own swing. The unit is degrees for the rotation and plain length
      // for the others.
      maxAway = std::max({maxAway, Vector3::Distance(t->localPosition(), pos),
                          Vector3::Distance(t->localScale(), scale),
                          std::fabs(mathf::DeltaAngle(t->LocalZAngle(), 17))});
    }
    EXPECT_TRUE(done);
    // For the rotation case this asks for more than 9 of its 30 degrees.
    EXPECT_GT(maxAway, c.punch.magnitude() * 0.3f);  // it really swung
    // All three properties are compared exactly, so the punch must restore the stored start and
    // must not disturb the two it does not animate.
    EXPECT_EQ(t->localPosition(), pos);
    EXPECT_EQ(t->localScale(), scale);
    EXPECT_EQ(t->localRotation(), rot);
  }
}

TEST(TweenTest, SnappingPunchMovesInWholeUnitsAndEndsAtTheStart) {
  TestRuntime rt;
  Transform* t = NewObject();
  t->SetLocalPosition({0.25f, 0.5f, 0});
  bool done = false, moved = false;
  Tween::PunchPosition(t, {3, 0, 0}, 0.5f, 4, 1, /*snapping=*/true).OnComplete([&] {
    done = true;
  });
  while (!done) {
    rt.RunFrames(1);
    Vector3 p = t->localPosition();
    // The frame that completes the punch puts back the start, which is not in whole units, so it
    // must leave the loop before the rounding checks.
    if (done) break;
    // For the same reason, a frame that still shows the untouched start is passed over and does
    // not count as movement.
    if (p == Vector3{0.25f, 0.5f, 0}) continue;
    moved = true;
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(t->localPosition(), (Vector3{0.25f, 0.5f, 0}));
}

TEST(TweenTest, EndlessPunchRestartsFromTheStartEveryLoop) {
  TestRuntime rt(Fps(60));
  Transform* t = NewObject();
  int loops = 0;
  auto punch = Tween::PunchScale(t, {0.1f, 0.1f, 0}, 1.0f, 2, 1).SetLoops(-1).OnStepComplete([&] {
    ++loops;
  });
  rt.RunSeconds(3.5f);
  // Loops of 1 s end at 1, 2 and 3 s, and at 3.5 s the fourth is under way, so the tween is still
  // active and only Kill ends it.
  EXPECT_EQ(loops, 3);
  EXPECT_TRUE(punch.IsActive());
  punch.Kill();
  EXPECT_FALSE(punch.IsActive());
}

TEST(TweenTest, LocalRotateTakesTheShortestWayUnlessToldOtherwise) {
  struct Case {
    const char* what;
    float from;
    Vector3 to;
    RotateMode mode;
    bool relative;
    // From 350 to 10 the short way is +20, a quarter of it is 5, and so the angle is 355. The spin
    // to 720 is at 180 after a quarter and ends at 0, and the relative turn of -40 from 30 passes
    // 20 and ends at -10, which is 350.
    float quarter, end;  // local z angle at 1/4 and at the end, in [0, 360)
  } cases[] = {
      {"350 to 10 turns +20", 350, {0, 0, 10}, RotateMode::Fast, false, 355, 10},
      {"10 to 350 turns -20", 10, {0, 0, 350}, RotateMode::Fast, false, 5, 350},
      {"beyond 360 spins", 0, {0, 0, 720}, RotateMode::FastBeyond360, false, 180, 0},
      {"adds to the current angle", 30, {0, 0, 40}, RotateMode::LocalAxisAdd, false, 40, 70},
      {"relative", 30, {0, 0, -40}, RotateMode::Fast, true, 20, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt(Fps(20));
    Transform* t = NewObject();
    t->SetLocalZAngle(c.from);
    Tween::LocalRotate(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
    rt.RunFrames(5);
    // The difference is taken as an angle, so 359.99 and 0 count as close although their plain
    // numbers are far apart.
    EXPECT_NEAR(mathf::DeltaAngle(c.quarter, t->LocalZAngle()), 0, 0.05f);
    rt.RunFrames(20);
    EXPECT_NEAR(mathf::DeltaAngle(c.end, t->LocalZAngle()), 0, 0.01f);
  }
}

TEST(TweenTest, SequenceRunsCallbacksInTimeOrderEvenInOneLongFrame) {
  for (float fps : {60.0f, 3.0f}) {  // a 1/3 s frame crosses several moments at once
    SCOPED_TRACE(fps);
    TestRuntime rt(Fps(fps));
    Transform* a = NewObject("A");
    Transform* b = NewObject("B");
    std::vector<std::string> order;
    auto seq = Tween::Sequence();
    // The first move of A fills 0 to 0.2 s and Join starts B's scale with it, so the sequence
    // reaches 0.6 s. The callback appended there is followed by A's second move up to 0.7 s and a
    // pause up to 0.8 s. The inserted callback has its own time, 0.3 s, and does not lengthen
    // anything.
    seq.Append(Tween::LocalMoveX(a, 1, 0.2f).OnComplete([&] { order.push_back("a"); }))
        .Join(Tween::Scale(b, 2, 0.6f).OnComplete([&] { order.push_back("b"); }))
        .InsertCallback(0.3f, [&] { order.push_back("insert"); })
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tween::LocalMoveX(a, 3, 0.1f).OnComplete([&] { order.push_back("a again"); }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { order.push_back("last"); })
        .OnComplete([&] { order.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);
    rt.RunSeconds(1.5f);
    // At 3 frames a second the first frame passes both 0.2 and 0.3 s, the second passes 0.6 s, and
    // the third passes all the rest. The order must still be the one on the time line, with the
    // sequence's own completion last.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "insert", "b", "callback", "a again", "last",
                                               "sequence"}));
    // The second move of A started from where the first one ended.
    EXPECT_EQ(a->localPosition().x, 3);
    EXPECT_EQ(b->localScale(), (Vector3{2, 2, 2}));
  }
}

TEST(TweenTest, SequenceLoopsRestartItsChildren) {
  TestRuntime rt(Fps(10));
  Transform* t = NewObject();
  int calls = 0;
  Tween::Sequence()
      .Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3);
  rt.RunFrames(7);  // 0.7 s: second loop, 0.2 s in
  // The second loop has to bring x back to 0 first: 0.2 s of a 0.5 s move then gives 0.4.
  EXPECT_NEAR(t->localPosition().x, 0.4f, 1e-3f);
  rt.RunSeconds(2);
  // The callback stands at the end of each loop, so it runs once for each of the three, the last
  // included.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(t->localPosition().x, 1);
}

TEST(TweenTest, EmptySequenceCompletesOnTheNextAnimationStep) {
  TestRuntime rt;
  bool done = false;
  Tween::Sequence().OnComplete([&] { done = true; });
  // Creating the sequence must not complete it on the spot, or a callback attached afterwards
  // would come too late.
  EXPECT_FALSE(done);
  rt.RunFrames(1);
  EXPECT_TRUE(done);
}

TEST(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  TestRuntime rt(Fps(10));
  Transform* scaled = NewObject("scaled");
  Transform* unscaled = NewObject("unscaled");
  Time::SetTimeScale(0);
  Tween::LocalMoveX(scaled, 1, 0.5f);
  // SetUpdate(true) makes this tween follow real frame time, so it finishes while the time scale
  // is zero.
  Tween::LocalMoveX(unscaled, 1, 0.5f).SetUpdate(true);
  rt.RunSeconds(1);
  EXPECT_EQ(scaled->localPosition().x, 0);
  EXPECT_EQ(unscaled->localPosition().x, 1);
  Time::SetTimeScale(1);
  rt.RunSeconds(1);
  // The scaled tween was only held up: once the time scale is back at 1 it plays its full length.
  EXPECT_EQ(scaled->localPosition().x, 1);
}

TEST(TweenTest, LoopTypes) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    // A quarter into the second loop, Restart is at 0.25 again, Yoyo is on its way back from 1 at
    // 0.75, and Incremental has begun at 1 and reached 1.25. Two Yoyo loops therefore end at 0 and
    // three Incremental ones at 3.
    float atOneAndAQuarter;  // x after 1.25 loops
    float end;
  } cases[] = {
      {"restart", 3, LoopType::Restart, 0.25f, 1},
      {"yoyo", 2, LoopType::Yoyo, 0.75f, 0},
      {"incremental", 3, LoopType::Incremental, 1.25f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt(Fps(20));
    Transform* t = NewObject();
    int steps = 0;
    bool done = false;
    Tween::LocalMoveX(t, 1, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    rt.RunFrames(25);
    EXPECT_NEAR(t->localPosition().x, c.atOneAndAQuarter, 1e-3f);
    rt.RunSeconds(static_cast<float>(c.loops));
    EXPECT_TRUE(done);
    // The last loop reports its step as well as the completion, so the steps equal the loops.
    EXPECT_EQ(steps, c.loops);
    EXPECT_NEAR(t->localPosition().x, c.end, 1e-4f);
  }
}

TEST(TweenTest, TweenOnADestroyedTargetEndsQuietly) {
  TestRuntime rt;
  GameObject* go = GameObject::Create("Target");
  bool completed = false, killed = false;
  auto move = Tween::Move(go->transform(), {5, 0, 0}, 1.0f)
                  .OnComplete([&] { completed = true; })
                  .OnKill([&] { killed = true; });
  // A sequence keeps going when one of its children loses its target.
  bool sequenceDone = false;
  GameObject* other = GameObject::Create("Other");
  // The first child loses its target when go is destroyed, while the second has a target that
  // lives on. The second must still play in full and the sequence must still complete.
  Tween::Sequence()
      .Append(Tween::Scale(go->transform(), 3, 0.5f))
      .Append(Tween::Scale(other->transform(), 2, 0.5f))
      .OnComplete([&] { sequenceDone = true; });
  rt.RunFrames(10);
  Destroy(go);
  rt.RunSeconds(2);
  EXPECT_FALSE(completed);
  // Losing the target is neither a completion nor a kill: the tween goes away without calling
  // either callback.
  EXPECT_FALSE(killed);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(sequenceDone);
  EXPECT_EQ(other->transform()->localScale(), (Vector3{2, 2, 2}));
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(TweenTest, KillStopsAndKillWithCompleteJumpsToTheEnd) {
  TestRuntime rt(Fps(10));
  Transform* a = NewObject("A");
  Transform* b = NewObject("B");
  int completions = 0;
  auto ta = Tween::LocalMoveX(a, 1, 1.0f).OnComplete([&] { ++completions; });
  Tween::LocalMoveX(b, 1, 1.0f).OnComplete([&] { ++completions; });
  rt.RunFrames(2);
  float stopped = a->localPosition().x;
  ta.Kill();
  // Killing by target returns how many tweens it ended, here the one on b. With complete set, it
  // also puts b at its end value and runs OnComplete, so the count below is 1 while a's plain kill
  // adds nothing.
  EXPECT_EQ(Tween::Kill(b, /*complete=*/true), 1);
  rt.RunSeconds(1);
  EXPECT_EQ(a->localPosition().x, stopped);
  EXPECT_EQ(b->localPosition().x, 1);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, RelativeMoveAddsToTheStart) {
  TestRuntime rt;
  Transform* t = NewObject();
  t->SetLocalPosition({2, 1, 0});
  // With SetRelative the vector is an offset: 1000 and 500 on top of the start of 2 and 1 end at
  // 1002 and 501.
  Tween::LocalMove(t, {1000, 500, 0}, 1.0f).SetRelative();
  rt.RunSeconds(1.1f);
  EXPECT_EQ(t->localPosition(), (Vector3{1002, 501, 0}));
}

TEST(TweenTest, CatmullRomPathPassesThroughEveryPointAtEvenSpeed) {
  TestRuntime rt(Fps(100));
  Transform* t = NewObject();
  t->SetPosition({-1, 0, 0});
  const Vector3 start = t->position();
  // The gaps between the points are uneven, about 1.4, 1.1 and 4.9 in a straight line. Giving each
  // gap the same time would make the last one much faster, which the speed check at the end would
  // catch.
  const std::vector<Vector3> points{start, {0, 1, 0}, {0.5f, 2, 0}, {5, 0, 0}};
  bool done = false;
  Tween::Path(t, points, 0.7f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  std::vector<float> nearest(points.size(), 1e9f);
  std::vector<float> steps;
  Vector3 last = t->position();
  while (!done) {
    rt.RunFrames(1);
    for (size_t i = 0; i < points.size(); ++i)
      nearest[i] = std::min(nearest[i], Vector3::Distance(t->position(), points[i]));
    steps.push_back(Vector3::Distance(last, t->position()));
    last = t->position();
  }
  EXPECT_EQ(t->position(), points.back());
  // Point 0 is the start itself and is skipped. The path is over 7.4 long and takes 70 frames, so
  // one step is a little over 0.1 and the nearest sample can miss a point by about half of that.
  for (size_t i = 1; i < points.size(); ++i) EXPECT_LT(nearest[i], 0.06f) << "point " << i;
  // Even speed: no step is much longer or shorter than the others (the last may be partial).
  float lo = *std::min_element(steps.begin(), steps.end() - 1);
  float hi = *std::max_element(steps.begin(), steps.end() - 1);
  EXPECT_LT(hi / lo, 1.15f);
}

TEST(TweenTest, ColourTweensOnSpritesAndMaterials) {
  TestRuntime rt(Fps(10));
  auto* sprite = GameObject::Create("S")->AddComponent<SpriteRenderer>();
  Tween::Fade(sprite, 0, 1.0f).SetEase(Ease::Linear);
  MaterialRef material = Material::Create("hair");
  Tween::ToColor(material, Color{1, 0, 0, 1}, 1.0f).SetEase(Ease::Linear);
  rt.RunFrames(5);
  // Half of the linear second has passed, so alpha is halfway from 1 to 0, as is the material's
  // green on its way from white to red.
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(material->color().g, 0.5f, 1e-3f);
  rt.RunSeconds(1);
  EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(material->color(), (Color{1, 0, 0, 1}));

  // A freed material ends its tween quietly.
  MaterialRef temp = Material::Create("temp");
  bool done = false;
  Tween::Fade(temp, 0, 1.0f).OnComplete([&] { done = true; });
  rt.RunFrames(2);
  // This drops the test's reference to the material. The tween must not keep the material alive,
  // or it would run to its end and set done.
  temp.reset();
  rt.RunSeconds(2);
  EXPECT_FALSE(done);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(TweenTest, GenericTweenFollowsItsOwner) {
  TestRuntime rt(Fps(10));
  struct Holder : Component {
    float value = 0;
  };
  auto* h = GameObject::Create("H")->AddComponent<Holder>();
  // A generic tween reads and writes through the two functions, and the first argument names the
  // object it belongs to.
  Tween::To(Ref<Object>(h), std::function<float()>([h] { return h->value; }),
            std::function<void(float)>([h](float v) { h->value = v; }), 8.0f, 0.5f);
  float loose = 0;
  // Without an owner the tween still runs, unlike a move with a null target. Its functions refer
  // to a local variable, which has to outlive the tween; the 1 s run below is longer than its 0.5
  // s.
  Tween::To(nullptr, std::function<float()>([&] { return loose; }),
            std::function<void(float)>([&](float v) { loose = v; }), 2.0f, 0.5f);
  rt.RunSeconds(1);
  EXPECT_EQ(h->value, 8);
  EXPECT_EQ(loose, 2);
}

TEST(TweenTest, DelayedCallAndCallbacksThatMakeNewTweens) {
  TestRuntime rt(Fps(10));
  Transform* t = NewObject();
  // The new tween is made from inside a callback, while the animation step is running, so the step
  // has to cope with a tween being added under it.
  Tween::DelayedCall(0.3f, [t] { Tween::LocalMoveX(t, 1, 0.2f).SetEase(Ease::Linear); });
  rt.RunFrames(3);
  // The call falls due at 0.3 s, and by then the new tween has not moved anything yet. The next 4
  // frames leave time for its 0.2 s.
  EXPECT_EQ(t->localPosition().x, 0);
  rt.RunFrames(4);
  EXPECT_EQ(t->localPosition().x, 1);
}

TEST(TweenTest, NullTargetGivesAnInactiveTweenAndAWarning) {
  TestRuntime rt;
  // The result is still a handle that can be chained, so callers need no check of their own before
  // SetEase or OnComplete.
  auto tween = Tween::Move(nullptr, {1, 1, 0}, 1).SetEase(Ease::OutBack).OnComplete([] {});
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(rt.Logged("no target"));
  // Running on shows that nothing was left behind for the animation step to trip over.
  rt.RunFrames(2);
}

}  // namespace
