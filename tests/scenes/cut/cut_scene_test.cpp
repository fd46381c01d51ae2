/*
 * Checks the rules of the cut scene: which buttons the tutorial leaves open, how tools are picked
 * and unlocked, what the colour board hands to the hair, and how the character passes between
 * rooms. Open loads the scene as a first or a later visit, and the tests then act mostly through
 * pointer presses and drags, so a press has to find its button on screen. Results are read from
 * GlobalValue, from the stored settings and from the live scene objects. GlobalValue and the
 * character holder can outlive a scene load, so a test that loads twice has to clear what it does
 * not want carried over.
 */
#include <gtest/gtest.h>

#include "app/scene_controller.h"
#include "app/tool_bar_highlight.h"
#include "hair/texture_manager.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "services/ads_manager.h"
#include "services/house_ad_art.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

using platform::Settings;

// Empty on purpose: the tests get a suite name of their own while sharing the fixture, which the
// soak test uses directly.
class CutSceneTest : public CutSceneFixture {};

TEST_F(CutSceneTest, FirstVisitTutorialStartsAtTheThinningScissorsAndLocksTheWayOut) {
  CutSceneController* c = Open(false);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GlobalValue::isOnTutorialMode);
  EXPECT_EQ(GlobalValue::currentScene, SceneType::CUT_SCENE);
  EXPECT_EQ(Settings::GetInt(GlobalValue::CurrentToolStepTutorial), 6);
  EXPECT_EQ(Settings::GetInt(GlobalValue::HasReachCutScene), 1);
  // Index 0 is the back button and index 1 the next button, an order the later tests rely on too.
  EXPECT_FALSE(c->navigationButtons[0]->IsInteractable());
  EXPECT_FALSE(c->navigationButtons[1]->IsInteractable());
  // Only the thinning scissors can be pressed, and a hand points at them.
  EXPECT_TRUE(ToolButton("Tool_Scissors_Thining")->interactable);
  EXPECT_TRUE(Tool("Tool_Scissors_Thining")->transform()->Find("Hand")->gameObject()->activeSelf());
  for (const char* other : {"Tool_Scissors_Straight", "Tool_Trimmer", "Tool_Brush", "Tool_Curl"})
    EXPECT_FALSE(ToolButton(other)->interactable) << other;

  // The scissors picked and used on the hair move the tutorial on to the braid and its tab.
  Tap(Tool("Tool_Scissors_Thining"));
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Scissors_Thining);
  EXPECT_EQ(GlobalValue::TOOL_USING, "Tool_Scissors_Thining");
  EXPECT_TRUE(c->hand->activeSelf()) << "the hand moves over to the hair";
  // The sum of currentHairNodeQty over the strands stands for the length of the hair, so a cut
  // shows as a smaller total.
  const int before = TotalHairNodes();
  // MidHair takes the middle node of the first strand with at least 6 nodes, node 5 of 10 for
  // example. The drag crosses it from 0.4 units on one side to 0.4 on the other.
  const Vector2 at = MidHair();
  rt.DragWorld({at.x - 0.4f, at.y}, {at.x + 0.4f, at.y}, 12);
  EXPECT_LT(TotalHairNodes(), before);
  // The stroke itself moved the step from 6 to 16; the test makes no call to SetActiveTools here.
  EXPECT_EQ(Settings::GetInt(GlobalValue::CurrentToolStepTutorial), 16);
  // btnGroup runs parallel to CutToolTabs, the same pairing OpenTabOf uses, so reordering the tabs
  // changes what index 2 means.
  EXPECT_TRUE(c->btnGroup[2]->interactable) << "the iron tab holds the braid";
  EXPECT_FALSE(c->btnGroup[3]->interactable);
}

TEST_F(CutSceneTest, TheWayOutOpensOnceTheFirstVisitTutorialIsOver) {
  CutSceneController* c = Open(false);
  // Jumps straight to a late step, so the tools of the earlier steps need not be played through.
  c->SetActiveTools(18);  // the colour was applied: the magic tools are next
  EXPECT_FALSE(c->navigationButtons[1]->IsInteractable());
  c->SetActiveTools(19);  // the first magic tool was applied
  // The stored step ends one past the argument: 19 goes in and 20 is kept.
  EXPECT_EQ(Settings::GetInt(GlobalValue::CurrentToolStepTutorial), 20);
  EXPECT_TRUE(c->navigationButtons[0]->IsInteractable());
  EXPECT_TRUE(c->navigationButtons[1]->IsInteractable());
  for (auto& b : c->ListTool_UIButton) EXPECT_TRUE(b->interactable) << b->gameObject()->name();
}

// A child who cuts once on the first visit must not be able to leave in the middle of the
// tutorial: the visit is recorded, so the braid, colour and magic steps would never come back.
TEST_F(CutSceneTest, StrokesOnTheFirstVisitKeepTheWayOutShutUntilTheLastTutorialStep) {
  CutSceneController* c = Open(false);
  Tap(Tool("Tool_Scissors_Thining"));
  auto stroke = [&] {
    // Looked up again for every stroke, because cutting shortens strands and the first one with 6
    // nodes may have changed or moved.
    const Vector2 at = MidHair();
    rt.DragWorld({at.x - 0.4f, at.y}, {at.x + 0.4f, at.y}, 12);
    rt.RunFrames(2);
  };
  // A stroke can advance the tutorial by itself, as the thinning scissors do from 6 to 16, so the
  // step is set afresh before each stroke instead of being left to follow on.
  for (int step : {6, 16, 17, 18}) {
    SCOPED_TRACE(step);
    c->SetActiveTools(step);
    stroke();
    EXPECT_FALSE(c->navigationButtons[0]->IsInteractable()) << "back stays shut";
    EXPECT_FALSE(c->navigationButtons[1]->IsInteractable()) << "next stays shut";
  }
  // A real press, in addition to the flag checks above: the button must also do nothing when it is
  // touched.
  Tap(c->nextBtn->gameObject());
  rt.RunFrames(2);
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), kCutSceneName) << "next does nothing yet";

  c->SetActiveTools(19);  // the first magic tool was applied: the tutorial is over
  EXPECT_TRUE(c->navigationButtons[1]->IsInteractable());
  // A moving touch holds the next button shut until the finger lifts. After the tutorial that hold
  // has to be released again, which this stroke checks.
  stroke();
  EXPECT_TRUE(c->navigationButtons[0]->IsInteractable());
  EXPECT_TRUE(c->navigationButtons[1]->IsInteractable()) << "a stroke gives next back now";
}

TEST_F(CutSceneTest, TwoUnlockReportsForOneToolBothAnimateItsLock) {
  Open(true, R"(["Tool_Straightener","Tool_Curl"])");
  GameObject* lock = Tool("Tool_Straightener")->transform()->Find("Lock")->gameObject();
  const Vector3 start = lock->transform()->localPosition();
  // These two fields are how an unlock is reported to the scene. The scene clears itemUnlocked
  // once it has acted on it, so the same tool can be reported again by raising the flag a second
  // time.
  GlobalValue::currentItemToUnlock = "Tool_Straightener";
  GlobalValue::itemUnlocked = true;
  rt.RunSeconds(0.5f);
  // The second report comes 0.5 s into the first animation, which lasts about 2.7 s. The second
  // one therefore ends near 3.2 s, and the 3.5 s run below reaches 4.0 s, past the end of both.
  GlobalValue::itemUnlocked = true;
  rt.RunSeconds(3.5f);
  EXPECT_FALSE(lock->activeSelf());
  // The second flight set off from where the first had brought the lock, so it lands beyond
  // the reach of one flight.
  const float moved = lock->transform()->localPosition().x - start.x;
  // The bounds take one flight as 1000 units. A second flight restarted from home would end at
  // 1000 and fail here, while two flights added together cannot pass 2000. The extra 100 and 1 are
  // margins.
  EXPECT_GT(moved, 1000 + 100);
  EXPECT_LT(moved, 2000 + 1);
  // Two reports take out one entry only; the other locked tool stays on the list.
  EXPECT_EQ(Settings::GetString("Tool_locked_item_list_key"), R"(["Tool_Curl"])");
  // The tool is chosen once per press however many unlocks ran.
  OpenTabOf("Tool_Straightener");
  // Cleared after the tab press, so the count covers the tool press alone. A click handler added
  // anew by each unlock would push it above 2.
  rt.ClearLogs();
  Tap(Tool("Tool_Straightener"));
  EXPECT_EQ(rt.CountLogged("Tool_Straightener"), 2) << "the tool event and the chosen name";
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Straightener);
  EXPECT_TRUE(Tool("Tool_Curl")->transform()->Find("Lock")->gameObject()->activeSelf());
}

TEST_F(CutSceneTest, LaterVisitLeavesEveryToolAndTheWayOutPressable) {
  CutSceneController* c = Open(true);
  EXPECT_FALSE(GlobalValue::isOnTutorialMode);
  EXPECT_EQ(Settings::GetInt(GlobalValue::CurrentToolStepTutorial), 999);
  for (auto& b : c->ListTool_UIButton) EXPECT_TRUE(b->interactable) << b->gameObject()->name();
  EXPECT_TRUE(c->navigationButtons[0]->IsInteractable());
  EXPECT_TRUE(c->navigationButtons[1]->IsInteractable());
  EXPECT_FALSE(GlobalValue::HasPickedColor);
  EXPECT_EQ(GlobalValue::TOOL_USING, "");
}

TEST_F(CutSceneTest, TheRazorIsOnTheBarForBoysOnly) {
  // The expectation follows isCharacterMale(), so both outcomes are covered only while one of
  // these ids is a boy and the other is not.
  for (const char* id : {"char7", "char3"}) {
    SCOPED_TRACE(id);
    GlobalValue::sttCHAR = id;
    Open(true);
    // The razor must exist for every character tried and merely be inactive when it is not
    // offered, so code may look it up without a missing-object case.
    GameObject* razor = Tool("Tool_Razor");
    ASSERT_NE(razor, nullptr);
    EXPECT_EQ(razor->activeSelf(), GlobalValue::isCharacterMale());
    // The row stays centred on what is shown.
    const float left = Tool("Tool_Scissors_Thining")->transform()->localPosition().x;
    const float right = Tool(GlobalValue::isCharacterMale() ? "Tool_Razor" : "Tool_Trimmer")
                            ->transform()
                            ->localPosition()
                            .x;
    // Positions are relative to the middle of the row, so the outermost shown tools cancel out:
    // -300 and 300 would add up to 0. A hidden razor that still took up space would shift the sum.
    EXPECT_NEAR(left + right, 0, 1e-3);
    // The character holder survives a scene load, so it is removed at once; otherwise the next
    // round would go on with the previous character.
    if (CharScripts::instance) platform::DestroyImmediate(CharScripts::instance->gameObject());
  }
}

TEST_F(CutSceneTest, PickingAToolHighlightsItAndPressingItAgainReplaysItsEntrance) {
  CutSceneController* c = Open(true);
  OpenAndPick("Tool_Curl");
  // The highlight sits on the tool's first child, not on the tool object, so a change in child
  // order breaks these checks.
  GameObject* curl = Tool("Tool_Curl")->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(curl));
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Curl);
  // Pressed without opening a tab first: this relies on the tool sharing the tab just opened for
  // the curler.
  Tap(Tool("Tool_Wavy"));
  GameObject* wavy = Tool("Tool_Wavy")->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(ToolBarHighlight::IsHighlighted(curl));
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(wavy));
  // Calls the listener directly as a repeated press. The highlight must stay on and not toggle
  // off.
  c->ButtonClickListener("Tool_Wavy");
  EXPECT_TRUE(ToolBarHighlight::IsHighlighted(wavy));
}

TEST_F(CutSceneTest, LockedToolPressOpensTheUnlockPopupInsteadOfPickingIt) {
  Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
  GameObject* lock = Tool("Tool_Straightener")->transform()->Find("Lock")->gameObject();
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_FALSE(Tool("Tool_Curl")->transform()->Find("Lock")->gameObject()->activeSelf());
  // The lock is a small badge on the tool's top-right rim, the tool in sight; its clear cover
  // over the whole tool takes the presses.
  const auto* lockRect = lock->GetComponent<platform::RectTransform>();
  const auto* toolRect = Tool("Tool_Straightener")->GetComponent<platform::RectTransform>();
  ASSERT_TRUE(lockRect && toolRect);
  // For a tool 200 wide, the badge may be at most 80 wide and must sit more than 40 to the right
  // of its anchor; the same share of the height applies upward.
  EXPECT_LE(lockRect->sizeDelta().x, 0.4f * toolRect->sizeDelta().x);
  EXPECT_GT(lockRect->anchoredPosition().x, 0.2f * toolRect->sizeDelta().x);
  EXPECT_GT(lockRect->anchoredPosition().y, 0.2f * toolRect->sizeDelta().y);
  platform::Transform* cover = lock->transform()->Find("Cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->GetComponent<platform::RectTransform>()->sizeDelta().x, toolRect->sizeDelta().x);
  OpenAndPick("Tool_Straightener");
  EXPECT_EQ(GlobalValue::currentItemToUnlock, "Tool_Straightener");
  EXPECT_EQ(GlobalValue::currentItemTypeToUnlock, ItemType::Tool);
  EXPECT_FALSE(GlobalValue::itemUnlocked);
  EXPECT_NE(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Straightener);
  // The popup is shown and hidden by moving it along x, not by switching its object off, so its
  // position is what tells open from closed.
  EXPECT_FLOAT_EQ(UnlockPopupManager::instance->transform()->localPosition().x,
                  UnlockPopupManager::kOpenX);
  // Closing unlocks nothing, and tells once that the popup closed.
  int closes = 0;
  // Counts the closing events, since a close handled twice would look the same on screen.
  UnlockPopupManager::instance->OnCloseUnlockPopup.Add([&closes] { ++closes; });
  Tap(UnlockPopupManager::instance->closeButton->gameObject());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(UnlockPopupManager::instance->GreyBG_PopupUnlockItem->activeSelf());
  EXPECT_FLOAT_EQ(UnlockPopupManager::instance->transform()->localPosition().x,
                  UnlockPopupManager::kClosedX);
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(Settings::GetString("Tool_locked_item_list_key"),
            R"(["Tool_Magic3","Tool_Straightener"])");
}

TEST_F(CutSceneTest, WatchedVideoUnlocksTheToolForGoodAndItsLockOpensWithinTheAnimation) {
  Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
  // The video must be loaded before the popup is used. The fixture's instant loads and full fill
  // rate, with the Flush inside Open, make this hold.
  ASSERT_TRUE(AdsManager::instance && AdsManager::instance->IsLoadedRewardedVideo());
  OpenAndPick("Tool_Straightener");
  GameObject* lock = Tool("Tool_Straightener")->transform()->Find("Lock")->gameObject();
  auto* lockImage = lock->GetComponent<platform::UIImage>();
  // The lock opens by changing its sprite, so the closed one is kept to notice the moment it
  // changes.
  const auto closedPicture = lockImage->sprite;

  // Pressed by hand and not through Tap, whose 0.55 s wait at the end would eat into the one
  // second measured below.
  const Vector3 video = UnlockPopupManager::instance->videoButton->transform()->position();
  rt.PointerDown({video.x, video.y});
  rt.RunFrames(1);
  rt.PointerUp({video.x, video.y});
  rt.RunFrames(1);
  platform::AdNetwork::Flush();
  // The answer arrives on the next frame and the scene applies it on the one after.
  ASSERT_TRUE(rt.RunUntil(
      [] { return Settings::GetString("Tool_locked_item_list_key") == R"(["Tool_Magic3"])"; }, 10));
  // Zero point for both timings: the frame in which the tool was seen gone from the stored list.
  const float unlockedAt = platform::Time::time();
  EXPECT_FALSE(GlobalValue::itemUnlocked) << "the scene consumed the flag";
  // Removed from the stored list, and flushed to disk at once.
  platform::SettingsStore onDisk(rt.settings().file());
  // A second store opened on the same file sees what was written to disk, not the values the
  // running game holds in memory.
  EXPECT_EQ(onDisk.GetString("Tool_locked_item_list_key"), R"(["Tool_Magic3"])");

  rt.RunUntil([&] { return lockImage->sprite != closedPicture; }, 300);
  EXPECT_NEAR(platform::Time::time() - unlockedAt, 1.0f, 0.05f) << "the lock opens after 1 s";
  EXPECT_TRUE(lock->activeSelf());
  rt.RunUntil([&] { return !lock->activeSelf(); }, 300);
  // Measured from the unlock, not from the opening: the lock opens at 1.0 s and stays in sight for
  // about 1.7 s more, 2.7 s in all.
  EXPECT_LE(platform::Time::time() - unlockedAt, 2.7f + 0.05f);
  EXPECT_GE(platform::Time::time() - unlockedAt, 2.7f - 0.05f);

  // Now a press picks the tool.
  rt.RunSeconds(0.6f);
  Tap(Tool("Tool_Straightener"));
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::Tool_Straightener);
  EXPECT_EQ(GlobalValue::TOOL_USING, "Tool_Straightener");
}

// The video of an unlock plays over the scene: the game holds still under it, and the tool's
// lock opens only once the ad has closed, where the child sees it.
TEST_F(CutSceneTest, UnderTheUnlockVideoTheGameHoldsAndTheLockOpensAfterTheAdCloses) {
  // Set before the scene loads, so that the video appears as an overlay that has to be closed by
  // hand; the test before this one runs without a presenter.
  platform::AdNetwork::SetPresenter(MakeGameAdPresenter());
  Open(true, R"(["Tool_Magic3","Tool_Straightener"])");
  ASSERT_TRUE(AdsManager::instance && AdsManager::instance->IsLoadedRewardedVideo());
  OpenAndPick("Tool_Straightener");
  GameObject* lock = Tool("Tool_Straightener")->transform()->Find("Lock")->gameObject();
  auto* lockImage = lock->GetComponent<platform::UIImage>();
  const auto closedPicture = lockImage->sprite;

  const Vector3 video = UnlockPopupManager::instance->videoButton->transform()->position();
  rt.PointerDown({video.x, video.y});
  rt.RunFrames(1);
  rt.PointerUp({video.x, video.y});
  rt.RunFrames(1);
  ASSERT_NE(platform::AdOverlay::Current(), nullptr) << "the video is on screen";
  EXPECT_EQ(platform::Time::timeScale(), 0.0f);
  // Kept to prove that the clock stands still; with a time scale of 0 the later comparison can be
  // exact.
  const float heldAt = platform::Time::time();

  // Watched to the end and left open a while: the unlock is stored, the lock waits.
  for (int i = 0; i < 8; ++i) {
    // Eight rounds of a second are well over the 2.7 s the lock animation needs, so one running
    // under the ad would have finished and been caught by the checks below.
    rt.RunSeconds(1);
    platform::AdNetwork::Flush();
  }
  rt.RunFrames(2);
  // The reward is stored while the ad is still open, so it does not depend on the ad being closed;
  // only the animation waits.
  EXPECT_EQ(Settings::GetString("Tool_locked_item_list_key"), R"(["Tool_Magic3"])");
  EXPECT_EQ(lockImage->sprite, closedPicture) << "no lock opens under the ad";
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(platform::Time::time(), heldAt) << "game time holds under the ad";

  // The centre of the close button in a 1080 by 1920 picture with y counted upward: half the
  // button plus its margin in from the right and top edges. A size of 100 and a right margin of 20
  // would give x = 1080 - 50 - 20 = 1010.
  const Vector2 close{1080 - platform::AdOverlay::kCloseSize / 2 - platform::AdOverlay::kCloseRight,
                      1920 - platform::AdOverlay::kCloseSize / 2 - platform::AdOverlay::kCloseTop};
  rt.PointerDown(close);
  rt.RunFrames(1);
  rt.PointerUp(close);
  rt.RunFrames(1);
  ASSERT_EQ(platform::AdOverlay::Current(), nullptr);
  EXPECT_EQ(platform::Time::timeScale(), 1.0f);
  // The animation is timed from the closing of the ad, with the same 1.0 s and 2.7 s as without an
  // overlay. The clock is read after the release frame has run, and the tolerance of 0.1 leaves
  // room for that.
  const float closedAt = platform::Time::time();
  ASSERT_TRUE(rt.RunUntil([&] { return lockImage->sprite != closedPicture; }, 300));
  EXPECT_NEAR(platform::Time::time() - closedAt, 1.0f, 0.1f) << "the lock opens 1 s after";
  ASSERT_TRUE(rt.RunUntil([&] { return !lock->activeSelf(); }, 300));
  EXPECT_NEAR(platform::Time::time() - closedAt, 2.7f, 0.1f);
}

TEST_F(CutSceneTest, ColourBoardGivesTheColourToolItsColour) {
  CutSceneController* c = Open(true);
  OpenAndPick("Tool_Colors");
  EXPECT_TRUE(GlobalValue::IsOpenColorBoard);
  EXPECT_TRUE(c->GreyBG->activeSelf());
  // The board slides along y, unlike the unlock popup, which moves along x.
  EXPECT_FLOAT_EQ(c->PopupCheckColor->transform()->localPosition().y,
                  CutSceneController::kColorBoardOpenY);
  // Opening the board is not yet a choice; the flag turns true only with the swatch pressed below.
  EXPECT_FALSE(GlobalValue::HasPickedColor);

  Tap(c->PopupCheckColor->transform()->Find("Blue")->gameObject());
  // Compared exactly further down, so it is built from the same divisions by 255; a rounded value
  // such as 0.26 for 66 / 255 would not match.
  const platform::Color blue{66 / 255.0f, 110 / 255.0f, 230 / 255.0f, 1};
  EXPECT_TRUE(GlobalValue::HasPickedColor);
  EXPECT_FALSE(GlobalValue::IsOpenColorBoard);
  EXPECT_EQ(TextureManager::instance->colorForColorTouch, blue);
  EXPECT_FALSE(c->GreyBG->activeSelf());
  EXPECT_FLOAT_EQ(c->PopupCheckColor->transform()->localPosition().y,
                  CutSceneController::kPanelClosed);

  // The colour tool now paints the hair it touches.
  HairController* strand = nullptr;
  const Vector2 at = MidHair();
  // Same rule as in MidHair, the first strand with at least 6 nodes, so the strand watched is the
  // one the stroke runs over. Change the two together.
  for (auto& hc : CharScripts::instance->ListMyRope)
    if (hc && hc->currentHairNodeQty >= 6) {
      strand = hc.get();
      break;
    }
  ASSERT_NE(strand, nullptr);
  // Taken by value before the stroke; a reference would change along with the strand and the
  // comparison could not fail to match.
  const auto before = strand->gradientColorArray;
  rt.DragWorld({at.x, at.y + 0.1f}, {at.x, at.y - 0.1f}, 6);
  EXPECT_NE(strand->gradientColorArray, before);
}

TEST_F(CutSceneTest, ClosingTheColourBoardWithoutAColourLeavesTheToolDry) {
  CutSceneController* c = Open(true);
  OpenAndPick("Tool_Colors");
  // Dryness is judged by HasPickedColor staying false; no stroke is made here.
  Tap(c->closeColorPopupBtn->gameObject());
  EXPECT_FALSE(GlobalValue::IsOpenColorBoard);
  EXPECT_FALSE(GlobalValue::HasPickedColor);
  EXPECT_FALSE(c->GreyBG->activeSelf());
}

TEST_F(CutSceneTest, NextWithNoAdvertisementStillLoadsTheMakeUpRoom) {
  Open(true);
  // Drops the loaded interstitial, so the way to the next room cannot depend on an ad being shown
  // and closed.
  AdsManager::instance->destroyInterstitial();
  // Set directly to have something to clear: leaving the room must put the picked tool back to
  // None.
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Curl;
  Tap(CutSceneController::instance->nextBtn->gameObject());
  rt.RunFrames(5);
  EXPECT_EQ(GameObject::Find("CutSceneController"), nullptr);
  EXPECT_TRUE(MakeUpController::instance);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
  EXPECT_EQ(GlobalValue::currentScene, SceneType::MAKE_UP_SCENE);
  // The character walks on with its hair.
  EXPECT_NE(GameObject::Find("MyChar"), nullptr);
}

TEST_F(CutSceneTest, TheCharacterWalksInFromTheCleanSceneWithItsHair) {
  // The fixture registers only an empty room for the clean scene; this test needs the real one,
  // which builds the character and walks it in.
  RegisterCleanScene(rt.scenes());
  platform::Settings::SetInt(GlobalValue::HasReachCleanScene, 1);
  // Both visits are marked as made, so neither room starts its tutorial and the scissors can be
  // picked at the end.
  platform::Settings::SetInt(GlobalValue::HasReachCutScene, 1);
  rt.LoadScene(kCleanSceneName);
  ASSERT_TRUE(rt.RunUntil([] { return GlobalValue::hasReachStablePosition; }, 1200));
  rt.RunUntil([] { return CharScripts::instance && CharScripts::instance->hasInitedHair; }, 300);
  // Plain pointers are kept to compare identity after the change of scene: an equal-looking
  // character built anew must fail the checks.
  CharScripts* chars = CharScripts::instance.get();
  GameObject* character = GameObject::Find("MyChar");
  ASSERT_NE(character, nullptr);
  const size_t strands = chars->ListMyRope.size();

  LoadSalonScene(kCutSceneName);
  rt.RunFrames(5);
  ASSERT_TRUE(CutSceneController::instance);
  EXPECT_EQ(CharScripts::instance.get(), chars) << "the character holder of the clean scene stays";
  EXPECT_EQ(GameObject::Find("MyChar"), character);
  EXPECT_EQ(CharScripts::instance->ListMyRope.size(), strands);
  // It goes on standing where the clean scene put it.
  rt.RunSeconds(1.0f);
  // A second has passed since the load, enough for a new entrance walk to show as a shift. The
  // girls' mark fits because the fixture plays char2.
  EXPECT_NEAR(character->transform()->position().x, kCleanGirlMark.x, 0.25f);
  EXPECT_NEAR(character->transform()->position().y, kCleanGirlMark.y, 0.25f);
  // The hair still answers the tools here.
  OpenAndPick("Tool_Scissors_Straight");
  // Counted after the change of scene, so the drop below comes from this stroke and not from hair
  // lost on the way.
  const int before = TotalHairNodes();
  const Vector2 at = MidHair();
  rt.DragWorld({at.x - 0.4f, at.y}, {at.x + 0.4f, at.y}, 12);
  EXPECT_LT(TotalHairNodes(), before);
}

TEST_F(CutSceneTest, TheDressingRoomLeadsBackToTheCutScene) {
  Open(true);
  // Without this an interstitial could stand between the press and the dressing room.
  AdsManager::instance->destroyInterstitial();
  Tap(CutSceneController::instance->nextBtn->gameObject());
  rt.RunFrames(5);
  GameObject* back = GameObject::Find("BackBtn");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(MakeUpController::instance);
  Tap(back);
  rt.RunFrames(5);
  EXPECT_TRUE(CutSceneController::instance);
  EXPECT_EQ(GlobalValue::currentScene, SceneType::CUT_SCENE);
  EXPECT_FALSE(MakeUpController::instance);
}

TEST_F(CutSceneTest, BackReturnsToTheCleanScene) {
  Open(true);
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Curl;
  Tap(CutSceneController::instance->backBtn->gameObject());
  rt.RunFrames(5);
  // CleanRoom is the one object the fixture's clean scene creates, so finding it shows that the
  // scene was loaded.
  EXPECT_NE(GameObject::Find("CleanRoom"), nullptr);
  EXPECT_EQ(GlobalValue::CurrentPickedTool, ToolEnum::None);
}

TEST_F(CutSceneTest, TouchMoveWithAnyToolHoldsTheNextButtonUntilTheTouchEnds) {
  CutSceneController* c = Open(true);
  OpenAndPick("Tool_Scissors_Straight");
  const Vector2 at = MidHair();
  rt.PointerDownWorld(at);
  rt.RunFrames(1);
  // It is the move that shuts the button, not the press alone, so the finger has to travel before
  // the check.
  rt.PointerMoveWorld({at.x + 0.2f, at.y});
  rt.RunFrames(2);
  EXPECT_FALSE(c->navigationButtons[1]->interactable);
  rt.PointerUpWorld({at.x + 0.2f, at.y});
  rt.RunFrames(2);
  EXPECT_TRUE(c->navigationButtons[1]->interactable);
}

// The tool bar (between the tools too) and the way-out buttons take their own presses: a
// scissors stroke that starts on them and runs over the hair cuts nothing, the same stroke
// started beside the hair cuts.
TEST_F(CutSceneTest, AScissorsStrokeFromTheBarOrTheWayOutCutsNoHair) {
  CutSceneController* c = Open(true);
  OpenAndPick("Tool_Scissors_Straight");
  std::vector<Vector3> shownTools;
  for (auto& tool : c->ListTool)
    if (tool && tool->activeInHierarchy()) shownTools.push_back(tool->transform()->position());
  ASSERT_GE(shownTools.size(), 2u);
  // Buttons are placed in screen pixels and hair in world units, so the hair is converted first
  // and the whole stroke runs in pixels.
  const Vector2 hair = rt.WorldToPixels(MidHair());
  auto stroke = [&](Vector2 from) {
    // Runs on past the hair by 30% of the way there: from x = 100 to hair at 540 the end is 540 +
    // 440 * 0.3 = 672. The stroke thus crosses the strand wherever it starts.
    const Vector2 to = hair + (hair - from) * 0.3f;
    rt.PointerDown(from);
    rt.RunFrames(1);
    for (int f = 1; f <= 12; ++f) {
      rt.PointerMove(from + (to - from) * (static_cast<float>(f) / 12.0f));
      rt.RunFrames(1);
    }
    rt.PointerUp(to);
    rt.RunFrames(2);
  };
  const int full = TotalHairNodes();
  // The middle between the first two shown tools, where no button lies, so the bar itself has to
  // take the press.
  const Vector3 gap = (shownTools[0] + shownTools[1]) * 0.5f;
  const Vector3 back = c->navigationButtons[0]->transform()->position();
  const Vector3 next = c->navigationButtons[1]->transform()->position();
  for (const Vector3& from : {gap, back, next}) {
    stroke({from.x, from.y});
    EXPECT_EQ(TotalHairNodes(), full) << "from " << from.x << ", " << from.y;
  }
  EXPECT_EQ(rt.scenes().GetActiveScene()->name(), kCutSceneName) << "no way out was taken";
  // The counter-check: the same gesture, started 250 pixels left of the hair and ending 75 past
  // it, does cut. Without it the three checks above would also pass if the stroke missed the hair.
  stroke(hair + Vector2{-250, 0});
  EXPECT_LT(TotalHairNodes(), full) << "beside the hair the scissors cut";
}

// Soap still on the hair when the child comes to the styling room (a wash left without the
// shower): the dryer blows the bubbles off and they rise out of the picture, as the room's
// dryer rule turns their gravity upward.
TEST_F(CutSceneTest, TheDryerBlowsLeftoverSoapBubblesOffAndTheyRise) {
  Open(true);
  const std::vector<platform::Ref<GameObject>> bubbles = SoapTheHair(12);
  ASSERT_GE(bubbles.size(), 6u);
  std::vector<float> startY;
  // Index i here belongs to bubbles[i]; the loop below relies on the two lists staying in step.
  for (auto& b : bubbles) startY.push_back(b->transform()->position().y);

  OpenAndPick("Tool_Wind2");
  BlowFromBelow(40);
  int floating = 0, rising = 0;
  for (size_t i = 0; i < bubbles.size(); ++i) {
    GameObject* b = bubbles[i].get();
    ASSERT_TRUE(b);
    auto* body = b->GetComponent<platform::Rigidbody2D>();
    ASSERT_TRUE(body);
    // A bubble still on the hair hangs under a parent, so an active one without a parent and with
    // its body enabled has been blown off. The rest are skipped, as the dryer need not reach them
    // all.
    if (b->activeSelf() && b->transform()->parent() == nullptr && body->enabled()) {
      ++floating;
      // A negative scale turns gravity round, which is what carries the bubble up.
      EXPECT_FLOAT_EQ(body->gravityScale(), -0.5f);
      if (b->transform()->position().y > startY[i] + 0.3f) ++rising;
    }
  }
  // Guards the comparison below, which would hold as 0 == 0 if the dryer had loosened nothing.
  EXPECT_GT(floating, 0) << "the blown-off bubbles float";
  EXPECT_EQ(rising, floating) << "every floating bubble is on its way up";
  // BlowFromBelow leaves the finger down, so the stroke is ended here before the bubbles get time
  // to fade.
  rt.PointerUpWorld(MidHair());
  rt.RunSeconds(2.0f);
  for (auto& b : bubbles) EXPECT_FALSE(b && b->activeSelf()) << "faded and back in the pool";
}

}  // namespace
}  // namespace cut_test
