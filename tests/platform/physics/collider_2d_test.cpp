/*
 * Drives small 2D scenes frame by frame and checks which trigger callbacks each object hears and
 * which points each collider outline covers. In the trigger tests, recorders on the objects append
 * every enter, stay and exit to one shared list. That list is then reduced to a string of kinds
 * per receiver and matched against a pattern such as "ES+X". Scenes are built and changed between
 * runs of frames, because callbacks are mostly gathered while frames run. The shape and sprite
 * tests mostly ask a collider directly whether it covers a point, with no frame in between.
 */
#include "platform/physics/collider_2d.h"

#include <gtest/gtest.h>

#include "physics_test_helpers.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestRuntime;

namespace {

// Moves its object by a fixed step per Update, not per second, so a test can work out positions
// from the frame count alone.
class Mover : public Component {
 public:
  explicit Mover(Vector2 perFrame) : perFrame_(perFrame) {}
  void Update() override { transform()->Translate({perFrame_.x, perFrame_.y, 0}); }

 private:
  Vector2 perFrame_;
};

TEST(Trigger2D, TwoMovingCollidersEnterOnceStayWhileOverlappingAndExitOnce) {
  TestRuntime rt;
  std::vector<TriggerNote> notes;
  GameObject* a = MakeBox("A", {-3, 0}, {1, 1}, true);
  GameObject* b = MakeCircle("B", {3, 0}, 0.5f, false);
  // The centres start 6 apart and close by 0.1 a frame. The gap reaches 1 after 50 frames, 0 after
  // 60 and 1 again after 70, so 130 frames leave the pair well separated.
  a->AddComponent<Mover>(Vector2(0.05f, 0));
  b->AddComponent<Mover>(Vector2(-0.05f, 0));
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(130);  // they meet near frame 50 and part near frame 70

  // Only A is a trigger, yet both objects must hear the full sequence.
  for (const char* who : {"A", "B"}) {
    SCOPED_TRACE(who);
    EXPECT_TRUE(Reads(Kinds(notes, who), "ES+X")) << Kinds(notes, who);
  }
  for (auto& n : notes) {
    EXPECT_NE(n.receiver, n.other);
    // Box half-width plus circle radius: overlapping below 1, apart at or beyond it.
    if (n.kind == 'X')
      EXPECT_GE(n.gap, 1.0f - 1e-3f);
    else
      EXPECT_LT(n.gap, 1.0f + 1e-3f);
  }
  auto* sys = Physics2DSystem::Find();
  // Stops the test here if there is no system, since the next line dereferences it.
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->triggerPairCount(), 0);
}

// What A carries besides its collider: None means no Rigidbody2D at all. B never gets one.
enum class Body { None, Kinematic, Dynamic };

struct PairCase {
  const char* name;
  Body bodyA;
  bool triggerA;
  bool triggerB;
  bool expectTrigger;
};

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

// Teleports A from outside B to an overlap and out on the far side. The frames run before the
// first move show that the enter comes from the move and not from the setup.
TEST_P(TriggerPairs, OverlapReportsOnlyWhenOneSideIsATrigger) {
  const PairCase& c = GetParam();
  TestRuntime rt;
  std::vector<TriggerNote> notes;
  GameObject* a = MakeBox("A", {-5, 0}, {1, 1}, c.triggerA);
  GameObject* b = MakeBox("B", {0, 0}, {1, 1}, c.triggerB);
  if (c.bodyA != Body::None) {
    auto* rb = a->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.bodyA == Body::Dynamic ? RigidbodyType2D::Dynamic
                                             : RigidbodyType2D::Kinematic);
    // Without gravity a dynamic A stays level with B between teleports, so only the SetPosition
    // calls decide when the two overlap.
    rb->SetGravityScale(0);
  }
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(3);
  // Both boxes are 1 wide, so centres 0.3 apart overlap by 0.7. Six frames leave room for the
  // enter and at least one stay.
  a->transform()->SetPosition({0.3f, 0, 0});
  rt.RunFrames(6);
  a->transform()->SetPosition({5, 0, 0});
  rt.RunFrames(3);
  // An empty pattern matches only an empty string, so the case without a trigger fails on a single
  // stray callback.
  std::string expected = c.expectTrigger ? "ES+X" : "";
  EXPECT_TRUE(Reads(Kinds(notes, "A"), expected)) << Kinds(notes, "A");
  EXPECT_TRUE(Reads(Kinds(notes, "B"), expected)) << Kinds(notes, "B");
}

// Each row with at least one trigger flag expects callbacks, whatever body A has; the row with two
// solids expects none. The row names become test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairs,
    ::testing::Values(PairCase{"StaticTriggerOnStatic", Body::None, true, false, true},
                      PairCase{"StaticOnStaticTrigger", Body::None, false, true, true},
                      PairCase{"TriggerOnTrigger", Body::None, true, true, true},
                      PairCase{"KinematicTrigger", Body::Kinematic, true, false, true},
                      PairCase{"DynamicSolidIntoTrigger", Body::Dynamic, false, true, true},
                      PairCase{"TwoSolidsNoTrigger", Body::None, false, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Trigger2D, IgnoringAPairStopsItsContacts) {
  TestRuntime rt;
  std::vector<TriggerNote> notes;
  GameObject* a = MakeBox("A", {-5, 0}, {1, 1}, true);
  GameObject* b = MakeBox("B", {0, 0}, {1, 1}, false);
  // C sits exactly where B does and is never ignored. It is the control: silence from B then comes
  // from the ignored pair and not from a missed overlap.
  GameObject* c = MakeBox("C", {0, 0}, {1, 1}, false);
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  c->AddComponent<TriggerRecorder>(&notes);
  auto* ca = a->GetComponent<Collider2D>();
  auto* cb = b->GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(ca, cb);
  // Asked with the arguments swapped, because ignoring belongs to the pair and not to an order.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(cb, ca));

  a->transform()->SetPosition({0, 0, 0});
  rt.RunFrames(5);
  EXPECT_EQ(Kinds(notes, "B"), "");  // ignored before they met
  EXPECT_TRUE(Reads(Kinds(notes, "C"), "ES+"));

  notes.clear();
  // Lifting the ignore while A already lies on B must start the contact with a fresh enter,
  // although nothing moves.
  Physics2D::IgnoreCollision(ca, cb, false);
  rt.RunFrames(3);
  EXPECT_TRUE(Reads(Kinds(notes, "B"), "ES+"));

  notes.clear();
  Physics2D::IgnoreCollision(ca, cb);  // while they overlap: the overlap ends
  rt.RunFrames(5);
  EXPECT_EQ(Kinds(notes, "B"), "X");
  // C's contact runs on without a new enter or an exit, so ignoring one pair leaves A's other
  // contacts alone.
  EXPECT_TRUE(Reads(Kinds(notes, "C"), "S+"));
}

// Two equal boxes fall towards the same ground and differ only in the ignored pair. Free fall for
// 2 s at 9.81 covers about 19.6 units, so the ghost ends far below the -5 limit, while a box that
// landed would stay near -1.25.
TEST(Trigger2D, IgnoredSolidsPassThroughEachOther) {
  TestRuntime rt;
  GameObject* ground = MakeBox("Ground", {0, -2}, {10, 1}, false);
  GameObject* lander = MakeBox("Lander", {-2, 0}, {0.5f, 0.5f}, false);
  GameObject* ghost = MakeBox("Ghost", {2, 0}, {0.5f, 0.5f}, false);
  lander->AddComponent<Rigidbody2D>();
  ghost->AddComponent<Rigidbody2D>();
  Physics2D::IgnoreCollision(ghost->GetComponent<Collider2D>(), ground->GetComponent<Collider2D>());
  rt.RunSeconds(2);
  // The lander rests on the ground's top (y = -1.5) with its half height above it.
  EXPECT_NEAR(lander->transform()->position().y, -1.25f, 0.05f);
  EXPECT_LT(ghost->transform()->position().y, -5.0f);
}

TEST(Trigger2D, ObjectsMovedFarAwayAndBackKeepColliding) {
  TestRuntime rt;
  std::vector<TriggerNote> notes;
  // Like the character holder that a mini game pushes 1000 units aside and brings back.
  GameObject* holder = GameObject::Create("Holder");
  GameObject* a = MakeBox("A", {0, 0}, {1, 1}, true, holder->transform());
  GameObject* b = MakeCircle("B", {3, 0}, 0.5f, false, holder->transform());
  GameObject* ground = MakeBox("Ground", {0, -3}, {4, 1}, false, holder->transform());
  (void)ground;
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(3);

  holder->transform()->SetPosition({1000, 0, 0});
  rt.RunFrames(3);
  // A has local position 0, so it must be found at the holder's new place and no longer at the old
  // one.
  EXPECT_EQ(Physics2D::OverlapPoint({1000, 0}), a->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  holder->transform()->SetPosition({0, 0, 0});
  rt.RunFrames(3);
  // A and B travel together and stay 3 apart, so neither the jump nor the return may produce a
  // callback.
  EXPECT_EQ(Kinds(notes, "A"), "");

  // The holder is back at the origin, so local and world positions agree. B's circle now spans x 0
  // to 1 and overlaps A, which ends at 0.5.
  b->transform()->SetLocalPosition({0.5f, 0, 0});
  rt.RunFrames(3);
  b->transform()->SetLocalPosition({3, 0, 0});
  rt.RunFrames(3);
  EXPECT_TRUE(Reads(Kinds(notes, "A"), "ES+X")) << Kinds(notes, "A");
  EXPECT_TRUE(Reads(Kinds(notes, "B"), "ES+X")) << Kinds(notes, "B");

  // A body dropped after the round trip still lands on the moved-back ground.
  GameObject* drop = MakeBox("Drop", {0, 0}, {0.5f, 0.5f}, false);
  // The drop starts inside A, but A is a trigger and does not hold it up. The ground's top is at
  // -2.5, and the half height of 0.25 puts the resting centre at -2.25.
  drop->AddComponent<Rigidbody2D>();
  rt.RunSeconds(2);
  EXPECT_NEAR(drop->transform()->position().y, -2.25f, 0.05f);
}

// Fails the test if a callback reaches it after it was destroyed (ASan would also object).
std::vector<int>* gDestroyed = nullptr;
class DestroyWatch : public Component {
 public:
  // Writes through gDestroyed without a null check, so this component may only be used in tests
  // built on DestroyMidContact, which sets the pointer.
  void OnDestroy() override { gDestroyed->push_back(GetInstanceID()); }
  void OnTriggerEnter2D(Collider2D*) override { Check(); }
  void OnTriggerStay2D(Collider2D*) override { Check(); }
  void OnTriggerExit2D(Collider2D*) override { Check(); }

 private:
  void Check() {
    // ASSERT_NE leaves only this function. The failure is recorded, but the test body carries on.
    for (int id : *gDestroyed) ASSERT_NE(id, GetInstanceID()) << "callback after OnDestroy";
  }
};

// Owns the lists that the components write to. A TestRuntime local to a test body is gone before
// TearDown clears the pointer and before these vectors die, so an OnDestroy that runs during its
// teardown still finds a valid list.
class DestroyMidContact : public ::testing::Test {
 protected:
  void SetUp() override { gDestroyed = &destroyed; }
  void TearDown() override { gDestroyed = nullptr; }
  std::vector<int> destroyed;
  std::vector<TriggerNote> notes;
};

TEST_F(DestroyMidContact, SurvivorGetsOneExitAndTheDestroyedSideNothing) {
  TestRuntime rt;
  GameObject* a = MakeBox("A", {0, 0}, {1, 1}, true);
  GameObject* b = MakeBox("B", {0.2f, 0}, {1, 1}, false);
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<DestroyWatch>();
  rt.RunFrames(3);
  ASSERT_TRUE(Reads(Kinds(notes, "B"), "ES+"));
  // Drops the notes from the first contact, so the checks below see only what follows the
  // destruction.
  notes.clear();
  Destroy(b);
  rt.RunFrames(5);
  // B lasts until the end of the frame, so A may hear it stay once more; then one exit.
  EXPECT_TRUE(Reads(Kinds(notes, "A"), "X") || Reads(Kinds(notes, "A"), "S+X"))
      << Kinds(notes, "A");
  EXPECT_EQ(Kinds(notes, "B"), "");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().other, "B");
  EXPECT_EQ(Physics2DSystem::Find()->triggerPairCount(), 0);
}

// Destroys the other object as soon as it enters, the way falling items and cut halves do.
class DestroyOnEnter : public Component {
 public:
  explicit DestroyOnEnter(bool immediate) : immediate_(immediate) {}
  void OnTriggerEnter2D(Collider2D* other) override {
    // Covers both moments of removal: at once, while the enter is still being handled, or later
    // through Destroy.
    if (immediate_)
      DestroyImmediate(other->gameObject());
    else
      Destroy(other->gameObject());
  }

 private:
  bool immediate_;
};

TEST_F(DestroyMidContact, DestroyingFromInsideAHandlerIsSafe) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    // Both lists outlive a pass of the loop. Without clearing, the second pass would count six
    // destroyed objects instead of three.
    destroyed.clear();
    notes.clear();
    TestRuntime rt;
    GameObject* killer = MakeBox("Killer", {0, 0}, {2, 2}, true);
    killer->AddComponent<TriggerRecorder>(&notes);
    killer->AddComponent<DestroyOnEnter>(immediate);
    for (int i = 0; i < 3; ++i) {
      // The circles sit at x 0, 0.1 and 0.2 with radius 0.3, wholly inside the 2 x 2 killer, so
      // all three overlap it from the start.
      GameObject* v = MakeCircle("V" + std::to_string(i), {0.1f * i, 0}, 0.3f, false);
      v->AddComponent<DestroyWatch>();
      v->AddComponent<TriggerRecorder>(&notes);
    }
    rt.RunFrames(4);
    EXPECT_EQ(destroyed.size(), 3u);
    EXPECT_EQ(rt.FindAny("V0"), nullptr);
    EXPECT_EQ(Physics2DSystem::Find()->triggerPairCount(), 0);
    // Each victim came and went once for the killer; the victims heard nothing.
    for (int i = 0; i < 3; ++i) {
      std::string s;
      for (auto& n : notes)
        if (n.receiver == "Killer" && n.other == "V" + std::to_string(i)) s += n.kind;
      // Compared exactly, not by pattern: even one stay between enter and exit would fail.
      EXPECT_EQ(s, "EX");
    }
    for (auto& n : notes) EXPECT_EQ(n.receiver, "Killer");
  }
}

TEST_F(DestroyMidContact, DeactivatingEndsTheContactAndReactivatingStartsIt) {
  TestRuntime rt;
  GameObject* a = MakeBox("A", {0, 0}, {1, 1}, true);
  GameObject* b = MakeBox("B", {0.2f, 0}, {1, 1}, false);
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(3);
  notes.clear();
  b->SetActive(false);
  EXPECT_EQ(Kinds(notes, "A"), "X");  // at once, while B's collider still exists
  EXPECT_EQ(Kinds(notes, "B"), "");   // B is going inactive: it hears nothing
  rt.RunFrames(3);
  // Still a single exit after more frames: the one sent inside SetActive is not repeated by later
  // steps.
  EXPECT_EQ(Kinds(notes, "A"), "X");
  // At x 0.6 only B could answer, since it spans -0.3 to 0.7 while A ends at 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
  notes.clear();
  b->SetActive(true);
  rt.RunFrames(3);
  EXPECT_TRUE(Reads(Kinds(notes, "A"), "ES+"));
  EXPECT_TRUE(Reads(Kinds(notes, "B"), "ES+"));
}

TEST_F(DestroyMidContact, DisablingTheColliderEndsTheContactForBothSides) {
  TestRuntime rt;
  GameObject* a = MakeBox("A", {0, 0}, {1, 1}, true);
  GameObject* b = MakeBox("B", {0.2f, 0}, {1, 1}, false);
  a->AddComponent<TriggerRecorder>(&notes);
  b->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(3);
  notes.clear();
  // Unlike deactivating the object, this takes away only the collider, so B's recorder can still
  // receive the exit.
  b->GetComponent<Collider2D>()->SetEnabled(false);
  rt.RunFrames(3);
  EXPECT_EQ(Kinds(notes, "A"), "X");
  EXPECT_EQ(Kinds(notes, "B"), "X");  // B itself stays active and hears the end
  notes.clear();
  b->GetComponent<Collider2D>()->SetEnabled(true);
  rt.RunFrames(3);
  EXPECT_TRUE(Reads(Kinds(notes, "A"), "ES+"));
}

TEST(Collider2DShapes, ScaleRotationAndMirrorMoveTheOutline) {
  TestRuntime rt;
  // A 1 x 0.5 box offset to the right, on an object scaled, turned and mirrored.
  GameObject* go = GameObject::Create("Shape");
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({1, 0.5f});
  box->SetOffset({1, 0});
  struct Case {
    Vector3 scale;
    float zAngle;
    Vector2 inside, outside;
  };
  // Unscaled, the box spans x 0.5 to 1.5 and y -0.25 to 0.25. Scale and rotation act on the offset
  // as well as the size: a turn of 90 degrees moves the centre from (1, 0) to (0, 1).
  const Case cases[] = {
      {{1, 1, 1}, 0, {1.4f, 0.2f}, {0.4f, 0}},
      {{2, 1, 1}, 0, {2.9f, 0}, {3.1f, 0}},    // x doubled: spans 1..3
      {{1, 1, 1}, 90, {0, 1.4f}, {1, 0}},      // turned to point up
      {{-1, 1, 1}, 0, {-1.4f, 0.2f}, {1, 0}},  // mirrored to the left
      {{1, 3, 1}, 0, {1, 0.7f}, {1, 0.8f}},    // y tripled: half height 0.75
  };
  for (const Case& c : cases) {
    go->transform()->SetLocalScale(c.scale);
    go->transform()->SetLocalZAngle(c.zAngle);
    SCOPED_TRACE(testing::Message()
                 << "scale " << c.scale.x << "," << c.scale.y << " angle " << c.zAngle);
    EXPECT_TRUE(box->OverlapPoint(c.inside));
    EXPECT_FALSE(box->OverlapPoint(c.outside));
  }
  // Scaled to nothing: no outline, no crash.
  go->transform()->SetLocalScale({0, 0, 1});
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  // Steps the world as well, since the point query alone would not show that a frame copes with an
  // empty outline.
  rt.RunFrames(2);
}

TEST(Collider2DShapes, CapsulePolygonAndEdgeOutlines) {
  TestRuntime rt;
  GameObject* cap = GameObject::Create("Capsule");
  auto* capsule = cap->AddComponent<CapsuleCollider2D>();
  // Half the height is 1.5 and the rounding radius 0.5, so the upper cap is centred at y 1. The
  // point (0.45, 1.45) is about 0.64 from that centre and falls outside.
  capsule->SetSize({1, 3});
  EXPECT_TRUE(capsule->OverlapPoint({0, 1.45f}));       // round top
  EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.45f}));  // outside the rounding
  EXPECT_TRUE(capsule->OverlapPoint({0.45f, 0}));

  GameObject* poly = GameObject::Create("L");
  poly->transform()->SetPosition({10, 0, 0});
  auto* l = poly->AddComponent<PolygonCollider2D>();
  l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // concave L
  // Query points are in world space: x 10.5 is 0.5 in the polygon's own coordinates.
  EXPECT_TRUE(l->OverlapPoint({10.5f, 1.5f}));
  EXPECT_TRUE(l->OverlapPoint({11.5f, 0.5f}));
  EXPECT_FALSE(l->OverlapPoint({11.5f, 1.5f}));  // the notch

  GameObject* edge = GameObject::Create("Edge");
  edge->transform()->SetPosition({20, 0, 0});
  auto* e = edge->AddComponent<EdgeCollider2D>();
  e->SetPoints({{-1, 0}, {1, 0}, {1, 1}});
  EXPECT_FALSE(e->OverlapPoint({20, 0}));  // edges have no inside
  std::vector<TriggerNote> notes;
  // The probe's centre is 0.1 above the flat segment and its radius is 0.2, so it crosses the
  // line. An edge can touch a trigger even though it contains no point.
  GameObject* probe = MakeCircle("Probe", {20.5f, 0.1f}, 0.2f, true);
  probe->AddComponent<TriggerRecorder>(&notes);
  rt.RunFrames(3);
  EXPECT_TRUE(Reads(Kinds(notes, "Probe"), "ES+"));
}

}  // namespace

namespace {

// A w x h picture whose pixel (x, y counted from the top) is opaque where `opaque` says so.
template <class F>
SpriteRef Picture(int w, int h, F opaque, float ppu = 10) {
  // Four bytes per pixel, all starting at 255; the loop then rewrites only the fourth, the alpha.
  // In a picture 20 wide, the alpha of pixel (1, 1) is at (20 + 1) * 4 + 3 = 87.
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[(static_cast<size_t>(y) * w + x) * 4 + 3] = opaque(x, y) ? 255 : 0;
  auto tex = std::make_shared<Texture>(w, h, std::move(px), "test");
  // The pivot is the middle of the picture, so 20 px at 10 px per unit spans -1 to 1 on both axes.
  return Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f},
                        ppu);
}

TEST(PolygonFromSprite, OutlineFollowsTheOpaquePixels) {
  TestRuntime rt;
  // A disc of radius 8 px in a 20 x 20 picture at 10 px per unit: radius 0.8 units.
  SpriteRef disc = Picture(20, 20, [](int x, int y) {
    // The half pixel measures from the pixel's centre, which keeps the disc symmetric around the
    // picture's middle at 10.
    float dx = x + 0.5f - 10, dy = y + 0.5f - 10;
    return dx * dx + dy * dy <= 64;
  });
  struct Case {
    PolygonCollider2D::SpriteOutline mode;
    Vector2 point;
    bool inside;
  };
  using O = PolygonCollider2D::SpriteOutline;
  // The point (0.7, 0.7) tells the modes apart: it is about 0.99 from the centre, beyond the
  // disc's 0.8, but inside the trimmed square that reaches 0.8 on each axis.
  const Case cases[] = {
      {O::ConvexHull, {0.7f, 0}, true},     {O::ConvexHull, {0.9f, 0}, false},
      {O::ConvexHull, {0.7f, 0.7f}, false},  // a corner of the square around the disc
      {O::TrimmedRect, {0.7f, 0.7f}, true}, {O::TrimmedRect, {0.85f, 0}, false},
  };
  GameObject* go = GameObject::Create("Disc");
  auto* poly = go->AddComponent<PolygonCollider2D>();
  for (const Case& c : cases) {
    poly->SetFromSprite(*disc, c.mode);
    EXPECT_EQ(poly->OverlapPoint(c.point), c.inside)
        << (c.mode == O::ConvexHull ? "hull " : "rect ") << c.point.x << "," << c.point.y;
  }
}

TEST(PolygonFromSprite, RowsCountFromTheTopOfThePicture) {
  TestRuntime rt;
  SpriteRef topHalf = Picture(20, 20, [](int, int y) { return y < 10; });
  GameObject* go = GameObject::Create("Top");
  // The renderer needs its sprite before the polygon collider is added, because the collider takes
  // its outline from it without a further call.
  go->AddComponent<SpriteRenderer>()->sprite = topHalf;
  auto* poly = go->AddComponent<PolygonCollider2D>();  // fits itself to the picture
  EXPECT_TRUE(poly->OverlapPoint({0, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({0, -0.5f}));

  GameObject* flipped = GameObject::Create("Flipped");
  auto* sr = flipped->AddComponent<SpriteRenderer>();
  sr->sprite = topHalf;
  // Set before the collider is added, so the fitted outline is mirrored along with the picture.
  sr->flipY = true;
  auto* upsideDown = flipped->AddComponent<PolygonCollider2D>();
  EXPECT_TRUE(upsideDown->OverlapPoint({0, -0.5f}));
  EXPECT_FALSE(upsideDown->OverlapPoint({0, 0.5f}));

  SpriteRef clear = Picture(20, 20, [](int, int) { return false; });
  // With nothing opaque to trace, the outline becomes the full picture, down to y -1, and a
  // message is logged. The lower half was outside this same collider before, so the old outline
  // has been replaced.
  poly->SetFromSprite(*clear);
  EXPECT_TRUE(poly->OverlapPoint({0, -0.9f}));  // the whole picture stands in
  EXPECT_TRUE(rt.Logged("no opaque pixels"));
}

}  // namespace
