// Long random play of the cut scene under the sanitizers: every tool picked through its button
// at random, strokes of random length over the hair and beside it, the colour board used, the
// unlock popup opened and closed. Nothing may crash, leak or trip an assertion.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "scenes/cut/cut_scene_fixture.h"
#include "scenes/cut/hanging_link.h"
#include "unlock/unlock_popup_manager.h"

namespace cut_test {
namespace {

TEST_F(CutSceneFixture, TenThousandFramesOfRandomStrokesWithRandomTools) {
  CutSceneController* c = Open(true, R"(["Tool_Braid"])");
  ASSERT_NE(c, nullptr);
  // Hanging links for the spray and the dryer to act on.
  const Link sparkly = MakeLink("Garland", true);
  const Link plain = MakeLink("Ribbon", false);
  std::vector<std::string> tools;
  for (const auto& tab : CutToolTabs())
    for (const auto& e : tab.tools) tools.push_back(e.objectName);

  rt.ClearLogs();
  platform::RandomSource random(20261223);
  int frames = 0;
  int strokes = 0;
  std::string lastStrokeTool;
  const int kFrames = 10000;
  while (frames < kFrames) {
    const std::string tool =
        tools[static_cast<size_t>(random.Range(0, static_cast<int>(tools.size())))];
    // Pick through the tab and the button (a locked tool opens its popup instead).
    const auto& tabs = CutToolTabs();
    for (size_t t = 0; t < tabs.size(); ++t)
      for (const auto& e : tabs[t].tools)
        if (tool == e.objectName) c->btnGroup[t]->onClick.Raise();
    if (platform::Button* b = ToolButton(tool)) b->onClick.Raise();
    if (Tool(tool)->transform()->Find("Lock")->gameObject()->activeSelf()) {
      c->ShowUnlockPopUp(tool);
      rt.RunFrames(3);
      c->DisablePopupCheck(nullptr);
      frames += 3;
    }
    // The colour board opened by the colour tool: choose a swatch or close it.
    if (GlobalValue::IsOpenColorBoard) {
      rt.RunFrames(2);
      platform::Transform* board = c->PopupCheckColor->transform();
      if (random.Range(0, 2) == 0) {
        board->GetChild(random.Range(0, 12))
            ->gameObject()
            ->GetComponent<platform::Button>()
            ->onClick.Raise();
      } else {
        c->DisablePopupColorCheck(nullptr);
      }
      frames += 2;
    }
    // A few strokes with this tool, over the head or anywhere on screen.
    const int n = random.Range(1, 4);
    for (int s = 0; s < n && frames < kFrames; ++s) {
      const Vector2 from{random.Range(-2.5f, 2.5f), random.Range(-3.0f, 3.5f)};
      const Vector2 to{random.Range(-2.5f, 2.5f), random.Range(-3.0f, 3.5f)};
      const int len = random.Range(2, 40);
      lastStrokeTool = GlobalValue::TOOL_USING;
      rt.DragWorld(from, to, len);
      frames += len + 2;
      ++strokes;
      if (random.Range(0, 5) == 0) {
        rt.RunFrames(10);  // let the hair settle now and then
        frames += 10;
      }
    }
  }
  EXPECT_GT(strokes, 100);
  // The scene is still whole and usable.
  ASSERT_TRUE(CutSceneController::instance);
  EXPECT_TRUE(CharScripts::instance && CharScripts::instance->myChar);
  // The last stroke left the sparkly links as its tool leaves them: the dryer lets them fall,
  // the spray and every other tool still them; links without particles are never touched.
  EXPECT_FLOAT_EQ(sparkly.body->gravityScale(), lastStrokeTool == "Tool_Wind2" ? 20.0f : 0.0f)
      << lastStrokeTool;
  if (lastStrokeTool == "Tool_Wind2") {
    EXPECT_TRUE(GlobalValue::is20);
  }
  if (lastStrokeTool == "Tool_Spray") {
    EXPECT_FALSE(GlobalValue::is20);
  }
  EXPECT_FLOAT_EQ(plain.body->gravityScale(), 1);
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace cut_test
