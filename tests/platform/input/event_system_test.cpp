/*
 * Checks who hears a pointer press, drag or release: the interface, a world object under it, or
 * nobody. Each test queues pointer events and then runs frames, and it is the frame that delivers
 * them, so what is queued before one RunFrames call is handled together. Recorder components write
 * the messages they get into a shared log, and comparing the whole log proves both the order and
 * that nothing else was heard. World supplies the objects behind the interface, and the scene
 * change tests at the end load scenes around a press to see whether it carries over.
 */
#include "platform/input/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// Writes every pointer message it gets into a shared log.
struct Recorder : Component {
  // Not owned. It must be set before the first message arrives, because Put writes through it
  // unchecked; Record does so right after adding the component.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // Entries read "tag:what", for example "hair:MouseDown", so one log can hold several objects and
  // still be filtered by tag.
  void Put(const std::string& what) { log->push_back(tag + ":" + what); }
  void OnMouseDown() override { Put("MouseDown"); }
  void OnMouseDrag() override { Put("MouseDrag"); }
  void OnMouseUp() override { Put("MouseUp"); }
  void OnMouseUpAsButton() override { Put("MouseUpAsButton"); }
  void OnPointerDown(const PointerEventData&) override { Put("Down"); }
  void OnPointerUp(const PointerEventData&) override { Put("Up"); }
  void OnPointerClick(const PointerEventData&) override { Put("Click"); }
  void OnBeginDrag(const PointerEventData& e) override {
    Put("BeginDrag");
    // Takes the place of the press, not the place where the drag was recognised, so a test can
    // tell the two apart.
    dragStart = e.pressPosition;
  }
  void OnDrag(const PointerEventData& e) override {
    Put("Drag");
    // Sums the steps of the drag, which shows whether movement before the drag began is counted.
    dragTotal += e.delta;
  }
  void OnEndDrag(const PointerEventData&) override { Put("EndDrag"); }
  Vector2 dragStart, dragTotal;
};

Recorder* Record(GameObject* go, std::vector<std::string>& log, const std::string& tag) {
  auto* r = go->AddComponent<Recorder>();
  r->log = &log;
  r->tag = tag;
  return r;
}

// A world object "under" the whole screen, as the host's collider picker would report it.
struct World {
  // Read by the picker at every call, so a test can change what lies under the pointer by
  // assigning here.
  GameObject* hair = nullptr;
  GameObject* other = nullptr;
  // The picker keeps a pointer to this World, so the World must stay where it is while frames are
  // run.
  World(TestRuntime& rt, std::vector<std::string>& log) {
    hair = GameObject::Create("Hair");
    other = GameObject::Create("Other");
    Record(hair, log, "hair");
    Record(other, log, "other");
    // Left half of the screen is the hair, right half the other object.
    EventSystem::Install(rt.runtime())->colliderPicker = [this](Vector2 px) {
      // The middle column, 540, already belongs to the other object.
      return px.x < 540 ? hair : other;
    };
  }
};

// The centre of a 1080 by 1920 screen. In a World this point lies over `other`, not over the hair.
constexpr Vector2 kCentre{540, 960};

// Keeps the entries that start with `prefix`, in their order. rfind with position 0 can match only
// at the very start.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(EventSystemTest, PressOnAButtonDoesNotReachTheColliderUnderIt) {
  TestRuntime rt;
  std::vector<std::string> log;
  World world(rt, log);
  auto* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  // An offset of -270 from the centre puts the button around x = 270, reaching from 170 to 370.
  // That is over the hair's half, so a press that leaked through would show up as a hair message.
  auto* b = ui_test::MakeButton(canvas->transform(), "Tool", {-270, 0}, {200, 200}, &clicks);
  Record(b->gameObject(), log, "button");
  rt.RunFrames(1);
  const Vector2 onButton{270, 960};
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject() == false);
  rt.PointerDown(onButton);
  rt.RunFrames(1);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  // Five pixels stay on the button and do not start a drag, so the release still counts as a
  // click.
  rt.PointerMove(onButton + Vector2{0, 5});
  rt.RunFrames(1);
  rt.PointerUp(onButton + Vector2{0, 5});
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"button:Down", "button:Up", "button:Click"}));

  // Beside the button the hair gets the press.
  log.clear();
  // Left of the button's edge at 170 and still in the hair's half.
  rt.PointerDown({100, 300});
  rt.RunFrames(1);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  rt.PointerUp({100, 300});
  rt.RunFrames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"hair:MouseDown", "hair:MouseUp", "hair:MouseUpAsButton"}));
}

TEST(EventSystemTest, DragStartedOnAColliderKeepsDeliveringToIt) {
  TestRuntime rt;
  std::vector<std::string> log;
  World world(rt, log);
  rt.RunFrames(1);
  rt.PointerDown({200, 900});
  rt.RunFrames(1);
  // Across onto the other object and back up: still the hair's drag.
  for (float x : {400.0f, 700.0f, 900.0f}) {
    rt.PointerMove({x, 900});
    rt.RunFrames(1);
  }
  // MouseDrag comes for every frame the press is held, moved or not. Three moves and this still
  // frame make the four drags expected below.
  rt.RunFrames(1);  // held without moving
  rt.PointerUp({900, 900});
  rt.RunFrames(1);
  // There is no MouseUpAsButton at the end, because the release at x = 900 is over the other
  // object and not the one pressed.
  EXPECT_EQ(log, (std::vector<std::string>{"hair:MouseDown", "hair:MouseDrag", "hair:MouseDrag",
                                           "hair:MouseDrag", "hair:MouseDrag", "hair:MouseUp"}));
  EXPECT_TRUE(Only(log, "other").empty());
  EXPECT_EQ(EventSystem::current()->colliderPress(), nullptr);
}

TEST(EventSystemTest, ColliderDestroyedDuringItsDragHearsNothingMore) {
  TestRuntime rt;
  std::vector<std::string> log;
  World world(rt, log);
  rt.RunFrames(1);
  rt.PointerDown({200, 900});
  rt.RunFrames(1);
  // Destroyed in the middle of its press, so the event system still has it as the press target
  // when the next move arrives.
  Destroy(world.hair);
  rt.PointerMove({250, 900});
  rt.RunFrames(1);
  rt.PointerUp({250, 900});
  // Cleared before the frame that handles the release, so the picker does not hand out a destroyed
  // object.
  world.hair = nullptr;  // the picker now reports nothing on the left
  rt.RunFrames(1);
  // Once destruction is asked for, the object hears nothing more.
  EXPECT_EQ(log, (std::vector<std::string>{"hair:MouseDown"}));
}

TEST(EventSystemTest, UIDragDeliversBeginDragEndAfterTheThreshold) {
  TestRuntime rt;
  std::vector<std::string> log;
  World world(rt, log);
  auto* canvas = ui_test::MakeCanvas();
  auto* panel = ui_test::MakeImage(canvas->transform(), "Panel", {}, {800, 800});
  auto* rec = Record(panel->gameObject(), log, "panel");
  rt.RunFrames(1);
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  rt.PointerMove(kCentre + Vector2{4, 0});  // under the threshold
  rt.RunFrames(1);
  EXPECT_EQ(Only(log, "panel:BeginDrag").size(), 0u);
  for (int i = 1; i <= 3; ++i) {
    // The stops are 24, 44 and 64 pixels from the press. The first of them passes the threshold
    // and brings BeginDrag and a Drag in the same frame.
    rt.PointerMove(kCentre + Vector2{4.0f + 20 * i, 0});
    rt.RunFrames(1);
  }
  rt.PointerUp(kCentre + Vector2{64, 0});
  rt.RunFrames(1);
  // Up comes before EndDrag, and there is no Click although the release is over the panel: a press
  // that became a drag no longer clicks.
  EXPECT_EQ(log,
            (std::vector<std::string>{"panel:Down", "panel:BeginDrag", "panel:Drag", "panel:Drag",
                                      "panel:Drag", "panel:Up", "panel:EndDrag"}));
  EXPECT_EQ(rec->dragStart, kCentre);
  // 64 - 4 = 60: the four pixels moved before the drag began are not part of any delta.
  EXPECT_NEAR(rec->dragTotal.x, 60, 1e-4f);
  EXPECT_TRUE(Only(log, "hair").empty());
}

TEST(EventSystemTest, DragOnAButtonInAScrollViewScrollsAndCancelsTheClick) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* view = ui_test::MakeImage(canvas->transform(), "View", {}, {600, 600});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = ui_test::MakeRect(view->transform(), "Content", {}, {600, 2000});
  scroll->content = content;
  // Leaves vertical scrolling only, and the 2000 high content in a 600 high view gives it room to
  // move.
  scroll->horizontal = false;
  int clicks = 0;
  auto* item = ui_test::MakeButton(content->transform(), "Item", {}, {200, 200}, &clicks);
  rt.RunFrames(1);

  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // The press goes to the button first. Only the drag that follows takes it away for the scroll
  // view.
  EXPECT_TRUE(item->isPressed());
  for (int i = 1; i <= 4; ++i) {
    rt.PointerMove(kCentre + Vector2{0, 30.0f * i});
    rt.RunFrames(1);
  }
  EXPECT_FALSE(item->isPressed());
  EXPECT_TRUE(scroll->isDragging());
  rt.PointerUp(kCentre + Vector2{0, 120});
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 0);
  // The finger went up 120 pixels in all. The check asks for more than 80, so it does not depend
  // on how much of the way is used up before scrolling starts.
  EXPECT_GT(content->anchoredPosition().y, 80);

  // A plain tap on the item still clicks it.
  scroll->StopMovement();
  rt.RunFrames(1);
  // The item has moved up with the content, so its place on the screen is worked out again instead
  // of using the centre.
  const Vector3 c = item->transform()->position();
  const Vector2 at = canvas->WorldToScreenPoint(c);
  rt.PointerDown(at);
  rt.RunFrames(1);
  rt.PointerUp(at);
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, PressAndReleaseWithinOneFrameIsAFullTap) {
  TestRuntime rt;
  std::vector<std::string> log;
  World world(rt, log);
  auto* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  ui_test::MakeButton(canvas->transform(), "Quick", {}, {200, 200}, &clicks);
  rt.RunFrames(1);
  // Both events are queued before a frame runs, so the one frame has to deliver the press as well
  // as the release.
  rt.PointerDown(kCentre);
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  rt.PointerDown({100, 100});
  rt.PointerUp({100, 100});
  rt.RunFrames(1);
  // The log holds only the second tap. The first was on the button and left no message for the
  // world object behind it.
  EXPECT_EQ(log,
            (std::vector<std::string>{"hair:MouseDown", "hair:MouseUp", "hair:MouseUpAsButton"}));
}

TEST(EventSystemTest, APressTheInterfaceTookIsKnownUntilTheFrameAfterItsRelease) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  int clicks = 0;
  ui_test::MakeButton(canvas->transform(), "Tool", {-270, 0}, {200, 200}, &clicks);
  rt.RunFrames(1);
  const Vector2 onButton{270, 960}, beside{800, 300};
  // Tap queues a press and a release for the same frame, and Nothing runs a frame without input.
  enum class Act { Down, Move, Up, Tap, Nothing };
  struct Step {
    Act act;
    Vector2 at;
    // The answer expected after the step's frame. It follows where the press began: it stays true
    // when the pointer leaves the button and in the frame of the release, and it is false for a
    // press begun beside the button.
    bool taken;
  };
  // Read after each frame, as game code running in that frame would see it.
  const Step steps[] = {
      {Act::Down, onButton, true},   {Act::Move, beside, true},       {Act::Up, beside, true},
      {Act::Nothing, beside, false}, {Act::Down, beside, false},      {Act::Up, beside, false},
      {Act::Tap, onButton, true},    {Act::Nothing, onButton, false}, {Act::Tap, beside, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    if (s.act == Act::Down || s.act == Act::Tap) rt.PointerDown(s.at);
    if (s.act == Act::Move) rt.PointerMove(s.at);
    if (s.act == Act::Up || s.act == Act::Tap) rt.PointerUp(s.at);
    rt.RunFrames(1);
    // Steps 0 to 3 give true, true, true, false: the release frame still counts and the frame
    // after it does not. Step 6 shows the same for a press and release inside one frame.
    EXPECT_EQ(EventSystem::current()->pressTakenByUI(), s.taken) << "step " << i;
  }
  // The first press was released beside the button and does not click, which leaves the tap of
  // step 6.
  EXPECT_EQ(clicks, 1) << "the tap on the button is a full click";
}

}  // namespace

// Two scenes with a button each at the same place, as the title screen's play button sits over
// a card of the character choice.
class SceneChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [name, clicks] : {std::pair{"A", &clicksA}, std::pair{"B", &clicksB}}) {
      // The builder runs at every load, so each visit gets a new button. The counters live in the
      // fixture and go on counting across visits.
      rt.scenes().RegisterScene(name, [this, name, clicks](Scene&) {
        auto* canvas = ui_test::MakeCanvas();
        auto* b = ui_test::MakeButton(canvas->transform(), name, {0, 0}, {300, 300}, clicks);
        Record(b->gameObject(), log, name);
      });
    }
    rt.LoadScene("A");
    // A tap in the first frame after a load is ignored, so this frame has to pass before a test's
    // first press can count.
    rt.RunFrames(1);
  }
  // What the game code that reads the pointer directly sees this frame.
  std::string Raw() {
    // "d" is pressed in this frame, "h" held and "u" released. The frame of a press reads "dh",
    // and an empty string means that the game sees no pointer at all.
    return std::string(Input::GetMouseButtonDown(0) ? "d" : "") +
           (Input::GetMouseButton(0) ? "h" : "") + (Input::GetMouseButtonUp(0) ? "u" : "");
  }
  TestRuntime rt;
  std::vector<std::string> log;
  int clicksA = 0, clicksB = 0;
};

TEST_F(SceneChangeTest, PressHeldAcrossALoadIsIgnoredUntilReleased) {
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // Asked for while the finger is down on A. B's button lies at the same place and would be under
  // the finger at the release.
  rt.scenes().LoadScene("B");
  rt.RunFrames(1);  // the load completes with the finger still down
  std::string raw;
  for (int i = 0; i < 3; ++i) {
    rt.PointerMove(kCentre + Vector2{0, float(i)});
    rt.RunFrames(1);
    // Collected over three held frames and the frame of the release, so a single leaked state in
    // one of them fails the test.
    raw += Raw();
  }
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  raw += Raw();
  EXPECT_EQ(raw, "");
  EXPECT_EQ(clicksB, 0);
  // Only B's messages are checked, because A was rightly told of the press before it went away.
  EXPECT_EQ(Only(log, "B"), std::vector<std::string>{});
  EXPECT_FALSE(EventSystem::current()->uiHasPress());
  // The next press is a press like any other.
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(SceneChangeTest, TapInTheFrameAfterALoadIsIgnored) {
  // Taps on A load B at once, as a mashed play button does.
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  ASSERT_EQ(clicksA, 1);
  rt.scenes().LoadScene("B");
  rt.RunFrames(1);
  // Made while B was being built, before it was drawn: a quick tap, and a held one.
  rt.PointerDown(kCentre);
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  // Code that reads the pointer directly must miss the tap too, not just the button.
  EXPECT_EQ(Raw(), "");
  rt.scenes().LoadScene("A");
  rt.RunFrames(1);
  rt.PointerDown(kCentre);
  // Held well past the first frame: a press is judged by when it began, so waiting does not make
  // it count.
  rt.RunFrames(30);
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(clicksB, 0);
  // Still the one click from the start, although A has been loaded again with a new button.
  EXPECT_EQ(clicksA, 1);
  // One frame later the screen is there to be seen, and a tap counts.
  rt.RunFrames(1);
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(Raw(), "dh");
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(clicksA, 2);
}

TEST_F(SceneChangeTest, SceneLoadedOnTopKeepsThePress) {
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // An additive load leaves scene A in place, so the press keeps its meaning and is not dropped as
  // in a full change of scene.
  rt.scenes().LoadScene("B", LoadSceneMode::Additive);
  rt.RunFrames(1);
  // "h" without "d": the press goes on and is not reported as a new one.
  EXPECT_EQ(Raw(), "h");
  rt.PointerUp(kCentre);
  rt.RunFrames(1);
  EXPECT_EQ(Raw(), "u");
}
