#include "app/safe_area_support.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using salon::SafeAreaSupport;
using testing_support::TestRuntime;

TEST(SafeAreaSupportTest, MovesDownByTheNotchBeyondTheFreeBandPlusTheExtra) {
  struct Case {
    float notch;  // screen height minus the top of the safe area, pixels
    float adjust;
    float expectedDown;
  };
  const Case cases[] = {
      {0, 0, 0},    {0, 12, 12},    // no notch: only the extra
      {80, 0, 80},  {100, 5, 105},  // a notch inside the free band counts whole
      {130, 0, 30}, {130, 12, 42},  // beyond it, only what goes past 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notch);
    TestRuntime rt;
    ScreenState& screen = rt.runtime().screen();
    screen.safeArea = {0, 0, static_cast<float>(screen.width),
                       static_cast<float>(screen.height) - c.notch};
    screen.safeAreaOverridden = true;
    GameObject* go = GameObject::Create("TopBar");
    go->transform()->SetLocalPosition({10, 500, 0});
    go->AddComponent<SafeAreaSupport>()->adjustAmount = c.adjust;
    rt.RunFrames(1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 500 - c.expectedDown);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 10);
  }
}

}  // namespace
