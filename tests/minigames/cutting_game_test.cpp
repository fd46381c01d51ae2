// The hair-cutting game over the stand-in salon: when locks and tools fall, what a cut and a
// touch do, the hearts and the score, the scissors under the finger, the first play's hand, and
// what leaving, a replay and an unload at once leave behind.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "app/sound_controller.h"
#include "cutting_game_fixture.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "services/tavvo_firebase_remote_config.h"

namespace minigame_test {
namespace {

using CuttingGameTest = CuttingGameFixture;

// An angle in degrees as -180 to 180.
float Signed(float deg) {
  while (deg > 180) deg -= 360;
  while (deg <= -180) deg += 360;
  // The result lies above -180 and up to 180, so 330 comes back as -30 and -180 as 180. The lean
  // checks compare plain numbers, and 330 would not be near -30 even though both are the same
  // direction.
  return deg;
}

// Counts log lines whose whole text equals `text`; a longer line that merely contains it is not
// counted. The win and loss tests use it to prove that the end of a game is handled once, not once
// per collision.
int LinesExactly(const testing_support::TestRuntime& rt, const std::string& text) {
  int n = 0;
  for (const auto& line : rt.logs()) n += line.text == text ? 1 : 0;
  return n;
}

// Watches the game frame by frame and notes when each drop is first found, then compares those
// times with the expected rhythm. Nothing is placed by hand here, so the spawners' own timing is
// what is measured.
TEST_F(CuttingGameTest, DropsFallInGroupsFromTheFirstPressOn) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  rt.RunSeconds(2.0f);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("FrontHair").empty()) << "nothing before a press";
  // The flag is also set before play begins, not just after a loss or a win; the first press on
  // the scissors clears it.
  EXPECT_TRUE(game->gameManager->gameOver);
  TapScissors();
  EXPECT_FALSE(game->gameManager->gameOver);
  // Every new drop by the time since the press.
  std::map<std::string, std::vector<float>> dropped;
  // The tag search finds a falling item again in every frame, so its instance id is kept and only
  // the first sighting counts as a drop.
  std::set<int> seen;
  const float dt = rt.frameTime();
  // Seven seconds hold two whole groups, which begin at 1.5 s and 4.5 s. The last tool comes at
  // 6.1 s, and a third group would begin at 7.5 s, after the loop has ended.
  for (int frame = 1; static_cast<float>(frame) * dt < 7.0f; ++frame) {
    rt.RunFrames(1);
    for (const char* tag : {"FrontHair", "tool"})
      for (GameObject* item : GameObject::FindGameObjectsWithTag(tag)) {
        if (!seen.insert(item->GetInstanceID()).second) continue;
        // TapScissors has already run one frame after the press frame, the one for the lift, so
        // loop frame 1 is the second frame since the press.
        dropped[tag].push_back(static_cast<float>(frame + 1) * dt);
        const Vector3 p = item->transform()->position();
        EXPECT_LE(std::abs(p.x), Spawner(std::string(tag) == "tool")->maxX + 0.2f);
        // This is checked at the first sighting, before the item has had time to fall far.
        EXPECT_GT(p.y, 5.0f) << "starts above the screen";
        EXPECT_FLOAT_EQ(item->GetComponent<platform::Rigidbody2D>()->gravityScale(),
                        game->config.GravityScale);
      }
  }
  EXPECT_FLOAT_EQ(game->config.GravityScale, 0.35f) << "the shipped settings";
  // Groups every 3 s from 1.5 s after the press: two locks 0.6 s apart, three tools 0.8 s apart.
  struct Case {
    const char* tag;
    std::vector<float> at;
  };
  for (const Case& c : {Case{"FrontHair", {1.5f, 2.1f, 4.5f, 5.1f}},
                        Case{"tool", {1.5f, 2.3f, 3.1f, 4.5f, 5.3f, 6.1f}}}) {
    SCOPED_TRACE(c.tag);
    const std::vector<float>& got = dropped[c.tag];
    // The sizes must agree before the loop below, which uses an index of `got` on `c.at` as well.
    // An extra or a missing drop ends the test here.
    ASSERT_EQ(got.size(), c.at.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.at[i], 2.5f * dt) << i;
  }
}

// Drops one tool at a time on the scissors' body and follows lives, hearts and the end of the game
// together. The scissors are only tapped, so they are back at rest with the edge off when the
// tools arrive.
TEST_F(CuttingGameTest, EachToolOnTheScissorsBodyTurnsOneHeartOffAndTheLastLoses) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->config.Lives, 3);
  UnlockPopupManager::instance->EnablePopupCheck();
  EXPECT_EQ(HeartsFull(), (std::vector<bool>{true, true, true}));
  TapScissors();
  // One row for each hit: the hearts go off from the end of the list, so the first entry is the
  // last one to go.
  const std::vector<std::vector<bool>> after = {
      {true, true, false}, {true, false, false}, {false, false, false}};
  for (size_t hit = 0; hit < after.size(); ++hit) {
    SCOPED_TRACE(hit);
    // Asked before each hit, so a game that ended after the first or second tool would fail here
    // rather than pass with the final checks.
    EXPECT_FALSE(game->isOver());
    DropOnto(true, Body());
    rt.RunFrames(2);
    // With three lives, hit 0 leaves 2, hit 1 leaves 1 and hit 2 leaves 0.
    EXPECT_EQ(Lives()->curhealth, 2 - static_cast<int>(hit));
    EXPECT_EQ(HeartsFull(), after[hit]);
    EXPECT_EQ(Score(), 0);
  }
  EXPECT_TRUE(game->isOver());
  EXPECT_TRUE(game->lose->activeSelf());
  EXPECT_FALSE(game->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Cutting(), false);
  // Scissors() searches with rt.FindAny and so still returns the object although it is switched
  // off.
  EXPECT_FALSE(Scissors()->gameObject()->activeSelf()) << "the scissors are gone";
  EXPECT_TRUE(game->gameManager->gameOver);
  EXPECT_FALSE(Spawner(false)->isSpawning());
  EXPECT_FALSE(Spawner(true)->isSpawning());
  EXPECT_FALSE(game->Back->interactable);
  EXPECT_EQ(LinesExactly(rt, "Lose"), 1);
  // A tool still falling after the end takes nothing more.
  Lives()->OnTriggerEnter2D(DropOnto(true, Body())->GetComponent<platform::Collider2D>());
  // The trigger is called directly because the scissors are inactive by now. A hit that still
  // counted would take the lives from 0 to -1.
  EXPECT_EQ(Lives()->curhealth, 0);
}

// Holds the scissors instead of tapping them, because the edge is enabled only while they are
// dragged.
TEST_F(CuttingGameTest, ACutLockSplitsInTwoWhereItWasAndScores) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->scoreManager->scoreText->text, "Score: 0/15");
  Grab();
  MoveTo({0.5f, 0.5f}, 6);
  GameObject* lock = DropOnto(false, Edge());
  // Copied before any frame runs: the cut destroys the lock, and `lock` must not be used after
  // that.
  const Vector3 at = lock->transform()->position();
  rt.RunFrames(1);
  rt.RunFrames(1);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(game->scoreManager->scoreText->text, "Score: 1/15");
  EXPECT_EQ(game->scoreManager->digitText(), "1/15");
  // The spawners' first group comes 1.5 s after the press, later than these few frames, so the
  // lock placed by the test is the only one that could be found.
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("FrontHair").empty()) << "the lock is gone";
  std::vector<GameObject*> halves;
  for (auto* body : platform::FindObjectsOfType<platform::Rigidbody2D>())
    if (body->gameObject()->name().find("haircut") != std::string::npos)
      halves.push_back(body->gameObject());
  // Must stop the test if it fails, since both halves are read by index below.
  ASSERT_EQ(halves.size(), 2u);
  for (GameObject* half : halves) {
    const Vector3 p = half->transform()->position();
    EXPECT_NEAR(p.x, at.x, 0.1f) << "a half starts where the lock was";
    EXPECT_NEAR(p.y, at.y, 0.2f);
  }
  const float vx0 = halves[0]->GetComponent<platform::Rigidbody2D>()->velocity().x;
  const float vx1 = halves[1]->GetComponent<platform::Rigidbody2D>()->velocity().x;
  // The product is negative only if one half moves left and the other right; a half without
  // sideways speed would give 0 and fail.
  EXPECT_LT(vx0 * vx1, 0) << "the halves fly apart";
  // They fall into the zone below the screen and go.
  std::vector<platform::Ref<GameObject>> kept(halves.begin(), halves.end());
  Lift();
  rt.RunSeconds(4.0f);
  // A Ref turns false once its object is destroyed, which the raw pointers in `halves` could not
  // show.
  for (auto& half : kept) EXPECT_FALSE(half) << "gone";
}

// Puts a tool and then a lock on the edge of the held scissors. The clip left on the effect source
// tells which of the two sounds was started last.
TEST_F(CuttingGameTest, ACutToolScoresNothingAndStillCostsAHeartWhileACutLockSnips) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  Grab();
  MoveTo({-0.8f, 0.0f}, 5);
  GameObject* tool = DropOnto(true, Edge());
  // Taken while the tool is still alive, because the raw pointer cannot tell whether the object is
  // gone.
  const platform::Ref<GameObject> cut(tool);
  rt.RunFrames(2);
  EXPECT_FALSE(cut) << "the edge cuts a tool away";
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(Lives()->curhealth, 2);
  EXPECT_EQ(SoundController::instance->effectAudioSource->clip, Lives()->bumpClip);
  rt.RunSeconds(0.5f);  // the bump is over
  DropOnto(false, Edge());
  rt.RunFrames(2);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(SoundController::instance->effectAudioSource->clip, Lives()->clips) << "the snip";
  EXPECT_FALSE(game->isOver());
}

TEST_F(CuttingGameTest, DropsFallingPastTheRestingScissorsNeitherCutNorHurt) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  TapScissors();
  game->gameManager->GameOver();  // only the drops of this test fall
  // Gives the flag the value it has in a running game, the one the first press leaves, so the
  // drops below fall past scissors that are in play.
  game->gameManager->gameOver = false;
  const Vector3 rest = Scissors()->transform()->position();
  // Offsets to both sides of the scissors' pivot and straight onto it, each tried with a tool and
  // with a lock, which makes ten drops.
  for (float dx : {-0.6f, -0.2f, 0.0f, 0.25f, 0.5f}) {
    SCOPED_TRACE(dx);
    for (bool tool : {true, false}) {
      GameObject* item = Spawner(tool)->Drop(rest.x + dx);
      const platform::Ref<GameObject> falling(item);
      // Waits until the item is gone before the next one is dropped, so each falls alone. An item
      // that stayed for 600 frames would fail the test.
      ASSERT_TRUE(rt.RunUntil([&] { return !falling; }, 600)) << "taken below the counter";
    }
  }
  EXPECT_EQ(Lives()->curhealth, 3);
  EXPECT_EQ(Score(), 0);
}

// Brings the score close to the goal one lock at a time, then lets two locks touch the edge at
// once, to check that the score stops at the goal and the win is announced once.
TEST_F(CuttingGameTest, TheLastCutWinsOnceEvenWhenTwoLocksMeetTheEdgeTogether) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  UnlockPopupManager::instance->EnablePopupCheck();
  const int goal = game->scoreManager->winScore;
  ASSERT_EQ(goal, 15);
  Grab();
  MoveTo({0.3f, 1.0f}, 6);
  // With a goal of 15 this makes 13 cuts, so two are still to go and the pair dropped afterwards
  // takes the score from 13 to 15.
  for (int i = 1; i < goal - 1; ++i) {
    DropOnto(false, Edge());
    rt.RunFrames(2);
    ASSERT_EQ(Score(), i);
    EXPECT_FALSE(game->isOver());
  }
  // The last two locks in one step: one counts and wins, the other splits without counting.
  DropOnto(false, Edge());
  // No frame runs between the two drops, so both locks lie at the same spot when the next physics
  // step looks for contacts.
  DropOnto(false, Edge());
  rt.RunFrames(2);
  EXPECT_EQ(Score(), goal);
  EXPECT_EQ(game->scoreManager->scoreText->text, "Score: 15/15");
  EXPECT_EQ(game->scoreManager->digitText(), "15/15");
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_FALSE(game->lose->activeSelf());
  EXPECT_EQ(LinesExactly(rt, "Win"), 1);
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_FALSE(Scissors()->gameObject()->activeSelf());
  EXPECT_FALSE(Spawner(false)->isSpawning());
  EXPECT_FALSE(Spawner(true)->isSpawning());
  // After the win a tool takes no life.
  Lives()->OnTriggerEnter2D(DropOnto(true, Body())->GetComponent<platform::Collider2D>());
  EXPECT_EQ(Lives()->curhealth, 3);
}

// Moves the held scissors to both sides of the middle and onto it, then releases them. Position,
// lean, edge and blade animation are followed through the whole drag.
TEST_F(CuttingGameTest, TheScissorsFollowTheFingerLeanToTheMiddleAndComeBackOnRelease) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  Mini1MouseFollow* scissors = Scissors();
  const Vector3 rest = scissors->transform()->position();
  EXPECT_NEAR(Signed(scissors->transform()->WorldZAngle()), Mini1MouseFollow::kRestAngle, 0.01f);
  // The edge is off while the scissors rest, so a lock falling past them is not cut.
  EXPECT_FALSE(scissors->edge()->enabled());
  ASSERT_TRUE(scissors->hand);
  Grab();
  EXPECT_TRUE(scissors->isDragged());
  struct Case {
    float x;
    float angle;
  };
  // Right of the middle, left of it, and on it (the lean stays as it was).
  for (const Case& c : {Case{1.2f, -30}, Case{-1.1f, -120}, Case{0.0f, -120}, Case{0.4f, -30}}) {
    SCOPED_TRACE(c.x);
    // The order of the cases matters. Going from -1.1 to 0 in four steps passes -0.825, -0.55 and
    // -0.275, all left of the middle, so the lean is still -120 on arrival; 0.4 then turns it back
    // to -30.
    MoveTo({c.x, 0.5f}, 4);
    EXPECT_NEAR(scissors->transform()->position().x, c.x, 1e-3f);
    EXPECT_NEAR(scissors->transform()->position().y, 0.5f, 1e-3f);
    EXPECT_NEAR(Signed(scissors->transform()->WorldZAngle()), c.angle, 0.01f);
    EXPECT_TRUE(scissors->edge()->enabled());
  }
  // The hint hand goes a moment after the first drag.
  rt.RunSeconds(0.15f);
  EXPECT_FALSE(scissors->hand);
  // The blades snip while held: one looping "Idle", not started again by every drag event.
  ASSERT_TRUE(scissors->skeletonAnimation) << "the scissors' skeleton loaded";
  platform::AnimationState* state = scissors->skeletonAnimation->state();
  const platform::TrackEntryRef snip = state->GetCurrent(0);
  ASSERT_TRUE(snip);
  EXPECT_EQ(snip->animationName(), "Idle");
  MoveTo({0.6f, 0.2f}, 10);
  // Compares the track entries themselves and not their names: an animation started again would
  // also be called "Idle" but would be a new entry.
  EXPECT_EQ(state->GetCurrent(0), snip);
  Lift();
  EXPECT_FALSE(state->GetCurrent(0)) << "released, the blades shut";
  EXPECT_FALSE(scissors->isDragged());
  EXPECT_NEAR(scissors->transform()->position().x, rest.x, 1e-4f);
  EXPECT_NEAR(scissors->transform()->position().y, rest.y, 1e-4f);
  EXPECT_NEAR(Signed(scissors->transform()->WorldZAngle()), Mini1MouseFollow::kRestAngle, 0.01f);
  EXPECT_FALSE(scissors->edge()->enabled());
  EXPECT_FALSE(game->isOver());
}

// Switches the scissors off under a held finger, so that the release event misses them. They have
// to find out for themselves that the finger is up, or they would stay dragged with the edge on.
TEST_F(CuttingGameTest, AFingerLiftedWhileTheReleaseCouldNotReachTheScissorsLetsGo) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  Mini1MouseFollow* scissors = Scissors();
  const Vector3 rest = scissors->transform()->position();
  Grab();
  MoveTo({1.0f, 1.0f}, 4);
  scissors->gameObject()->SetActive(false);
  rt.PointerUpWorld({1.0f, 1.0f});
  rt.RunFrames(1);
  scissors->gameObject()->SetActive(true);
  EXPECT_TRUE(scissors->isDragged()) << "the release went nowhere";
  // One active frame is enough for them to notice, with no further pointer event.
  rt.RunFrames(1);
  EXPECT_FALSE(scissors->isDragged());
  EXPECT_NEAR(scissors->transform()->position().y, rest.y, 1e-4f);
  EXPECT_FALSE(scissors->edge()->enabled());
}

// Enters without the stored mark of an earlier play, so the help hand is shown and blocks the
// scissors, first until it is dismissed and later again through the help button.
TEST_F(CuttingGameTest, OnTheFirstPlayTheScissorsWaitForTheHandToBeDismissed) {
  CuttingGameController* game = EnterCutting(false);
  ASSERT_NE(game, nullptr);
  // The mark is set on entering, not on finishing, so a first game left halfway counts as played
  // too.
  EXPECT_EQ(platform::Settings::GetInt("Cutting", 0), 1) << "stored at once";
  EXPECT_FALSE(game->col->enabled());
  EXPECT_FALSE(game->Back->interactable);
  EXPECT_FALSE(game->Help->interactable);
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(game->hand->transform()->localPosition().x, MiniGameController::kHandShownX, 0.5f);
  // The scissors cannot be taken: nothing starts.
  TapScissors();
  // Longer than the 1.5 s before a first group, so a press that had got through would have started
  // the drops by now.
  rt.RunSeconds(3.0f);
  EXPECT_TRUE(game->gameManager->gameOver);
  EXPECT_FALSE(Spawner(false)->isSpawning());
  Tap(rt.FindAny("HelpOk"));
  EXPECT_TRUE(game->col->enabled());
  EXPECT_TRUE(game->Back->interactable);
  TapScissors();
  EXPECT_FALSE(game->gameManager->gameOver);
  EXPECT_TRUE(Spawner(false)->isSpawning());
  // The help button pauses everything and takes the scissors away until dismissed again.
  Tap(game->Help.get());
  EXPECT_FALSE(game->col->enabled());
  EXPECT_EQ(platform::Time::timeScale(), 0);
  Tap(rt.FindAny("HelpOk"));
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(game->col->enabled());
}

// What is left once the game is gone: no drop, no spawner at work, the character back.
void ExpectNothingLeft(CuttingGameFixture& f, testing_support::TestRuntime& rt) {
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CUTTING), nullptr);
  EXPECT_TRUE(platform::FindObjectsOfType<HairSpawner>(true).empty());
  EXPECT_TRUE(platform::FindObjectsOfType<HairScript>(true).empty());
  EXPECT_TRUE(platform::FindObjectsOfType<Mini1MouseFollow>(true).empty());
  // The help button sets the time scale to 0, and the salon would stand still if a game left it
  // so. Where the character stands is not checked here; the calling tests compare its position
  // themselves.
  EXPECT_EQ(platform::Time::timeScale(), 1);
  (void)f;
}

TEST_F(CuttingGameTest, LeavingMidGameStopsTheDropsAndTakesEveryFallingThing) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  TapScissors();
  rt.RunSeconds(3.0f);
  // Makes sure something is really falling, since the empty searches after leaving would otherwise
  // prove nothing.
  ASSERT_FALSE(GameObject::FindGameObjectsWithTag("tool").empty());
  platform::Ref<HairSpawner> hair = Spawner(false), tools = Spawner(true);
  game->isBackHome();
  // Checked before any frame runs: the spawners have to be stopped when the call returns, not
  // merely when the scene goes. After the frames below these refs point to nothing.
  EXPECT_FALSE(hair->isSpawning());
  EXPECT_FALSE(tools->isSpawning());
  rt.RunFrames(3);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("tool").empty());
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("FrontHair").empty());
  ExpectNothingLeft(*this, rt);
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
}

// Loses with three tools, taps try again, and checks that the second copy starts from full values
// with nothing of the first at work. It then leaves the new game as well, to see that its own
// objects go with it.
TEST_F(CuttingGameTest, AReplayAfterALossStartsAFreshGameAndTheOldDropsStop) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  TapScissors();
  for (int i = 0; i < 3; ++i) {
    DropOnto(true, Body());
    rt.RunFrames(2);
  }
  ASSERT_TRUE(game->lose->activeSelf());
  // Gives the lose popup time to slide in, so that the tap meets the button where it comes to
  // rest.
  rt.RunSeconds(0.5f);
  Tap(game->playAgainButton.get());
  platform::AdNetwork::Flush();
  // Waits for a controller other than the old one. From here on `game` may be destroyed, so it is
  // only compared and never followed.
  ASSERT_TRUE(rt.RunUntil([&] { return Cutting() && Cutting() != game; }, 120));
  rt.RunFrames(2);
  CuttingGameController* fresh = Cutting();
  EXPECT_FALSE(fresh->isOver());
  EXPECT_EQ(Lives()->curhealth, 3);
  EXPECT_EQ(HeartsFull(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(fresh->scoreManager->scoreText->text, "Score: 0/15");
  EXPECT_TRUE(Scissors()->gameObject()->activeSelf());
  // One spawner for locks and one for tools; four would mean that the old copy is still there.
  EXPECT_EQ(platform::FindObjectsOfType<HairSpawner>(true).size(), 2u) << "one copy of the game";
  // The character is shifted once from its salon place, not a second time by the replay.
  EXPECT_FLOAT_EQ(Character()->transform()->position().x,
                  kCharacterAt.x + MiniGameController::kCharacterShift);
  // A spawner left running from the old game would have dropped a group within this time.
  rt.RunSeconds(3.0f);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("tool").empty()) << "nothing falls before a press";
  // What the new copy makes is its own and goes with it: the halves of a cut lock, say.
  Grab();
  MoveTo({0.5f, 0.5f}, 4);
  DropOnto(false, Edge());
  rt.RunFrames(2);
  std::vector<platform::Ref<GameObject>> halves;
  for (auto* d : platform::FindObjectsOfType<DEl>()) halves.emplace_back(d->gameObject());
  ASSERT_EQ(halves.size(), 2u);
  // Objects made during play must belong to the game's scene, because unloading that scene is what
  // removes them.
  for (auto& h : halves) EXPECT_EQ(h->scene()->name(), TavvoDataManager::MINIGAME_CUTTING);
  Lift();
  fresh->isBackHome();
  rt.RunFrames(3);
  for (auto& h : halves) EXPECT_FALSE(h);
  ExpectNothingLeft(*this, rt);
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
}

// Unloads without going through the way back home. The character is hidden and the effect source
// set to loop beforehand, so the checks show that the unload itself puts both right.
TEST_F(CuttingGameTest, UnloadingAtOnceBringsTheCharacterBackAndLeavesNothingRunning) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  TapScissors();
  rt.RunSeconds(2.0f);
  GameObject* character = Character();
  character->SetActive(false);
  auto& effects = SoundController::instance->effectAudioSource;
  ASSERT_TRUE(effects);
  effects->loop = true;
  game->UnLoadAdditiveScenePuzzle();
  rt.RunFrames(2);
  ExpectNothingLeft(*this, rt);
  EXPECT_FALSE(effects->loop);
  EXPECT_TRUE(character->activeSelf());
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

// Sets score and goal directly and redraws, then reads the row of pictures back into text by
// comparing each sprite with the slash and the ten digits.
TEST_F(CuttingGameTest, TheScoreIsDrawnWithDigitPicturesThatFitTheBoard) {
  CuttingGameController* game = EnterCutting(true);
  ASSERT_NE(game, nullptr);
  CuttingGame_ScoreManager* sm = game->scoreManager.get();
  struct Case {
    int score, goal;
    const char* digits;
  };
  for (const Case& c : {Case{0, 15, "0/15"}, Case{3, 15, "3/15"}, Case{9, 10, "9/10"},
                        Case{120, 150, "120/150"}, Case{499, 500, "499/500"}}) {
    SCOPED_TRACE(c.digits);
    sm->winScore = c.goal;
    sm->score = c.score;
    sm->UpdateScore();
    EXPECT_EQ(sm->scoreText->text, "Score: " + std::string(c.digits));
    // The text is still kept up to date, but its object is switched off.
    EXPECT_FALSE(sm->scoreText->gameObject()->activeSelf()) << "pictures instead of words";
    std::string shown;
    float width = 0;
    platform::Transform* row = sm->digitRow->transform();
    for (int i = 0; i < row->childCount(); ++i) {
      GameObject* go = row->GetChild(i)->gameObject();
      // The number of pictures varies, four for "0/15" and seven for "120/150", so those switched
      // off are neither read nor counted in the width.
      if (!go->activeSelf()) continue;
      auto* image = go->GetComponent<platform::UIImage>();
      if (image->sprite == sm->slash) shown += '/';
      for (int d = 0; d < 10; ++d)
        if (image->sprite == sm->numbs[static_cast<size_t>(d)]) shown += static_cast<char>('0' + d);
      width += image->rectTransform()->sizeDelta().x;
    }
    EXPECT_EQ(shown, c.digits);
    // The widths of the visible pictures together must fit the row, with half a unit allowed for
    // rounding. The seven-character scores are the hardest cases.
    EXPECT_LE(width, sm->digitRow->sizeDelta().x + 0.5f);
  }
  EXPECT_FALSE(game->isOver());
}

}  // namespace
}  // namespace minigame_test

namespace minigame_test {
namespace {

// Settings from remote configuration, as a fetch earlier left them activated.
TEST_F(CuttingGameTest, WithTenLocksToCutTheTenthCutReadsTenOfTenAndWins) {
  platform::Settings::SetString(Tavvo_FirebaseRemoteConfig::kUrlSetting,
                                "http://127.0.0.1:9/remote_config");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the configuration is initialised below. The game's settings are a JSON text inside a
  // JSON string, hence the escaped quotes.
  std::ofstream(rt.dataDir() / Tavvo_FirebaseRemoteConfig::kStoreFile)
      << R"({"activated": {"MiniGame_CuttingConfig":)"
      << R"( "{\"HairNumber\": 10, \"Lives\": 2, \"GravityScale\": 0.5}"}, "fetchTime": 1})";
  // These are the steps of EnterCutting written out, because the configuration has to be
  // initialised before the game is loaded and reads its settings.
  platform::Settings::SetInt("Cutting", 1);
  OpenSalon(true);
  Tavvo_FirebaseRemoteConfig::RemoteConfigFirebaseInit();
  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CUTTING);
  ASSERT_TRUE(rt.RunUntil([this] { return Cutting() != nullptr; }, 300));
  rt.RunFrames(2);
  CuttingGameController* game = Cutting();
  EXPECT_EQ(game->config.HairNumber, 10);
  EXPECT_EQ(HeartsFull(), (std::vector<bool>{true, true}));
  EXPECT_EQ(Lives()->curhealth, 2);
  Grab();
  MoveTo({0.4f, 0.8f}, 5);
  // This lock is the first of the ten cuts as well as the check of the gravity, so the loop below
  // starts at 2.
  EXPECT_FLOAT_EQ(DropOnto(false, Edge())->GetComponent<platform::Rigidbody2D>()->gravityScale(),
                  0.5f);
  rt.RunFrames(2);
  for (int cut = 2; cut <= 10; ++cut) {
    // Asked before each further cut, so a win that came before the tenth lock would be caught.
    EXPECT_FALSE(game->isOver()) << cut;
    DropOnto(false, Edge());
    rt.RunFrames(2);
  }
  EXPECT_EQ(game->scoreManager->scoreText->text, "Score: 10/10");
  EXPECT_TRUE(game->win->activeSelf());
  EXPECT_TRUE(GlobalValue::itemUnlocked);
}

}  // namespace
}  // namespace minigame_test
