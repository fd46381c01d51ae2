// The advertising error popup drawn by the real renderer, offscreen; the picture is written to
// SALON_SHOT_DIR (or the working folder) for a look.
#include <gtest/gtest.h>

#include "platform/render/image.h"
#include "platform/ui/text.h"
#include "services/error_popup.h"
#include "services/error_popup_ui.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using namespace salon;
using namespace testing_support;

TEST(ErrorPopupRenderTest, PanelWithIconAndMessageOverADimmedScreen) {
  TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  TestRuntime rt(o);
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  struct Case {
    ErrorAdsState state;
    const char* text;
    const char* shot;
  };
  for (Case c :
       {Case{ErrorAdsState::NoInternet, "No internet, please check your internet connection",
             "error_popup_no_internet.png"},
        Case{ErrorAdsState::NoAdsAvailable, "No ads available", "error_popup_no_ads.png"}}) {
    GameObject* go = Instantiate(ErrorPopupUi::MakeTemplate());
    auto* popup = go->GetComponent<ErrorPopup>();
    popup->SetupErrorPopup(c.text, c.state);
    render.RenderFrame();
    Image shot = render.RenderFrame();
    WritePng(ShotPath(c.shot), shot);
    // Dimmed outside the panel, white inside it, and the message drawn in dark plum.
    EXPECT_LT(Brightness(PixelAt(shot, 20, 20)), 3 * 110) << c.text;
    EXPECT_GT(Brightness(PixelAt(shot, 270 - 190, 480 + 200)), 3 * 240) << c.text;
    ASSERT_TRUE(popup->errorText->texture()) << c.text;
    int dark = 0;
    for (int x = 270 - 180; x < 270 + 180; ++x)
      for (int y = 480 + 95; y < 480 + 160; ++y)
        dark += Brightness(PixelAt(shot, x, y)) < 3 * 140 ? 1 : 0;
    EXPECT_GT(dark, 200) << "message pixels, " << c.text;
    Destroy(go);
    rt.RunFrames(1);
  }
}

}  // namespace
