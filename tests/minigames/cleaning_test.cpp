// The room-cleaning game over the stand-in salon: the rooms and their set-up, the cloth's
// hold-to-clean time, the sprayed stains, the tools that only their own outline takes, the score
// to 35 and no further, the clock, the first play's help, replays, and played through with the
// finger to a win and to a loss.
#include <gtest/gtest.h>

#include <set>

#include "app/sound_controller.h"
#include "cleaning_game_paths.h"
#include "cleaning_player.h"
#include "mini_game_fixture.h"
#include "minigames/cleaning/cleaning_init_tool_pos.h"
#include "minigames/cleaning/cleanning_count_down.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "minigames/cleaning/get_pos.h"
#include "minigames/cleaning/init_room.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace minigame_test {
namespace {

using cleaning_test::CleaningPlayer;

// Runs the room-cleaning game headless and checks its rules from set-up to win or loss. The
// fixture registers the game's scene, Enter loads it through the unlock popup's manager, the
// finger plays it with pointer events or a test calls the controller directly, and Leave goes back
// to the salon. Tests that need no salon build a bare runtime and only the objects they check. The
// settings decide between a first play and a later one, so they must be written before the scene
// loads.
class CleaningTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterCleanningScene(rt.scenes());
  }
  // With laterPlay the "Cleaning" key is stored before loading, so the game starts without its
  // help; with false the key is left alone and a fresh store gives a first play. The salon is
  // opened only when no popup manager exists, which lets a test enter again and again. A load that
  // times out is recorded but does not stop here, so callers must check the result for null.
  CleanRoomController* Enter(bool laterPlay) {
    if (laterPlay) platform::Settings::SetInt("Cleaning", 1);
    if (!UnlockPopupManager::instance) OpenSalon(true);
    UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_CLEANING);
    EXPECT_TRUE(rt.RunUntil([] { return CleaningPlayer::Game() != nullptr; }, 300));
    // The controller can be found before it has started, while its room index is still negative;
    // these frames let it pick a room before a test reads it.
    rt.RunFrames(2);
    return CleaningPlayer::Game();
  }
  // Unloading takes effect over the following frames, so the game must not be used after this
  // call. The ASSERT returns only from this helper: a failure is recorded, but the calling test
  // goes on.
  void Leave(CleanRoomController* game) {
    game->isBackHome();
    rt.RunFrames(3);
    ASSERT_EQ(CleaningPlayer::Game(), nullptr);
  }
  CleaningScoreManager* Score() const { return CleaningPlayer::Score(); }
  // Keeps a reference to the runtime, which belongs to the base fixture and so is built before
  // this member and destroyed after it.
  CleaningPlayer finger{rt};
};

// Only the first of the twelve games has a fixed room. The other eleven are picked at random and
// between them must reach room 1, or the set at the end would hold only 0.
TEST_F(CleaningTest, TheFirstGameAfterLaunchIsTheFirstRoomThenEitherRoom) {
  std::set<int> rooms;
  for (int game = 0; game < 12; ++game) {
    CleanRoomController* g = Enter(true);
    ASSERT_NE(g, nullptr);
    if (game == 0) {
      EXPECT_EQ(g->roomIndex(), 0);
    }
    rooms.insert(g->roomIndex());
    EXPECT_TRUE(g->room[static_cast<size_t>(g->roomIndex())]->gameObject()->activeSelf());
    // 1 - index names the other of exactly two rooms: 0 gives 1 and 1 gives 0. A third room would
    // need a loop here.
    EXPECT_FALSE(g->room[static_cast<size_t>(1 - g->roomIndex())]->gameObject()->activeSelf());
    // Each room's hold time comes from its own entry of the settings.
    EXPECT_FLOAT_EQ(g->cleanMirrorTime, g->roomIndex() == 0 ? g->config.CleanMirrorTime_Room0
                                                            : g->config.CleanMirrorTime_Room1);
    Leave(g);
  }
  EXPECT_EQ(rooms, (std::set<int>{0, 1}));
}

TEST_F(CleaningTest, EachRoomOffersMoreThanTheGoalWithThreeToolsInDifferentPlaces) {
  for (int game = 0; game < 6; ++game) {
    SCOPED_TRACE(game);
    CleanRoomController* g = Enter(true);
    ASSERT_NE(g, nullptr);
    const auto tools = CleaningPlayer::FloorTools();
    ASSERT_EQ(tools.size(), 3u);
    // Positions go into sets so that two tools sharing a place collapse into one entry and the
    // size falls below three.
    std::set<std::pair<float, float>> outlines, floor;
    for (MoveTool* t : tools) {
      GameObject* outline = CleaningPlayer::OutlineOf(t->toolName);
      ASSERT_NE(outline, nullptr) << t->toolName;
      const Vector3 o = outline->transform()->position(), f = t->transform()->position();
      outlines.insert({o.x, o.y});
      floor.insert({f.x, f.y});
      EXPECT_LT(f.y, -1.0f) << "lies on the floor";
      EXPECT_GT(o.y, 0.0f) << "stands on the shelf";
    }
    EXPECT_EQ(outlines.size(), 3u);
    EXPECT_EQ(floor.size(), 3u);
    // Each smudge, stain, clump and tool is worth one point, so their sum is the highest score the
    // room can give. Below the goal of 35 the game could not be won. The count is taken before
    // anything is touched, because spots already being cleaned are left out of Spots.
    const size_t points = CleaningPlayer::Spots(true).size() + CleaningPlayer::Spots(false).size() +
                          CleaningPlayer::Clumps().size() + tools.size();
    EXPECT_GE(points, static_cast<size_t>(CleaningScoreManager::kGoal));
    Leave(g);
  }
}

TEST(CleaningToolPlace, AnOutlinePlaceOutsideTheListIsTheFirst) {
  testing_support::TestRuntime rt;
  GameObject* go = GameObject::Create("Comb");
  auto* tool = go->AddComponent<Cleaning_InitToolPos>();
  tool->shadowTransform = GameObject::Create("Outline", go->transform())->transform();
  tool->positionList = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  struct Case {
    int index;
    float x;
  };
  // The list has three places, so 3 is just past its end and -1 just before its start; both must
  // give the first place, x = 1. Index 1 comes last to show that the outline still moves to x = 2
  // after a fallback.
  for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{3, 1}, Case{-1, 1}, Case{1, 2}}) {
    tool->SetPositionForShadowTransform(c.index);
    EXPECT_FLOAT_EQ(tool->shadowTransform->localPosition().x, c.x) << c.index;
  }
}

TEST(CleaningRoomSetUp, ThreeDifferentToolsSlotsAndPlacesForEverySeed) {
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    SCOPED_TRACE(seed);
    testing_support::TestRuntime::Options o;
    o.seed = seed;
    testing_support::TestRuntime rt(o);
    GameObject* roomGo = GameObject::Create("Room");
    auto* room = roomGo->AddComponent<InitRoom>();
    for (int i = 0; i < 5; ++i) {
      GameObject* t = GameObject::Create("Tool" + std::to_string(i), roomGo->transform());
      auto* init = t->AddComponent<Cleaning_InitToolPos>();
      init->shadowTransform = GameObject::Create("Outline", t->transform())->transform();
      init->onGroundTransform = GameObject::Create("Floor", t->transform())->transform();
      // Shelf slots get x = 0 to 4 and floor places x = 10 to 14, so x alone tells which entry a
      // tool was dealt.
      for (int k = 0; k < 5; ++k) init->positionList.push_back({static_cast<float>(k), 5, 0});
      // All five start switched off, so the ones found active after the draw are exactly those it
      // chose.
      t->SetActive(false);
      room->toolList.emplace_back(init);
    }
    for (int k = 0; k < 5; ++k) room->onGroundPosList.push_back({10.0f + k, -5, 0});
    room->RandomMatchingTool();
    std::set<float> slots, places;
    int active = 0;
    for (int i = 0; i < 5; ++i) {
      // Tools are reached through the room's children because the draw takes the chosen ones out
      // of toolList.
      GameObject* t = roomGo->transform()->GetChild(i)->gameObject();
      if (!t->activeSelf()) continue;
      ++active;
      auto* init = t->GetComponent<Cleaning_InitToolPos>();
      slots.insert(init->shadowTransform->localPosition().x);
      places.insert(init->onGroundTransform->localPosition().x);
    }
    EXPECT_EQ(active, 3);
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(places.size(), 3u);
    // Five entries less three drawn leaves two in each list. Removing what is drawn is what keeps
    // a tool, slot or place from being dealt twice.
    EXPECT_EQ(room->toolList.size(), 2u);
    EXPECT_EQ(room->randomIndexList.size(), 2u);
    EXPECT_EQ(room->randomIndexForGroundList.size(), 2u);
  }
}

TEST_F(CleaningTest, TheClothWipesASmudgeInTheRoomsTime) {
  struct Case {
    float mirrorTime, holdSeconds;
    bool gone;
    float scaleLeft;
  };
  // The shipped times, a smudge lifted half way, and a time of 0 that wipes at the first touch.
  const Case cases[] = {{2.0f, 2.1f, true, 0},
                        {2.0f, 1.0f, false, 0.5f},
                        {1.0f, 0.5f, false, 0.5f},
                        {1.2f, 1.3f, true, 0},
                        {0.0f, 0.05f, true, 0}};
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  std::vector<Clean*> smudges = CleaningPlayer::Spots(true);
  // Each case uses up a smudge of its own, since one that is gone or already shrunk cannot serve
  // the next.
  ASSERT_GE(smudges.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.mirrorTime << " s held " << c.holdSeconds);
    g->cleanMirrorTime = c.mirrorTime;
    Clean* smudge = smudges[i];
    // The Ref turns false once the smudge is destroyed, while the raw pointer would dangle. That
    // is why the scale below is read only when alive still holds.
    platform::Ref<Clean> alive(smudge);
    const int before = Score()->score;
    finger.Wipe(smudge, c.holdSeconds);
    rt.RunFrames(1);
    EXPECT_EQ(!alive, c.gone);
    EXPECT_EQ(Score()->score, before + (c.gone ? 1 : 0));
    if (alive) {
      // A smudge shrinks in step with the time held: 1.0 s of 2.0 s leaves 1 - 0.5 = 0.5 of its
      // size. The tolerance allows for the extra frames of pressing and moving, 0.06 s at a time
      // of 2.0 s.
      EXPECT_NEAR(smudge->transform()->localScale().x, c.scaleLeft, 0.03f);
    }
  }
}

TEST_F(CleaningTest, ToolsCleanOnlyWhileAFingerHoldsThem) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  // A smudge and a stain right under the resting cloth and sprayer.
  Clean* smudge = CleaningPlayer::Spots(true)[0];
  Clean* stain = CleaningPlayer::Spots(false)[0];
  smudge->transform()->SetPosition(CleaningPlayer::Tool("Cloth")->transform()->position());
  stain->transform()->SetPosition(
      CleaningPlayer::Tool(ToolMouseDrag::kSprayer)->transform()->position());
  // Far longer than the second a sprayed stain takes to go, so mere overlap with a resting tool
  // would show up as a fade or a point.
  rt.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(smudge->transform()->localScale().x, 1);
  EXPECT_FALSE(stain->cleaning());
  EXPECT_EQ(Score()->score, 0);
}

TEST_F(CleaningTest, ASprayedStainCountsASecondLaterAndOnlyOnce) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  Clean* stain = CleaningPlayer::Spots(false)[0];
  platform::Ref<Clean> alive(stain);
  const Vector3 at = stain->transform()->position();
  finger.Press(CleaningPlayer::Tool(ToolMouseDrag::kSprayer));
  finger.MoveTo(at, 1);
  GameObject* mist =
      CleaningPlayer::Tool(ToolMouseDrag::kSprayer)->transform()->Find("Mist")->gameObject();
  EXPECT_TRUE(stain->cleaning());
  EXPECT_TRUE(mist->activeSelf()) << "the sprayer shows its mist";
  // Sprayed again while it fades: away and back over it.
  finger.MoveTo({at.x + 2, at.y + 3, 0}, 3);
  // The second pass meets a stain that is already cleaning, which must not start another count.
  finger.MoveTo(at, 3);
  finger.Release();
  rt.RunSeconds(0.8f);
  // Since the first touch seven frames and 0.8 s have passed, still short of a second, so the
  // stain exists and has not scored. The 0.2 s below carries it over.
  EXPECT_TRUE(alive);
  EXPECT_EQ(Score()->score, 0);
  EXPECT_FALSE(mist->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Score()->score, 1);
  // Leaves time for a second point to arrive if the repeated spray had been counted as well.
  rt.RunSeconds(1.0f);
  EXPECT_EQ(Score()->score, 1);
}

TEST_F(CleaningTest, AToolIsTakenOnlyByItsOwnOutline) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  // The list is taken once and used to the end: a placed tool is switched off, not destroyed, so
  // its pointer can still be asked whether it is placed.
  const auto tools = CleaningPlayer::FloorTools();
  ASSERT_EQ(tools.size(), 3u);
  int points = 0;
  for (size_t i = 0; i < tools.size(); ++i) {
    MoveTool* tool = tools[i];
    const Vector3 rest = tool->transform()->position();
    SCOPED_TRACE(tool->toolName);
    for (size_t k = 0; k < tools.size(); ++k) {
      // Skips the tool's own outline and those already filled. The first tool thus tries two wrong
      // outlines, the second one and the third none.
      if (k == i || tools[k]->placed()) continue;
      finger.PutOn(tool, CleaningPlayer::OutlineOf(tools[k]->toolName));
      EXPECT_FALSE(tool->placed()) << "not on " << tools[k]->toolName;
      EXPECT_TRUE(tool->gameObject()->activeSelf());
      // Compared exactly, because a refused tool must return to the very spot it was lifted from,
      // not merely near it.
      EXPECT_EQ(tool->transform()->position().x, rest.x) << "back on the floor";
    }
    GameObject* own = CleaningPlayer::OutlineOf(tool->toolName);
    finger.PutOn(tool, own);
    ++points;
    EXPECT_TRUE(tool->placed());
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    EXPECT_EQ(own->GetComponent<platform::SpriteRenderer>()->color.a, 1) << "shows the tool";
    EXPECT_EQ(Score()->score, points);
  }
}

TEST_F(CleaningTest, TheScoreReadsThirtyFourThenWinsOnceAtThirtyFive) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  int unlocks = 0;
  UnlockPopupManager::instance->OnUnlockItem.Add([&unlocks] { ++unlocks; });
  CleaningScoreManager* score = Score();
  // Sets the score directly to reach the goal's edge without playing. The text is refreshed by the
  // frame that follows, so it is read only after RunFrames.
  score->score = 33;
  score->AddPoint();
  rt.RunFrames(1);
  EXPECT_EQ(score->scoreText->text, "34/35");
  EXPECT_FALSE(g->isOver());
  // Two things finishing on the same frame: still 35, one win.
  score->AddPoint();
  score->AddPoint();
  rt.RunFrames(2);
  EXPECT_EQ(score->score, 35);
  EXPECT_EQ(score->scoreText->text, "35/35");
  EXPECT_TRUE(g->win->activeSelf());
  EXPECT_FALSE(g->lose->activeSelf());
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(g->Clock->isCounting()) << "the clock stops on a win";
  EXPECT_FALSE(g->OfftoolMove);
  // Nothing counts once it is decided, and the clock running out later changes nothing.
  score->AddPoint();
  // Longer than the whole 90-second clock, so a countdown still running behind the win would have
  // produced its loss by now.
  rt.RunSeconds(100);
  EXPECT_EQ(score->score, 35);
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(g->lose->activeSelf());
}

TEST_F(CleaningTest, TheClockShowsTwoDigitsThenLosesAfterZero) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  CleanningCountDown* clock = g->Clock.get();
  EXPECT_EQ(clock->timeout, 90) << "the shipped CleanTime";
  // Restarts the countdown at 12, so the times in the cases count from this call and not from
  // entering the game.
  clock->Begin(12);
  struct Case {
    float at;  // seconds since the start
    int shown;
    bool lost;
  };
  // The start value for two seconds, again for one, then one less each second; after 0, lost.
  const Case cases[] = {{0.1f, 12, false}, {1.9f, 12, false}, {2.5f, 12, false}, {3.5f, 11, false},
                        {5.5f, 9, false},  {14.5f, 0, false}, {15.1f, 0, true}};
  float now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // Runs only the time since the previous case, so the cases must stay in rising order. With 12
    // to start, 11 appears at 3 s, 9 at 5 s and 0 at 14 s, and the loss comes at 15 s.
    rt.RunSeconds(c.at - now);
    now = c.at;
    // The tens and units each pick a digit sprite: 12 shows numbs[1] and numbs[2], and 9 shows
    // numbs[0] and numbs[9], keeping the leading zero.
    EXPECT_EQ(clock->firstNum->sprite, clock->numbs[static_cast<size_t>(c.shown / 10)]);
    EXPECT_EQ(clock->secondNum->sprite, clock->numbs[static_cast<size_t>(c.shown % 10)]);
    EXPECT_EQ(g->lose->activeSelf(), c.lost);
  }
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Cleanning(), false);
  EXPECT_FALSE(g->OfftoolMove);
  // After a loss nothing counts.
  Score()->AddPoint();
  EXPECT_EQ(Score()->score, 0);
}

TEST(CleaningSettings, ACleanTimeTheClockCannotShowFallsBackToTheShippedOne) {
  testing_support::TestRuntime rt;
  struct Case {
    int cleanTime, played;
  };
  // Two digits can show at most 99, so 99 is kept and 100 becomes 90. At the low end 1 is kept,
  // while 0 also becomes 90.
  for (const Case& c : {Case{99, 99}, Case{100, 90}, Case{1, 1}, Case{0, 90}}) {
    const auto record = LoadMiniGameConfig<MiniGame_CleaningConfig>(
        R"({"CleanTime": )" + std::to_string(c.cleanTime) +
        R"(, "CleanMirrorTime_Room0": 2, "CleanMirrorTime_Room1": 3})");
    EXPECT_EQ(record.CleanTime, c.played) << c.cleanTime;
  }
}

TEST_F(CleaningTest, OnTheFirstPlayNothingMovesUntilTheHelpIsDismissed) {
  CleanRoomController* g = Enter(false);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(platform::Settings::GetInt("Cleaning", 0), 1) << "stored at once";
  EXPECT_FALSE(g->Back->interactable);
  rt.RunSeconds(4.0f);
  EXPECT_FALSE(g->Clock->isCounting());
  ToolMouseDrag* cloth = CleaningPlayer::Tool("Cloth");
  const Vector3 rest = cloth->transform()->position();
  finger.Press(cloth);
  finger.MoveTo({0, 2, 0});
  EXPECT_EQ(cloth->transform()->position().x, rest.x) << "tools stay put";
  finger.Release();
  Tap(rt.FindAny("HelpOk"));
  EXPECT_TRUE(g->Clock->isCounting());
  EXPECT_TRUE(g->OfftoolMove);
  EXPECT_EQ(platform::Settings::GetInt("timeFirrstCount", 0), 1);
  finger.Press(cloth);
  finger.MoveTo({0, 2, 0});
  EXPECT_NEAR(cloth->transform()->position().y, 2, 1e-3f);
  // The help during play pauses the game and puts the held tool back.
  g->OnIntro();
  // The tool must be put back on a frame that runs while the time scale is 0, so its return cannot
  // depend on game time passing.
  rt.RunFrames(1);
  EXPECT_EQ(cloth->transform()->position().x, rest.x);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  finger.Release();
  g->OffIntro();
  // The time scale is shared by the whole runtime, so a help that left it at 0 would freeze the
  // salon as well.
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

TEST_F(CleaningTest, AHelpDismissedWithTheClockKeyAlreadySetStillStartsTheClock) {
  // Sets up the mixed state in which the clock's key is stored but the game's own key is not.
  // Starting the clock must follow from dismissing the help, whatever this key holds.
  platform::Settings::SetInt("timeFirrstCount", 1);
  CleanRoomController* g = Enter(false);
  ASSERT_NE(g, nullptr);
  Tap(rt.FindAny("HelpOk"));
  EXPECT_TRUE(g->Clock->isCounting()) << "otherwise this game could never be lost";
}

TEST_F(CleaningTest, ADecidedGamePutsTheHeldVacuumBackAndSilencesIt) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  ToolMouseDrag* vacuum = CleaningPlayer::Tool(ToolMouseDrag::kVacuum);
  finger.Press(vacuum);
  finger.MoveTo({0, -2, 0}, 3);
  // This audio source belongs to the app's sound controller, not to the game, so a loop left on
  // would go on humming after the game is gone.
  auto& fx = SoundController::instance->effectAudioSource;
  EXPECT_TRUE(fx->loop) << "humming while held";
  EXPECT_TRUE(vacuum->transform()
                  ->Find("Mouth")
                  ->gameObject()
                  ->GetComponent<platform::BoxCollider2D>()
                  ->enabled());
  // Decides the game while the finger is still down. The vacuum has to be dropped by the game
  // itself, as no pointer-up has arrived yet.
  g->GameOver("LOSE");
  rt.RunFrames(2);
  EXPECT_FALSE(vacuum->held());
  EXPECT_FALSE(fx->loop);
  EXPECT_FALSE(vacuum->transform()
                   ->Find("Mouth")
                   ->gameObject()
                   ->GetComponent<platform::BoxCollider2D>()
                   ->enabled());
  EXPECT_FLOAT_EQ(vacuum->transform()->localScale().x, ToolMouseDrag::kVacuumRestingScale);
  finger.Release();
}

TEST_F(CleaningTest, PlayedToAWinWithTheFingerThenTriedAgainAndLeft) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  const float shiftedX = Character()->transform()->position().x;
  EXPECT_FLOAT_EQ(shiftedX, kCharacterAt.x + MiniGameController::kCharacterShift);
  // Stops as soon as the game is decided, because the room holds more than 35 points and cleaning
  // on would touch a finished game.
  finger.CleanEverything([] { return CleaningPlayer::Game()->isOver(); });
  rt.RunFrames(2);
  EXPECT_TRUE(g->isOver());
  EXPECT_TRUE(g->win->activeSelf());
  EXPECT_EQ(Score()->score, 35);
  EXPECT_TRUE(GlobalValue::itemUnlocked);
  EXPECT_TRUE(TavvoDataManager::MiniGameWinLastTime_Cleanning());
  // Try again: a fresh room after the advertisement.
  rt.RunSeconds(0.6f);
  Tap(g->playAgainButton.get());
  platform::AdNetwork::Flush();
  // The old game may be destroyed during this wait, so from here g is only compared as an address
  // and never read.
  ASSERT_TRUE(rt.RunUntil(
      [g] { return CleaningPlayer::Game() != nullptr && CleaningPlayer::Game() != g; }, 300));
  rt.RunFrames(3);
  CleanRoomController* again = CleaningPlayer::Game();
  EXPECT_EQ(CleaningPlayer::Score()->score, 0);
  EXPECT_FALSE(again->win->activeSelf());
  EXPECT_EQ(CleaningPlayer::FloorTools().size(), 3u);
  // The shift must still be applied exactly once: a replay that shifted the character again would
  // leave it two shifts away from where it stood.
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, shiftedX);
  Leave(again);
  EXPECT_FLOAT_EQ(Character()->transform()->position().x, kCharacterAt.x);
  EXPECT_TRUE(rt.FindAny("Room")->activeSelf());
  EXPECT_TRUE(rt.FindAny("ToolCanvas")->activeSelf());
}

TEST_F(CleaningTest, TheClockRunningOutLosesThenTryAgainGivesAFreshRoom) {
  CleanRoomController* g = Enter(true);
  ASSERT_NE(g, nullptr);
  // One point scored before the loss, so that the 0 read after the replay proves a reset.
  finger.Spray(CleaningPlayer::Spots(false)[0]);
  // The clock holds 90 for two seconds, then spends one second on each of the 91 values from 90 to
  // 0. That is 93 s, and the last half second steps past the edge.
  rt.RunSeconds(2.0f + 91.0f + 0.5f);
  EXPECT_TRUE(g->lose->activeSelf());
  EXPECT_FALSE(g->win->activeSelf());
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_EQ(TavvoDataManager::MiniGameWinLastTime_Cleanning(), false);
  g->ReplayMinigame();
  platform::AdNetwork::Flush();
  ASSERT_TRUE(rt.RunUntil(
      [g] { return CleaningPlayer::Game() != nullptr && CleaningPlayer::Game() != g; }, 300));
  rt.RunFrames(3);
  EXPECT_EQ(CleaningPlayer::Score()->score, 0);
  EXPECT_TRUE(CleaningPlayer::Game()->Clock->isCounting());
  EXPECT_FALSE(CleaningPlayer::Game()->lose->activeSelf());
  Leave(CleaningPlayer::Game());
}

// Despite its name, GetPos copies scale: 0.02 becomes 2 and 0.5 becomes 50, each axis on its own.
// One frame must run for the effect to pick up the rectangle's scale.
TEST(CleaningGetPos, FollowsAHundredTimesTheRectanglesScale) {
  testing_support::TestRuntime rt;
  GameObject* ui = GameObject::Create("Rect");
  auto* rect = ui->AddComponent<platform::RectTransform>();
  GameObject* fx = GameObject::Create("Effect");
  fx->AddComponent<GetPos>()->pos = rect;
  rect->transform()->SetLocalScale({0.02f, 0.5f, 1});
  rt.RunFrames(1);
  EXPECT_NEAR(fx->transform()->localScale().x, 2, 1e-4f);
  EXPECT_NEAR(fx->transform()->localScale().y, 50, 1e-4f);
}

TEST(CleaningContent, EveryPictureAndSoundOfTheGameLoads) {
  testing_support::TestRuntime rt;
  for (const std::string& path : content::CleaningGamePictures())
    EXPECT_TRUE(platform::Sprite::Load(path)) << path;
  for (const char* path : {content::kWipe, content::kSpray}) {
    auto clip = platform::AudioClip::Load(path);
    // A clip that failed to load has no length to ask for, so the test stops here, whereas a
    // missing picture is only recorded and the rest are still tried.
    ASSERT_TRUE(clip) << path;
    // Wipe and spray are short one-shot sounds, hence the upper bound below; the vacuum's hum is
    // looped and has only a lower one.
    EXPECT_GT(clip->length(), 0.1f);
    EXPECT_LT(clip->length(), 0.6f);
  }
  auto hum = platform::AudioClip::Load(content::kVacuum);
  ASSERT_TRUE(hum);
  EXPECT_GE(hum->length(), 0.5f) << "a loop, not a blip";
}

}  // namespace
}  // namespace minigame_test
