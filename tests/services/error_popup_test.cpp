/*
 * Drives the advertising error popup through a headless runtime, from its template to its closing
 * by touch. Open makes a popup and hands it a text and a state, and Tap sends a press to the
 * screen. The tests then look at the icons, the text and whether the popup still exists. Tests
 * that open several popups remove each before the next, so that only one takes touches.
 */
#include "services/error_popup.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "services/error_popup_ui.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using namespace salon;
using testing_support::TestRuntime;

// Press and release fall in separate frames, so the runtime handles each by itself.
void Tap(TestRuntime& rt, Vector2 px) {
  rt.PointerDown(px);
  rt.RunFrames(1);
  rt.PointerUp(px);
  rt.RunFrames(1);
}

ErrorPopup* Open(TestRuntime& rt, const std::string& text, ErrorAdsState state) {
  GameObject* go = Instantiate(ErrorPopupUi::MakeTemplate());
  auto* popup = go->GetComponent<ErrorPopup>();
  popup->SetupErrorPopup(text, state);
  rt.RunFrames(1);
  return popup;
}

TEST(ErrorPopupTest, StateChoosesTheIconAndTheTextIsShownAsGiven) {
  TestRuntime rt;
  struct Case {
    ErrorAdsState state;
    const char* text;
    bool noAds, noInternet;
  };
  for (Case c : {Case{ErrorAdsState::NoAdsAvailable, "No ads available", true, false},
                 Case{ErrorAdsState::NoInternet,
                      "No internet, please check your internet connection", false, true}}) {
    ErrorPopup* popup = Open(rt, c.text, c.state);
    ASSERT_TRUE(popup->noAdsIcon && popup->noInternetIcon && popup->errorText);
    EXPECT_EQ(popup->noAdsIcon->activeSelf(), c.noAds) << c.text;
    EXPECT_EQ(popup->noInternetIcon->activeSelf(), c.noInternet) << c.text;
    EXPECT_EQ(popup->errorText->text, c.text);
    EXPECT_EQ(popup->text(), c.text);
    Destroy(popup->gameObject());
    rt.RunFrames(1);
  }
}

TEST(ErrorPopupTest, AnyOtherStateLeavesTheIconsAsTheyAre) {
  TestRuntime rt;
  ErrorPopup* popup = Open(rt, "No ads available", ErrorAdsState::NoAdsAvailable);
  // 99 matches neither icon's state, so the icon from the first call stays while the text changes.
  popup->SetupErrorPopup("something else", static_cast<ErrorAdsState>(99));
  EXPECT_TRUE(popup->noAdsIcon->activeSelf());
  EXPECT_FALSE(popup->noInternetIcon->activeSelf());
  EXPECT_EQ(popup->errorText->text, "something else");
}

TEST(ErrorPopupTest, DimmedScreenAndCloseButtonCloseThePopupButThePanelDoesNot) {
  TestRuntime rt;  // the reference screen: 1080 x 1920, the panel in the middle
  struct Case {
    const char* where;
    Vector2 px;
    bool closes;
  };
  // Measured from the centre (540, 960): the panel point is 200 away vertically, the close button
  // at (920, 1400).
  for (Case c : {Case{"panel", {540, 760}, false}, Case{"dimmed screen", {100, 200}, true},
                 Case{"close button", {540 + 380, 960 + 440}, true}}) {
    ErrorPopup* popup = Open(rt, "No ads available", ErrorAdsState::NoAdsAvailable);
    // The Ref turns empty when the popup is destroyed; the plain pointer would dangle.
    Ref<ErrorPopup> ref = popup;
    Tap(rt, c.px);
    EXPECT_EQ(!ref, c.closes) << c.where;
    if (ref) {
      Destroy(ref->gameObject());
      rt.RunFrames(1);
    }
  }
}

TEST(ErrorPopupTest, PopupWithoutItsPartsStillTakesTheText) {
  TestRuntime rt;
  // Added without the template, so icons and text label are unset, yet text() must return the
  // message.
  auto* popup = GameObject::Create("Bare")->AddComponent<ErrorPopup>();
  rt.RunFrames(1);
  popup->SetupErrorPopup("No ads available", ErrorAdsState::NoAdsAvailable);
  EXPECT_EQ(popup->text(), "No ads available");
}

}  // namespace
