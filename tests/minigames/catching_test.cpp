// The bug-catching game over the stand-in salon: bugs caught and binned by finger drags to a
// win, the clock to a loss, the first play's hand, which bugs can be picked up, what letting go
// does, the bin taking only the carried bug, and where the spawners put their bugs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "app/sound_controller.h"
#include "catching_fixture.h"
#include "catching_paths.h"
#include "minigames/mini_game_configs.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/ui_image.h"

namespace minigame_test {
namespace {

using platform::SpriteMaskInteraction;

TEST_F(CatchingFixture, BugsCaughtAndBinnedByFingerDragsWin) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->config.BugNumber, 10) << "the shipped record";
  EXPECT_EQ(Score()->scoreText->text, "0  10");
  EXPECT_TRUE(Clock()->counting());
  for (auto& spawner : game->movingBug) EXPECT_TRUE(spawner->spawning());
  const Vector3 rest = Tweezers()->transform()->position();

  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    GameObject* bug = WaitForBug();
    ASSERT_NE(bug, nullptr);
    const platform::Ref<GameObject> watched(bug);
    Press();
    EXPECT_TRUE(Follow()->held());
    EXPECT_NEAR(Tweezers()->transform()->eulerAngles().z, 270, 0.5f) << "upright under the finger";
    EXPECT_TRUE(Bin()->GetComponent<platform::BoxCollider2D>()->enabled()) << "the bin opens";
    Vector3 last = bug->transform()->position();
    SteerTipsTo([&] { return watched ? (last = watched->transform()->position()) : last; });
    EXPECT_FALSE(watched) << "the bug went into the tweezers";
    const std::string skin = Point()->carriedSkin();
    EXPECT_EQ(
        Follow()->CacthPoint->GetComponent<platform::SkeletonAnimation>()->skeleton()->skin()->name,
        skin)
        << "the carried bug shows in its colour";
    if (Point()->loaded()) {
      EXPECT_EQ(Score()->score, n - 1);
      SteerTipsTo([this] { return BinOpening(); });
    } else {
      // Caught beside the bin with the tips already over its opening: it went straight in.
      EXPECT_EQ(Score()->score, n);
    }
    EXPECT_FALSE(Point()->loaded()) << "dropped into the bin";
    EXPECT_EQ(Score()->score, n);
    EXPECT_EQ(Score()->scoreText->text, CatchingScore::ScoreText(n, 10));
    // The newest icon is the binned bug's colour.
    ASSERT_EQ(IconCount(), n);
    auto* icon =
        BinTrash()->trashPos->GetChild(n - 1)->gameObject()->GetComponent<platform::UIImage>();
    EXPECT_EQ(icon->sprite, BinTrash()->sp[static_cast<size_t>(Trash::IconIndex(skin))]);
    ReleaseAt(FingerFor(BinOpening()));
    if (n < 10) {
      EXPECT_FALSE(Follow()->held());
      EXPECT_EQ(Tweezers()->transform()->position(), rest) << "back at rest";
    }
  }
  EXPECT_TRUE(game->isOver());
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_FALSE(game->lose->activeSelf());
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_TRUE(TavvoDataManager::MiniGameWinLastTime_Catching());
  EXPECT_FALSE(Tweezers()->activeSelf());
  EXPECT_FALSE(Clock()->counting());
  for (auto& spawner : game->movingBug) EXPECT_FALSE(spawner->spawning());
  EXPECT_TRUE(game->fireWork->gameObject()->activeSelf());
  // The last bug's bin sound does not keep the win jingle from playing.
  platform::AudioSource* effects = SoundController::instance->effectAudioSource.get();
  EXPECT_EQ(effects->clip, game->clips);
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_TRUE(effects->loop);
  EXPECT_FALSE(rt.FindAny("Bugs")->activeSelf()) << "the garden calms down for the popup";

  rt.RunSeconds(0.6f);
  Tap(game->doneButton.get());
  rt.RunFrames(2);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
}

TEST_F(CatchingFixture, TheClockShowsItsTimeThreeSecondsThenCountsDownToALoss) {
  CatchingController* game = Enter(true, [](CatchingController& g) { g.config.CatchingTime = 20; });
  ASSERT_NE(game, nullptr);
  CountDown* clock = Clock();
  auto shown = [clock] {
    int tens = -1, units = -1;
    for (int d = 0; d < 10; ++d) {
      if (clock->firstNum->sprite == clock->numbs[static_cast<size_t>(d)]) tens = d;
      if (clock->secondNum->sprite == clock->numbs[static_cast<size_t>(d)]) units = d;
    }
    return tens * 10 + units;
  };
  struct Case {
    float at;  // seconds since the play started
    int shows;
    bool over;
  };
  // Two frames ran since the start.
  float now = 2 * rt.frameTime();
  for (const Case& c : {Case{0.2f, 20, false}, Case{2.85f, 20, false}, Case{3.15f, 19, false},
                        Case{4.15f, 18, false}, Case{12.15f, 10, false}, Case{22.15f, 0, false},
                        Case{22.9f, 0, false}, Case{23.15f, 0, true}}) {
    SCOPED_TRACE(c.at);
    rt.RunSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(shown(), c.shows);
    EXPECT_EQ(game->isOver(), c.over);
  }
  EXPECT_TRUE(game->lose->activeSelf());
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(TavvoDataManager::MiniGameWinLastTime_Catching());
  EXPECT_FALSE(Tweezers()->activeSelf());
  for (auto& spawner : game->movingBug) EXPECT_FALSE(spawner->spawning());
  // A bug dropped in after the end counts for nothing.
  Score()->IncreaseScore();
  EXPECT_EQ(Score()->score, 0);
  EXPECT_EQ(Score()->scoreText->text, "0  10");
}

// First play or not, by the two keys: when the play starts and that it starts once.
TEST_F(CatchingFixture, FirstPlayStartsOnceWhenTheHandIsDismissed) {
  struct Case {
    int catching, playSpawn;
    bool startsAtOnce;
  };
  for (const Case& c : {Case{0, 0, false}, Case{0, 1, false}, Case{1, 0, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.catching) + " " + std::to_string(c.playSpawn));
    platform::Settings::SetInt("Catching", c.catching);
    platform::Settings::SetInt("playSpawn", c.playSpawn);
    CatchingController* game = Enter(false);
    ASSERT_NE(game, nullptr);
    auto* grip = Tweezers()->GetComponent<platform::BoxCollider2D>();
    EXPECT_EQ(platform::Settings::GetInt("Catching", 0), 1) << "stored at once";
    EXPECT_EQ(Clock()->counting(), c.startsAtOnce);
    EXPECT_EQ(game->movingBug[0]->spawning(), c.startsAtOnce);
    EXPECT_EQ(grip->enabled(), c.startsAtOnce) << "the tweezers wait for the hand";
    EXPECT_EQ(game->Back->interactable, c.startsAtOnce);
    if (!c.startsAtOnce) {
      rt.RunSeconds(3.0f);
      EXPECT_TRUE(Bugs(false).empty()) << "no bug before the hand is dismissed";
      Tap(rt.FindAny("HelpOk"));
    } else {
      // The help button and its dismissal during play change nothing of the rhythm.
      Tap(game->Help.get());
      EXPECT_EQ(platform::Time::timeScale(), 0);
      EXPECT_FALSE(grip->enabled());
      rt.RunSeconds(0.5f);  // the hand slides in while the game stands still
      Tap(rt.FindAny("HelpOk"));
    }
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_TRUE(grip->enabled());
    EXPECT_TRUE(Clock()->counting());
    EXPECT_EQ(platform::Settings::GetInt("playSpawn", 0), 1);
    // One rhythm: the yellow row drops three bugs 0.7 s apart every 4.5 s.
    std::set<const GameObject*> yellow;
    for (int f = 0; f < 280; ++f) {
      rt.RunFrames(1);
      for (GameObject* bug : Bugs(false))
        if (bug->name() == "BugYellow(Clone)") yellow.insert(bug);
    }
    EXPECT_EQ(yellow.size(), 3u) << "one group in 4.7 seconds, not two";
    Tap(game->Back.get());
    rt.RunFrames(2);
    ASSERT_EQ(Game(), nullptr);
  }
}

TEST(CatchingPickUp, WhichBugsCanBePickedUp) {
  testing_support::TestRuntime rt;
  struct Case {
    const char* name;
    const char* tag;
    bool skeleton;
    SpriteMaskInteraction mask;
    int order;
    bool pickable;
  };
  for (const Case& c :
       {Case{"live", "Catch", true, SpriteMaskInteraction::None, 7, true},
        Case{"vanishing", "Catch", true, SpriteMaskInteraction::None, 5, false},
        Case{"staying", "Catch", true, SpriteMaskInteraction::None, 9, false},
        Case{"masked", "Catch", true, SpriteMaskInteraction::VisibleInsideMask, 7, false},
        Case{"untagged", "Untagged", true, SpriteMaskInteraction::None, 7, false},
        Case{"no skeleton", "Catch", false, SpriteMaskInteraction::None, 7, false}}) {
    SCOPED_TRACE(c.name);
    GameObject* bug = GameObject::Create(c.name);
    bug->SetTag(c.tag);
    if (c.skeleton) {
      auto* s = bug->AddComponent<platform::SkeletonAnimation>();
      s->maskInteraction = c.mask;
      s->sortingOrder = c.order;
    }
    EXPECT_EQ(Catch::CanBePickedUp(*bug), c.pickable);
  }
}

TEST(CatchingPickUp, ScoreTextAndIconOfASkin) {
  EXPECT_EQ(CatchingScore::ScoreText(3, 10), "3  10");
  EXPECT_EQ(CatchingScore::ScoreText(0, 10), "0  10");
  struct Case {
    const char* skin;
    int icon;
  };
  for (const Case& c :
       {Case{"Green", 0}, Case{"Yellow", 1}, Case{"Red", 2}, Case{"Blue", -1}, Case{"", -1}})
    EXPECT_EQ(Trash::IconIndex(c.skin), c.icon) << c.skin;
  // The clock has two digits: a longer time is refused and the shipped record is played.
  EXPECT_TRUE((MiniGame_CatchingConfig{10, 3, 99}).Problem().empty());
  EXPECT_FALSE((MiniGame_CatchingConfig{10, 3, 100}).Problem().empty());
  EXPECT_EQ(
      LoadMiniGameConfig<MiniGame_CatchingConfig>(
          R"({"BugNumber": 5, "BugAppearTime": 2, "CatchingTime": 120})")
          .CatchingTime,
      LoadMiniGameConfig<MiniGame_CatchingConfig>(ShippedConfigText(MiniGame_CatchingConfig::kKey))
          .CatchingTime);
}

TEST_F(CatchingFixture, LettingGoLosesTheBugAndFreesTheTips) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  GameObject* bug = WaitForBug();
  ASSERT_NE(bug, nullptr);
  const platform::Ref<GameObject> caught(bug);
  Press();
  SteerTipsTo([&] { return caught ? caught->transform()->position() : Vector3{}; });
  ASSERT_TRUE(Point()->loaded());
  rt.RunFrames(1);
  EXPECT_FALSE(caught) << "the bug went into the tweezers";
  auto* tips = Follow()->CacthPoint->GetComponent<platform::CircleCollider2D>();
  // Away from the bin.
  ReleaseAt(FingerFor({-3, 1.5f, 0}));
  EXPECT_FALSE(Point()->loaded());
  EXPECT_EQ(Follow()->CacthPoint->GetComponent<platform::SkeletonAnimation>()->maskInteraction,
            SpriteMaskInteraction::VisibleInsideMask)
      << "what it held disappears";
  EXPECT_FALSE(tips->enabled());
  EXPECT_FALSE(Bin()->GetComponent<platform::BoxCollider2D>()->enabled());
  EXPECT_EQ(Tweezers()->transform()->position(), Follow()->curPos->transform()->position());
  EXPECT_NEAR(Tweezers()->transform()->eulerAngles().z, 0, 0.01f);
  EXPECT_EQ(Score()->score, 0);
  for (GameObject* other : Bugs(false))
    EXPECT_FALSE(platform::Physics2D::GetIgnoreCollision(
        tips, other->GetComponent<platform::CircleCollider2D>()))
        << "bugs can be picked up again";
  // And the next one is.
  GameObject* next = WaitForBug();
  ASSERT_NE(next, nullptr);
  CatchAndBin(next);
  EXPECT_EQ(Score()->score, 1);
}

TEST_F(CatchingFixture, CarryingOneBugTheTipsTakeNoOtherAndOnlyTheyScoreInTheBin) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  GameObject* first = WaitForBug();
  ASSERT_NE(first, nullptr);
  const platform::Ref<GameObject> a(first);
  Press();
  SteerTipsTo([&] { return a ? a->transform()->position() : Vector3{}; });
  ASSERT_TRUE(Point()->loaded());
  const std::string skin = Point()->carriedSkin();
  // A bug under the loaded tips stays where it is: one there at the catch, and one made after
  // it (the tips were never told to leave that one alone).
  std::set<const GameObject*> atTheCatch;
  for (GameObject* bug : Bugs(false)) atTheCatch.insert(bug);
  ASSERT_FALSE(atTheCatch.empty());
  const platform::Ref<GameObject> old(Bugs().front());
  SteerTipsTo([&] { return old ? old->transform()->position() : Vector3{}; });
  EXPECT_TRUE(old) << "not picked up";
  GameObject* later = nullptr;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        for (GameObject* bug : Bugs())
          if (!atTheCatch.count(bug) && std::abs(bug->transform()->position().x) < 3.5f)
            return (later = bug) != nullptr;
        return false;
      },
      600));
  const platform::Ref<GameObject> b(later);
  SteerTipsTo([&] { return b ? b->transform()->position() : Vector3{}; });
  EXPECT_TRUE(b) << "not picked up";
  EXPECT_EQ(Point()->carriedSkin(), skin);
  // A live bug walking into the open bin is not binned.
  if (b) {
    b->transform()->SetPosition(BinOpening());
    rt.RunFrames(3);
    EXPECT_EQ(Score()->score, 0);
    EXPECT_TRUE(b);
    platform::Destroy(b.get());  // out of the way of the tips' way back
  }
  SteerTipsTo([this] { return BinOpening(); });
  EXPECT_EQ(Score()->score, 1);
  // The empty tips in the bin score nothing more.
  // (out below the bin, where no bug walks, and in again)
  SteerTipsTo([this] { return BinOpening() + Vector3{0, -1.6f, 0}; });
  SteerTipsTo([this] { return BinOpening(); });
  EXPECT_EQ(Score()->score, 1);
  ReleaseAt(FingerFor(BinOpening()));
}

TEST_F(CatchingFixture, AVanishingBugCannotBePickedUp) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  GameObject* fading = nullptr;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        for (GameObject* bug : Bugs(false)) {
          auto* s = bug->GetComponent<platform::SkeletonAnimation>();
          const float x = bug->transform()->position().x;
          if (s->sortingOrder == DestroyBug::kVanishingOrder && x > -3.5f && x < 3.5f)
            return (fading = bug) != nullptr;
        }
        return false;
      },
      900));
  // It stays BugAppearTime seconds, then shrinks and is gone a second later.
  EXPECT_LT(fading->transform()->localScale().x, 1.0f);
  const platform::Ref<GameObject> watched(fading);
  const Vector3 at = fading->transform()->position();
  // Clear of other bugs on the way: straight up from the rest, then onto it.
  Press();
  SteerTipsTo([&] { return at; }, 2);
  EXPECT_TRUE(watched) << "the tips are on it, but it is not picked up";
  rt.RunSeconds(1.2f);
  EXPECT_FALSE(watched) << "gone a second after it started to shrink";
  ReleaseAt(FingerFor({0, 0, 0}));
}

TEST_F(CatchingFixture, SpawnersPlaceTheirBugsInTheirRowsBandsAndFromTheSide) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  std::map<std::string, std::set<const GameObject*>> seen;
  std::map<const GameObject*, Vector3> born;
  std::map<const GameObject*, Vector3> latest;
  // Every window is letterboxed to the portrait reference, so this is all the game shows.
  const float halfHeight = Camera()->orthographicSize;
  const float halfWidth = halfHeight * 1080.0f / 1920.0f;
  for (int f = 0; f < 60 * 12; ++f) {
    rt.RunFrames(1);
    const std::vector<GameObject*> now = Bugs(false);
    for (GameObject* bug : now) {
      const Vector3 at = bug->transform()->position();
      if (!born.count(bug)) {
        born[bug] = at;
        // Apart from the other live bugs (one shrinking away may be overlapped).
        for (GameObject* other : Bugs(true)) {
          if (other == bug || born.count(other) == 0) continue;
          const Vector3 d = other->transform()->position() - at;
          EXPECT_GT(std::hypot(d.x, d.y), 1.0f)
              << bug->name() << " starts on another bug at frame " << f;
        }
      }
      latest[bug] = at;
      seen[bug->name()].insert(bug);
      // The whole bug shows, where it starts and wherever it walks.
      const platform::Rect drawn = bug->GetComponent<platform::SkeletonAnimation>()->WorldBounds();
      ASSERT_GT(drawn.width, 0.1f);
      EXPECT_GE(drawn.xMin(), -halfWidth) << bug->name() << " at x " << at.x << ", frame " << f;
      EXPECT_LE(drawn.xMax(), halfWidth) << bug->name() << " at x " << at.x << ", frame " << f;
      EXPECT_GE(drawn.yMin(), -halfHeight) << bug->name();
      EXPECT_LE(drawn.yMax(), halfHeight) << bug->name();
    }
  }
  ASSERT_EQ(seen.size(), 3u);
  const Vector3 top = game->movingBug[0]->transform()->position();
  const Vector3 side = game->movingBug[1]->transform()->position();
  const Vector3 bottom = game->movingBug[2]->transform()->position();
  for (const GameObject* bug : seen["BugYellow(Clone)"]) {
    EXPECT_NEAR(born[bug].y, top.y, 1e-4f);
    EXPECT_LE(std::abs(born[bug].x), game->movingBug[0]->maxX + 1e-4f);
  }
  for (const GameObject* bug : seen["BugGreen(Clone)"]) {
    EXPECT_NEAR(born[bug].y, bottom.y, 1e-4f);
    EXPECT_GE(std::abs(born[bug].x), SpawnBug::kBandInner - 1e-4f) << "beside the bin";
    EXPECT_LE(std::abs(born[bug].x), SpawnBug::kBandOuter + 1e-4f);
  }
  for (const GameObject* bug : seen["BugRed(Clone)"]) {
    EXPECT_NEAR(born[bug].x, side.x, 0.1f);
    EXPECT_LT(side.x, halfWidth - 0.5f) << "they start on the screen";
    EXPECT_LE(std::abs(born[bug].y), game->movingBug[1]->maxX + 1e-4f);
    EXPECT_LT(latest[bug].x, born[bug].x - 1.0f) << "pushed to the left";
    EXPECT_NEAR(latest[bug].y, born[bug].y, 1e-3f);
  }
  // Groups of three, one and two, every 5.5, 3.2 and 5 seconds from 0.5 s on (the third
  // yellow group has dropped one bug by 12 s).
  EXPECT_EQ(seen["BugYellow(Clone)"].size(), 7u);
  EXPECT_EQ(seen["BugRed(Clone)"].size(), 4u);
  EXPECT_EQ(seen["BugGreen(Clone)"].size(), 6u);
}

// However long bugs stay, one pushed from the side stops at the edge, all of it still showing.
TEST_F(CatchingFixture, ASideBugStopsAtTheEdgeOfTheGarden) {
  CatchingController* game =
      Enter(true, [](CatchingController& g) { g.config.BugAppearTime = 30; });
  ASSERT_NE(game, nullptr);
  const float halfWidth = Camera()->orthographicSize * 1080.0f / 1920.0f;
  rt.RunSeconds(12);
  int stopped = 0;
  for (GameObject* bug : Bugs(false)) {
    if (bug->name() != "BugRed(Clone)") continue;
    const platform::Rect drawn = bug->GetComponent<platform::SkeletonAnimation>()->WorldBounds();
    EXPECT_GE(drawn.xMin(), -halfWidth);
    if (bug->GetComponent<platform::Rigidbody2D>()->velocity().x == 0) ++stopped;
  }
  EXPECT_GE(stopped, 1) << "the first ones walked to the edge and stay there";
}

// A child puts the finger on the bug: under the finger, a little beside it, or at the tips.
TEST_F(CatchingFixture, ABugUnderTheFingerOrAtTheTipsIsCaught) {
  struct Case {
    const char* where;
    Vector3 fingerFromBug;
  };
  ASSERT_NE(Enter(true), nullptr);
  for (const Case c :
       {Case{"under the finger", {0, 0, 0}}, Case{"beside it", {0.7f, -0.3f, 0}},
        Case{"halfway down", {0, 0.7f, 0}}, Case{"at the tips", {0, kTipsBelowFinger, 0}}}) {
    SCOPED_TRACE(c.where);
    GameObject* bug = WaitForBug();
    ASSERT_NE(bug, nullptr);
    const platform::Ref<GameObject> target(bug);
    Vector3 last = bug->transform()->position();
    Press();
    SteerFingerTo([&] {
      return (target ? (last = target->transform()->position()) : last) + c.fingerFromBug;
    });
    EXPECT_TRUE(Point()->loaded());
    EXPECT_FALSE(target) << "that bug went into the tweezers";
    // Let go away from the bin: the bug is lost and the tips are free for the next case.
    ReleaseAt({-3, 1.5f, 0});
  }
}

TEST_F(CatchingFixture, AFingerGoneWithoutAReleaseLetsGo) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  Press();
  SteerTipsTo([] { return Vector3{1, 1, 0}; });
  ASSERT_TRUE(Follow()->held());
  // The tweezers are away while the finger lifts: they never hear of the release.
  Tweezers()->SetActive(false);
  ReleaseAt(FingerFor({1, 1, 0}));
  Tweezers()->SetActive(true);
  rt.RunFrames(1);
  EXPECT_FALSE(Follow()->held());
  EXPECT_EQ(Tweezers()->transform()->position(), Follow()->curPos->transform()->position());
  EXPECT_FALSE(Follow()->CacthPoint->GetComponent<platform::CircleCollider2D>()->enabled());
  EXPECT_FALSE(Bin()->GetComponent<platform::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

TEST(CatchingContent, EveryPictureSoundAndTheBugSkeletonAreThere) {
  testing_support::TestRuntime rt;
  for (const std::string& path : salon::content::CatchingPictures())
    EXPECT_TRUE(platform::Sprite::Load(path)) << path;
  for (const char* sound : {salon::content::kCatchSound, salon::content::kBinSound})
    EXPECT_TRUE(platform::AudioClip::Load(sound)) << sound;
  const platform::SkeletonDataRef bug = platform::SkeletonData::Load(salon::content::kCatchingBug);
  ASSERT_TRUE(bug);
  for (const char* skin : salon::content::kCatchingSkins) {
    SCOPED_TRACE(skin);
    ASSERT_NE(bug->FindSkin(skin), nullptr);
    // Each skin has a shell of its own colour.
    const platform::RegionAttachment* shell =
        bug->FindSkin(skin)->Find(bug->FindSlot("Shell"), "Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->path, salon::content::CatchingBugShell(skin));
  }
  for (const char* animation : {"Walk", "Idle"})
    EXPECT_NE(bug->FindAnimation(animation), nullptr) << animation;
  EXPECT_EQ(bug->slots.size(), 12u) << "six legs, two antennae, head, eyes, shell and dots";
  EXPECT_FALSE(rt.Logged("missing"));
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

TEST_F(CatchingFixture, StoppingASpawnerEndsItsGroupAndInvokeHairStartsItASecondLater) {
  CatchingController* game = Enter(true, [](CatchingController& g) { g.config.BugAppearTime = 3; });
  ASSERT_NE(game, nullptr);
  SpawnBug* top = game->movingBug[0].get();  // three bugs 0.7 s apart
  auto yellowBugs = [this] {
    int n = 0;
    for (GameObject* bug : Bugs(false)) n += bug->name() == "BugYellow(Clone)";
    return n;
  };
  // The first group starts 0.5 s in; stopped after its first bug, no second one comes.
  rt.RunSeconds(0.6f);
  ASSERT_EQ(yellowBugs(), 1);
  top->StopSpawning();
  EXPECT_FALSE(top->spawning());
  rt.RunSeconds(2.0f);
  EXPECT_EQ(yellowBugs(), 1) << "the half-dropped group ended with the spawner";
  // InvokeHair: the rhythm starts a second later, its first group half a second after that.
  top->InvokeHair();
  rt.RunSeconds(0.9f);
  EXPECT_FALSE(top->spawning());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(top->spawning());
  rt.RunSeconds(1.3f);  // the first bug died with its life (3 s) of which 2.6 s passed
  EXPECT_EQ(yellowBugs(), 2);
}

TEST_F(CatchingFixture, AStoppedBugStaysAndShrinksALittle) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  GameObject* bug = WaitForBug();
  ASSERT_NE(bug, nullptr);
  const platform::Ref<GameObject> kept(bug);
  bug->GetComponent<DestroyBug>()->Stop();
  rt.RunSeconds(0.2f);
  EXPECT_NEAR(bug->transform()->localScale().x, 0.7f, 1e-3f);
  rt.RunSeconds(game->config.BugAppearTime + 2.0f);
  ASSERT_TRUE(kept) << "it no longer vanishes";
  EXPECT_TRUE(Catch::CanBePickedUp(*bug));
}

TEST_F(CatchingFixture, ATryAgainStartsAFreshGameAndLeavesNothingOfTheOldOne) {
  GameObject* character = nullptr;
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  character = Character();
  const float awayX = character->transform()->position().x;
  EXPECT_FLOAT_EQ(awayX, kCharacterAt.x + MiniGameController::kCharacterShift);
  CatchAndBin(WaitForBug());
  ASSERT_EQ(Score()->score, 1);
  game->GameOver("LOSE");
  rt.RunSeconds(0.5f);
  Tap(game->playAgainButton.get());
  platform::AdNetwork::Flush();
  ASSERT_TRUE(rt.RunUntil([&] { return Game() && Game() != game; }, 120));
  CatchingController* fresh = Game();
  rt.RunFrames(2);
  EXPECT_EQ(platform::FindObjectsOfType<CatchingController>(true).size(), 1u);
  EXPECT_EQ(platform::FindObjectsOfType<SpawnBug>(true).size(), 3u) << "the new copy's three";
  for (DestroyBug* bug : platform::FindObjectsOfType<DestroyBug>(true))
    EXPECT_EQ(bug->gameObject()->scene(), fresh->gameObject()->scene());
  EXPECT_EQ(Score()->score, 0);
  EXPECT_EQ(Score()->scoreText->text, "0  10");
  EXPECT_EQ(IconCount(), 0);
  EXPECT_TRUE(Clock()->counting());
  EXPECT_TRUE(Tweezers()->activeSelf());
  EXPECT_FALSE(fresh->lose->activeSelf());
  EXPECT_FLOAT_EQ(character->transform()->position().x, awayX) << "moved aside once";
  CatchAndBin(WaitForBug());
  EXPECT_EQ(Score()->score, 1);
  Tap(fresh->Back.get());
  rt.RunFrames(2);
  EXPECT_EQ(Game(), nullptr);
  EXPECT_FLOAT_EQ(character->transform()->position().x, kCharacterAt.x);
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

TEST_F(CatchingFixture, TheHintHandShrinksAwayAtTheFirstDrag) {
  CatchingController* game = Enter(true);
  ASSERT_NE(game, nullptr);
  const platform::Ref<GameObject> hand(Follow()->hand);
  ASSERT_TRUE(hand);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 1);
  // Held (every held frame is a drag), the tweezers send the hint away.
  Press();
  rt.PointerMove(Screen(FingerFor({0, -1, 0})));
  rt.RunSeconds(0.5f);
  // Seen shrinking, not gone a tenth of the way in.
  ASSERT_TRUE(hand);
  EXPECT_GT(hand->transform()->localScale().x, 0.05f);
  EXPECT_LT(hand->transform()->localScale().x, 0.95f);
  rt.RunSeconds(0.7f);
  EXPECT_FALSE(hand);
  ReleaseAt(FingerFor({0, -1, 0}));
}

}  // namespace
}  // namespace minigame_test
