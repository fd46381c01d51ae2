// Long random play of the bug-catching game under the sanitizers: a seeded finger presses the
// tweezers (or anywhere), drags them about, towards bugs and the bin, and lets go; it opens and
// dismisses the help, and tries again whenever a game is decided. Then it leaves: nothing may
// crash or leak, and nothing of the game may be left behind, in the scenes or in the physics.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/sound_controller.h"
#include "catching_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d_system.h"

namespace minigame_test {
namespace {

template <class T>
size_t Alive() {
  return platform::FindObjectsOfType<T>(true).size();
}

TEST_F(CatchingFixture, TwoThousandFramesOfRandomTouchesThenLeaving) {
  platform::Settings::SetInt("Catching", 1);
  platform::Settings::SetInt("playSpawn", 1);
  OpenSalon(true);
  GameObject* character = Character();
  const float standingX = character->transform()->position().x;
  rt.RunFrames(5);
  const int componentsBefore = rt.runtime().componentCount();
  const int routinesBefore = rt.runtime().runningRoutineCount();
  platform::Physics2DSystem* physics = platform::Physics2DSystem::Get();
  const int bodiesBefore = physics->bodyCount();
  const int pairsBefore = physics->triggerPairCount();
  rt.ClearLogs();

  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CATCHING);
  ASSERT_TRUE(rt.RunUntil([] { return Game() != nullptr; }, 300));
  platform::RandomSource random(20270105);
  const Vector2 screen{1080, 1920};
  int frames = 0, presses = 0, replays = 0, helps = 0, reentries = 0, wins = 0, binned = 0;
  CatchingController* lastGame = nullptr;
  while (frames < 2000) {
    CatchingController* game = Game();
    if (!game || !game->playStarted()) {
      // Between the copies of a replay, or the back button was pressed: come back in.
      rt.RunFrames(1);
      ++frames;
      if (!rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CATCHING)) {
        UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CATCHING);
        ++reentries;
      }
      continue;
    }
    if (game != lastGame) {
      // A shorter clock, and now and then a score near the goal, so that 2,000 frames see
      // losses, wins and replays.
      lastGame = game;
      game->config.CatchingTime = random.Range(3, 12);
      Clock()->StartCount();
      if (random.Range(0, 3) > 0) Score()->score = game->config.BugNumber - random.Range(1, 3);
    }
    if (SoakReplayIfDecided(*game, random, frames, replays, wins)) continue;
    const int action = random.Range(0, 20);
    if (action == 0) {
      SoakHelp(*game, random, frames, helps);
      continue;
    }
    // Press the tweezers most of the time, anywhere otherwise.
    Vector2 from{random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)};
    if (action < 15) from = Screen(Follow()->curPos->transform()->position());
    const int scoreBefore = Score()->score;
    rt.PointerDown(from);
    rt.RunFrames(1);
    ++presses;
    // Towards a bug, then the bin, half of the time; anywhere otherwise; wobbling on the way.
    std::vector<Vector2> stops;
    const std::vector<GameObject*> bugs = Bugs();
    if (random.Range(0, 2) == 0 && !bugs.empty()) {
      GameObject* bug = bugs[static_cast<size_t>(random.Range(0, static_cast<int>(bugs.size())))];
      stops.push_back(Screen(FingerFor(bug->transform()->position())));
      stops.push_back(Screen(FingerFor(BinOpening())));
    } else {
      stops.push_back({random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)});
    }
    Vector2 at = from;
    for (const Vector2& to : stops) {
      const Vector2 start = at;
      const int steps = random.Range(1, 25), rest = random.Range(0, 20);
      for (int i = 1; i <= steps + rest; ++i) {
        const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
        at = {std::clamp(start.x + (to.x - start.x) * t + random.Range(-20.0f, 20.0f), 0.0f,
                         screen.x),
              std::clamp(start.y + (to.y - start.y) * t + random.Range(-20.0f, 20.0f), 0.0f,
                         screen.y)};
        rt.PointerMove(at);
        rt.RunFrames(1);
      }
      frames += steps + rest;
    }
    rt.PointerUp(at);
    rt.RunFrames(1);
    frames += 2;
    if (Game() == game && Score()->score > scoreBefore) ++binned;
  }
  EXPECT_GT(presses, 30);
  EXPECT_GT(helps, 0);
  EXPECT_GT(replays, 2);
  EXPECT_GT(wins, 0);
  EXPECT_GT(binned, 3);

  // Leave through the in-game back button, whatever state the game is in.
  ASSERT_TRUE(rt.RunUntil([] { return Game() != nullptr; }, 300));
  CatchingController* game = Game();
  if (platform::Time::timeScale() == 0) game->OffIntro();
  game->isBackHome();
  rt.RunFrames(5);
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CATCHING), nullptr);
  EXPECT_EQ(Alive<CatchingController>(), 0u);
  EXPECT_EQ(Alive<SpawnBug>(), 0u);
  EXPECT_EQ(Alive<DestroyBug>(), 0u);
  EXPECT_EQ(Alive<Mini2MouseFollow>(), 0u);
  EXPECT_EQ(Alive<Catch>(), 0u);
  EXPECT_EQ(Alive<Trash>(), 0u);
  EXPECT_EQ(Alive<CatchingScore>(), 0u);
  EXPECT_EQ(Alive<CountDown>(), 0u);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag(CatchingController::kCatchTag).empty());
  EXPECT_EQ(physics->bodyCount(), bodiesBefore) << "no bug's body left in the world";
  EXPECT_EQ(physics->triggerPairCount(), pairsBefore);
  EXPECT_EQ(rt.runtime().componentCount(), componentsBefore);
  EXPECT_EQ(rt.runtime().runningRoutineCount(), routinesBefore);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(SoundController::instance->effectAudioSource->loop) << "nothing left looping";
  EXPECT_FLOAT_EQ(character->transform()->position().x, standingX);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  RecordProperty("replays", replays);
  RecordProperty("presses", presses);
  RecordProperty("reentries", reentries);
  RecordProperty("wins", wins);
  RecordProperty("binned", binned);
}

}  // namespace
}  // namespace minigame_test
