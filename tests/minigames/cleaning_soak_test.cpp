// Long random play of the room-cleaning game under the sanitizers: a seeded finger presses tools
// and anywhere else, drags about and lets go, opens and dismisses the help, and tries again
// whenever a game is decided. Then it leaves: nothing may crash or leak, and nothing of the game
// may be left behind.
#include <gtest/gtest.h>

#include "app/sound_controller.h"
#include "cleaning_player.h"
#include "mini_game_fixture.h"
#include "minigames/cleaning/cleaning_init_tool_pos.h"
#include "minigames/cleaning/cleanning_count_down.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "minigames/cleaning/init_room.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace minigame_test {
namespace {

using cleaning_test::CleaningPlayer;

template <class T>
size_t Alive() {
  return platform::FindObjectsOfType<T>(true).size();
}

TEST_F(MiniGameFixture, CleaningTwoThousandFramesOfRandomTouchesThenLeaving) {
  RegisterCleanningScene(rt.scenes());
  platform::Settings::SetInt("Cleaning", 1);
  OpenSalon(true);
  GameObject* character = Character();
  const float standingX = character->transform()->position().x;
  rt.RunFrames(5);
  const int componentsBefore = rt.runtime().componentCount();
  const int routinesBefore = rt.runtime().runningRoutineCount();
  rt.ClearLogs();

  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CLEANING);
  ASSERT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
  platform::RandomSource random(20270104);
  const Vector2 screen{1080, 1920};
  int frames = 0, presses = 0, replays = 0, helps = 0, reentries = 0, wins = 0;
  CleanRoomController* lastGame = nullptr;
  const std::vector<std::string> tools = {"Cloth", ToolMouseDrag::kSprayer, ToolMouseDrag::kVacuum};
  while (frames < 2000) {
    CleanRoomController* game = CleaningPlayer::Game();
    if (!game) {
      // Between the copies of a replay, or a press on the back button left: come back in.
      rt.RunFrames(1);
      ++frames;
      if (!rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CLEANING)) {
        UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CLEANING);
        ++reentries;
      }
      continue;
    }
    if (game->roomIndex() < 0) {  // not started yet
      rt.RunFrames(1);
      ++frames;
      continue;
    }
    if (game != lastGame) {
      // A shorter clock, and now and then a score near the goal, so that 2,000 frames see
      // losses, wins and replays.
      lastGame = game;
      game->Clock->Begin(random.Range(3, 12));
      if (random.Range(0, 3) > 0) CleaningPlayer::Score()->score = random.Range(32, 35);
    }
    if (SoakReplayIfDecided(*game, random, frames, replays, wins)) continue;
    const int action = random.Range(0, 20);
    if (action == 0) {
      SoakHelp(*game, random, frames, helps);
      continue;
    }
    // Press a tool (cleaning tools, the shelf tools) or anywhere on screen.
    Vector2 from{random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)};
    std::vector<ToolMouseDrag*> targets;
    for (const std::string& name : tools)
      if (ToolMouseDrag* t = CleaningPlayer::Tool(name)) targets.push_back(t);
    for (MoveTool* t : CleaningPlayer::FloorTools())
      targets.push_back(t->GetComponent<ToolMouseDrag>());
    if (action < 14 && !targets.empty()) {
      ToolMouseDrag* t =
          targets[static_cast<size_t>(random.Range(0, static_cast<int>(targets.size())))];
      const Vector3 p = platform::Camera::main()->WorldToScreenPoint(t->transform()->position());
      from = {p.x, p.y};
    }
    rt.PointerDown(from);
    rt.RunFrames(1);
    ++presses;
    // Towards something to clean half of the time, anywhere otherwise, wobbling on the way,
    // then resting there a while.
    Vector2 to{random.Range(0.0f, screen.x), random.Range(0.0f, screen.y)};
    std::vector<Vector3> things;
    for (Clean* c : CleaningPlayer::Spots(random.Range(0, 2) == 0))
      things.push_back(c->transform()->position());
    for (Del* d : CleaningPlayer::Clumps()) things.push_back(d->transform()->position());
    for (GameObject* o : GameObject::FindGameObjectsWithTag(MoveTool::kOutlineTag))
      things.push_back(o->transform()->position());
    if (random.Range(0, 2) == 0 && !things.empty()) {
      const Vector3 p = platform::Camera::main()->WorldToScreenPoint(
          things[static_cast<size_t>(random.Range(0, static_cast<int>(things.size())))]);
      to = {p.x, p.y};
    }
    const int steps = random.Range(1, 30), rest = random.Range(0, 50);
    Vector2 at = from;
    for (int i = 1; i <= steps + rest; ++i) {
      const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(steps));
      at = {std::clamp(from.x + (to.x - from.x) * t + random.Range(-25.0f, 25.0f), 0.0f, screen.x),
            std::clamp(from.y + (to.y - from.y) * t + random.Range(-25.0f, 25.0f), 0.0f, screen.y)};
      rt.PointerMove(at);
      rt.RunFrames(1);
    }
    rt.PointerUp(at);
    rt.RunFrames(1);
    frames += steps + rest + 2;
  }
  EXPECT_GT(presses, 30);
  EXPECT_GT(helps, 0);
  EXPECT_GT(replays, 2);
  EXPECT_GT(wins, 0);

  // Leave through the in-game back button, whatever state the game is in.
  ASSERT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
  CleanRoomController* game = CleaningPlayer::Game();
  if (platform::Time::timeScale() == 0) game->OffIntro();
  game->isBackHome();
  rt.RunFrames(5);
  EXPECT_EQ(rt.scenes().GetSceneByName(TavvoDataManager::MINIGAME_CLEANING), nullptr);
  EXPECT_EQ(Alive<CleanRoomController>(), 0u);
  EXPECT_EQ(Alive<CleaningScoreManager>(), 0u);
  EXPECT_EQ(Alive<CleanningCountDown>(), 0u);
  EXPECT_EQ(Alive<ToolMouseDrag>(), 0u);
  EXPECT_EQ(Alive<InitRoom>(), 0u);
  EXPECT_EQ(Alive<Cleaning_InitToolPos>(), 0u);
  EXPECT_EQ(Alive<Clean>(), 0u);
  EXPECT_EQ(Alive<Del>(), 0u);
  EXPECT_EQ(Alive<MoveTool>(), 0u);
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
}

}  // namespace
}  // namespace minigame_test
