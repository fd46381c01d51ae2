/*
 * Checks the title screen's controller by loading the real home scene into a headless runtime and
 * driving it through pointer taps or direct handler calls. The fixture registers the scenes and an
 * event sink; each test then opens home, acts, lets simulated time pass and reads back positions,
 * flags, stored settings or recorded events. Time matters throughout, because slides and the
 * double-press guard advance only while frames run. Tests that need special stored lists or a
 * panel prefab set them before the controller's first frame.
 */
#include "scenes/home/home_scripts.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "app/recording_event_sink.h"
#include "app/sound_controller.h"
#include "platform/core/engine.h"
#include "platform/services/clipboard.h"
#include "platform/storage/settings_store.h"
#include "scenes/home/home_scene.h"
#include "support/test_runtime.h"
#include "unlock/lock_item_list.h"
#include "unlock/lock_item_manager.h"

namespace {

using namespace platform;
using flow_test::RecordingEventSink;
using salon::HomeScripts;
using salon::SoundController;
using salon::UIButton_Tavvo;
using testing_support::TestRuntime;

class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    salon::RegisterHomeScene(rt.scenes());
    for (const char* other : {"ChooseCharScene", "CleanScene"})
      rt.scenes().RegisterScene(other, [](Scene&) {});
    sink = RecordingEventSink::Create();
  }

  // Loads home and runs its first frame (start-up and start).
  HomeScripts* Open() {
    // The controller's instance is already set once the load returns, but its start has not run
    // yet. Tests that must change something before start therefore repeat these two steps by hand
    // instead of calling this helper.
    rt.LoadScene("HomeScene");
    rt.RunFrames(1);
    return HomeScripts::instance.get();
  }

  // A tap through the pointer at the button's place on screen.
  void Tap(UIButton_Tavvo* b) {
    // The position is read at the time of the tap, so a button that slides must already be on
    // screen. Press and release fall in separate frames, so each is handled by a frame of its own.
    const Vector3 p = b->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(1);
    // The wait also outlasts the longest settings slide of 0.4 s, which is why tests can compare
    // final positions straight after a tap.
    rt.RunSeconds(0.55f);  // past the double-press guard
  }

  // The anchored x is what the slides move, and it compares directly with the controller's in and
  // out constants, whatever the screen position is.
  float X(UIButton_Tavvo* b) { return RectTransform::Of(b->gameObject())->anchoredPosition().x; }

  // Stored locked lists: `count` flowers and nothing else but backgrounds.
  void StoreLocked(int count) {
    // A count of 2 stores flower1 and flower2. The three backgrounds are the same for each count,
    // so a test varies the flowers alone.
    std::vector<std::string> flowers;
    for (int i = 0; i < count; ++i) flowers.push_back("flower" + std::to_string(i + 1));
    rt.settings().SetInt(salon::LockItemManager::INITIAL_LOCKED_ITEM_KEY, 1);
    rt.settings().SetString(salon::LockItemManager::LockedListKey(salon::ItemType::Flower),
                            salon::lock_item_list::Write(flowers));
    rt.settings().SetString(salon::LockItemManager::LockedListKey(salon::ItemType::Background),
                            salon::lock_item_list::Write({"bg3", "bg4", "bg5"}));
  }

  // A new runtime is built for each test, so settings and scenes written by one do not carry over
  // through it.
  TestRuntime rt;
  RecordingEventSink* sink = nullptr;
};

TEST_F(HomeTest, StartWritesFirstRunSettingsOnceAndPlaysOneOfTheFourClips) {
  HomeScripts* home = Open();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(salon::GlobalValue::openPicture);
  EXPECT_EQ(rt.settings().GetString("SETTING_DEF"), "ON");
  EXPECT_EQ(rt.settings().GetString("MUSIC"), "ON");
  ASSERT_EQ(home->bgSound.size(), 4u);
  SoundController* sound = SoundController::instance.get();
  ASSERT_NE(sound, nullptr);
  const auto& clip = sound->musicAudioSource->clip;
  ASSERT_TRUE(clip);
  // The test accepts whichever of the four was picked; asking for a particular clip would make it
  // depend on the choice.
  EXPECT_NE(std::find(home->bgSound.begin(), home->bgSound.end(), clip), home->bgSound.end());
  EXPECT_TRUE(sound->musicAudioSource->isPlaying());
  EXPECT_EQ(rt.CountLogged(HomeScripts::kFirstFrameLog), 1);

  // The music control wrote OFF since; a later start leaves it.
  rt.settings().SetString("MUSIC", "OFF");
  // Loads home a second time in the same runtime, so start finds the settings already stored and
  // must not put the defaults back.
  Open();
  EXPECT_EQ(rt.settings().GetString("MUSIC"), "OFF");
}

TEST_F(HomeTest, PlayButtonBreathesWithoutEnd) {
  HomeScripts* home = Open();
  Transform* play = home->BtnPlay->transform();
  // Both start outside the expected range, so the first sample replaces them: a scale of 1.0 gives
  // low 1.0 and high 1.0.
  float low = 10, high = 0;
  for (int i = 0; i < 300; ++i) {  // five seconds
    rt.RunFrames(1);
    low = std::min(low, play->localScale().x);
    high = std::max(high, play->localScale().x);
  }
  EXPECT_GT(high, 1.03f);
  EXPECT_LT(low, 0.98f);
  rt.RunSeconds(0.5f);
  EXPECT_NE(play->localScale().x, 1.0f) << "still punching after five seconds";
}

TEST_F(HomeTest, LuckyDrawIsOfferedOnlyWhileMoreThanSevenItemsAreLocked) {
  struct Case {
    int locked;
    bool panel;
    bool shown;
  };
  // Eight and seven sit on either side of the limit. With seven flowers the three backgrounds make
  // ten locked items, yet the button must stay hidden, so backgrounds do not count. Twenty without
  // a panel shows that the prefab is needed too.
  const Case cases[] = {{8, true, true}, {7, true, false}, {0, true, false}, {20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locked);
    StoreLocked(c.locked);
    rt.LoadScene("HomeScene");
    HomeScripts* home = HomeScripts::instance.get();
    // Must be set between the load and the first frame, because start decides whether the button
    // is shown. Setting it after the frame would come too late for that decision.
    home->luckyDrawPrefab = c.panel ? MakePrefab("LuckyDraw", [](GameObject&) {}) : nullptr;
    rt.RunFrames(1);
    EXPECT_EQ(home->BtnSpinPopup->gameObject()->activeSelf(), c.shown);
  }
}

TEST_F(HomeTest, LuckyDrawButtonOpensThePanelAndTheDrawCanHideIt) {
  StoreLocked(10);
  rt.LoadScene("HomeScene");
  HomeScripts* home = HomeScripts::instance.get();
  home->luckyDrawPrefab = MakePrefab("LuckyDraw", [](GameObject&) {});
  rt.RunFrames(1);
  Tap(home->BtnSpinPopup.get());
  // An instantiated prefab carries its source's name with "(Clone)" added, so finding this name
  // proves a copy was made by the tap.
  GameObject* panel = rt.FindAny("LuckyDraw(Clone)");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), home->luckyDrawCanvas.get());
  home->HideLuckyWheel();
  EXPECT_FALSE(home->BtnSpinPopup->gameObject()->activeSelf());
}

TEST_F(HomeTest, SettingsSlideOutInAndOutAgain) {
  HomeScripts* home = Open();
  auto buttons = home->SettingButtons();
  for (UIButton_Tavvo* b : buttons) EXPECT_FLOAT_EQ(X(b), HomeScripts::kSettingInX);

  Tap(home->BtnSetting.get());
  // The flag is 1 while the column is out and 0 while it is tucked in. The third tap shows that a
  // full cycle leaves nothing behind that blocks the next one.
  EXPECT_EQ(home->clickSetting, 1);
  for (UIButton_Tavvo* b : buttons) EXPECT_FLOAT_EQ(X(b), HomeScripts::kSettingOutX);

  Tap(home->BtnSetting.get());
  EXPECT_EQ(home->clickSetting, 0);
  for (UIButton_Tavvo* b : buttons) EXPECT_FLOAT_EQ(X(b), HomeScripts::kSettingInX);

  Tap(home->BtnSetting.get());
  EXPECT_EQ(home->clickSetting, 1);
  for (UIButton_Tavvo* b : buttons) EXPECT_FLOAT_EQ(X(b), HomeScripts::kSettingOutX);
}

TEST_F(HomeTest, SettingsButtonsArriveOneAfterAnother) {
  HomeScripts* home = Open();
  home->SettingControl(nullptr);
  // At 0.15 s the 0.1 s slide has ended while the slower ones are still under way, so their
  // positions must be strictly staggered. Another 0.3 s brings the total to 0.45 s, just past the
  // last slide's 0.4 s.
  rt.RunSeconds(0.15f);
  auto b = home->SettingButtons();
  EXPECT_FLOAT_EQ(X(b[0]), HomeScripts::kSettingOutX) << "first slide takes 0.1 s";
  EXPECT_LT(X(b[3]), X(b[2]));
  EXPECT_LT(X(b[2]), X(b[1]));
  rt.RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(X(b[3]), HomeScripts::kSettingOutX) << "last slide takes 0.4 s";
}

TEST_F(HomeTest, EffectsToggleSilencesItsOwnClickAndComesBackAudible) {
  HomeScripts* home = Open();
  SoundController* sound = SoundController::instance.get();
  AudioSource* fx = sound->effectAudioSource.get();
  // The column has to be out first: tucked in, the sound button lies off screen and a pointer tap
  // could not reach it.
  home->SettingControl(nullptr);
  rt.RunSeconds(0.5f);

  Tap(home->BtnSound.get());
  EXPECT_FALSE(sound->isTurnOnEffect);
  EXPECT_TRUE(home->CheckSound->activeSelf());
  EXPECT_TRUE(fx->mute);
  // Mute silences the source without stopping the click from being assigned to it, so the clip is
  // checked separately from the mute flag.
  EXPECT_EQ(fx->clip, home->BtnSound->clickSound) << "the click went to the muted source";
  EXPECT_EQ(home->clickSetting, 0) << "the column tucks itself away";

  // The previous tap closed the column, so it is opened again before the second one.
  home->SettingControl(nullptr);
  rt.RunSeconds(0.5f);
  fx->Stop();
  Tap(home->BtnSound.get());
  EXPECT_TRUE(sound->isTurnOnEffect);
  EXPECT_FALSE(home->CheckSound->activeSelf());
  EXPECT_FALSE(fx->mute);
}

TEST_F(HomeTest, MusicToggleMutesTheMusicOnly) {
  HomeScripts* home = Open();
  SoundController* sound = SoundController::instance.get();
  // Here the handler is called directly, so the column can stay closed. The effects source and its
  // mark are checked as well, to catch the two switches being mixed up.
  home->BGSound(nullptr);
  EXPECT_FALSE(sound->isTurnOnBGMusic);
  EXPECT_TRUE(sound->musicAudioSource->mute);
  EXPECT_FALSE(sound->effectAudioSource->mute);
  EXPECT_TRUE(home->CheckSoundBG->activeSelf());
  EXPECT_FALSE(home->CheckSound->activeSelf());
  home->BGSound(nullptr);
  EXPECT_TRUE(sound->isTurnOnBGMusic);
  EXPECT_FALSE(sound->musicAudioSource->mute);
  EXPECT_FALSE(home->CheckSoundBG->activeSelf());
}

TEST_F(HomeTest, SwitchedOffSoundsStayOffThroughTheSalonAndBackHome) {
  HomeScripts* home = Open();
  home->SoundControl(nullptr);
  home->BGSound(nullptr);
  rt.LoadScene("ChooseCharScene");
  rt.RunFrames(2);
  // The earlier pointer belonged to a scene that has been unloaded, so it is fetched anew before
  // its check marks are read.
  home = Open();
  SoundController* sound = SoundController::instance.get();
  EXPECT_FALSE(sound->isTurnOnEffect);
  EXPECT_FALSE(sound->isTurnOnBGMusic);
  EXPECT_TRUE(sound->effectAudioSource->mute);
  EXPECT_TRUE(sound->musicAudioSource->mute);
  EXPECT_TRUE(home->CheckSound->activeSelf());
  EXPECT_TRUE(home->CheckSoundBG->activeSelf());
  // Passing true counts inactive objects too, so a duplicate that was merely switched off after
  // the second visit would still be found.
  EXPECT_EQ(FindObjectsOfType<SoundController>(true).size(), 1u);
}

TEST_F(HomeTest, InformationPanelSlidesInOverTheShadowAndOutAgain) {
  HomeScripts* home = Open();
  home->SettingControl(nullptr);
  rt.RunSeconds(0.5f);
  EXPECT_FALSE(home->InfoTable->gameObject()->activeSelf());
  Tap(home->BtnInfo.get());
  EXPECT_TRUE(home->InfoTable->gameObject()->activeSelf());
  EXPECT_TRUE(home->ProtectShadow->activeSelf());
  EXPECT_FLOAT_EQ(home->InfoTable->anchoredPosition().x, HomeScripts::kInfoShownX);

  // The shadow takes presses meant for what lies under it.
  int before = home->clickSetting;
  // The gear lies under the shadow while the panel is open. If the press got through, it would
  // toggle the column and change the flag.
  const Vector3 gear = home->BtnSetting->transform()->position();
  rt.PointerDown({gear.x, gear.y});
  rt.RunFrames(1);
  rt.PointerUp({gear.x, gear.y});
  rt.RunFrames(1);
  EXPECT_EQ(home->clickSetting, before);

  rt.RunSeconds(0.6f);
  Tap(home->BtnClose.get());
  EXPECT_FALSE(home->ProtectShadow->activeSelf());
  EXPECT_FLOAT_EQ(home->InfoTable->anchoredPosition().x, HomeScripts::kInfoHiddenX);
  // The panel is switched off only once its slide out has finished, and the wait inside the tap
  // gives it the time.
  EXPECT_FALSE(home->InfoTable->gameObject()->activeSelf());
  EXPECT_EQ(home->clickSetting, 0);
}

TEST_F(HomeTest, PlayLogsTheLoadFirstThenOpensTheChoice) {
  HomeScripts* home = Open();
  // Cleared so that the size check below counts only what the play press records.
  sink->events.clear();
  home->BtnPlay->OnClickButton();
  // Checked before another frame runs, which proves the event is recorded during the press itself
  // and not after the scene has changed. From the next frame on, the home pointer must not be
  // used.
  ASSERT_EQ(sink->events.size(), 1u);
  EXPECT_EQ(sink->events[0], "Scene_ChooseCharScene");
  rt.RunFrames(1);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "ChooseCharScene");
  EXPECT_FALSE(HomeScripts::instance) << "the controller went with its scene";
}

TEST_F(HomeTest, GalleryIsLoggedAndAMissingGalleryLeavesHomePlayable) {
  HomeScripts* home = Open();
  home->BtnGallery->OnClickButton();
  EXPECT_TRUE(sink->Has("Scene_GalleryScene"));
  rt.RunFrames(2);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "HomeScene");
  EXPECT_TRUE(rt.Logged("GalleryScene"));

  rt.scenes().RegisterScene("GalleryScene", [](Scene&) {});
  // Waits out the double-press guard, since the gallery button was pressed just before and a
  // second press too soon would be dropped.
  rt.RunSeconds(0.6f);
  home->BtnGallery->OnClickButton();
  rt.RunFrames(1);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), "GalleryScene");
}

TEST_F(HomeTest, ComingHomeRemovesAnEarlierCharacterAndNothingElse) {
  GameObject* myChar = GameObject::Create("MyChar");
  // Moves the character to the persistent scene, where a plain scene load would leave it alive;
  // only home's own clean-up can make it vanish.
  DontDestroyOnLoad(myChar);
  Open();
  EXPECT_EQ(rt.FindAny("MyChar"), nullptr);
  // Taken after the first visit, so objects that home itself keeps alive are already counted. The
  // second visit must neither add to them nor remove any.
  const size_t persistent = rt.scenes().persistentScene()->objects().size();
  Open();  // again, with no character around
  EXPECT_EQ(rt.scenes().persistentScene()->objects().size(), persistent);
}

TEST_F(HomeTest, ShareCopiesSubjectAndLinkAndSaysSo) {
  // SDL's clipboard works only with the video subsystem running, so this test starts it and shuts
  // it down at the end; the next test needs it off.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  HomeScripts* home = Open();
  home->ShareEvent(nullptr);
  EXPECT_EQ(Clipboard::GetText(), "tavvo game\n" + home->androidAppLink);
  ASSERT_TRUE(home->shareNote);
  EXPECT_TRUE(home->shareNote->gameObject()->activeSelf());
  EXPECT_NE(home->shareNote->text.find("copied"), std::string::npos);
  rt.RunSeconds(HomeScripts::kShareNoteTime + 0.6f);
  EXPECT_FALSE(home->shareNote->gameObject()->activeSelf());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(HomeTest, ShareWithoutAClipboardSaysItDidNotWork) {
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  HomeScripts* home = Open();
  home->ShareEvent(nullptr);
  EXPECT_NE(home->shareNote->text.find("not available"), std::string::npos);
}

TEST_F(HomeTest, ControllerRemovesItsHandlersWhenItGoes) {
  HomeScripts* home = Open();
  UIButton_Tavvo* play = home->BtnPlay.get();
  EXPECT_EQ(play->onClickEvent.Count(), 1);
  // Only the controller component is destroyed, not the button, so the button can still be asked
  // for its handlers. The frame that follows lets the destruction take effect.
  Destroy(home);
  rt.RunFrames(1);
  EXPECT_EQ(play->onClickEvent.Count(), 0);
  sink->events.clear();
  rt.RunSeconds(0.6f);
  play->OnClickButton();
  EXPECT_TRUE(sink->events.empty());
}

}  // namespace
