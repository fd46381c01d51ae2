#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// The colour of the first vertex of each quad, in drawing order.
std::vector<std::uint8_t> Reds(const DrawList& list) {
  std::vector<std::uint8_t> out;
  // The step of four holds for plain images, which are one quad each. The callers give red as n /
  // 255, so the byte read back is n and serves as the quad's label.
  for (size_t i = 0; i < list.vertices().size(); i += 4) out.push_back(list.vertices()[i].r);
  return out;
}

TEST(UISystemTest, DrawsCanvasesBySortingOrderAndNestedOverridesAsTheirOwnLayer) {
  TestRuntime rt;
  auto* a = ui_test::MakeCanvas("A", 3);
  auto* b = ui_test::MakeCanvas("B", -1);
  ui_test::MakeImage(a->transform(), "a1", {}, {10, 10}, {10 / 255.0f, 0, 0, 1});
  ui_test::MakeImage(b->transform(), "b1", {}, {10, 10}, {20 / 255.0f, 0, 0, 1});
  // A nested canvas inside B that draws above A.
  auto* nestedGo = GameObject::Create("Nested", b->transform());
  auto* nested = nestedGo->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 5;
  ui_test::MakeImage(nestedGo->transform(), "n1", {}, {10, 10}, {30 / 255.0f, 0, 0, 1});
  ui_test::MakeImage(b->transform(), "b2", {}, {10, 10}, {40 / 255.0f, 0, 0, 1});

  DrawList list;
  UISystem::current()->Draw(list, {1080, 1920});
  // B has order -1 and comes first with 20 and 40, then A at 3 with 10, then the nested canvas at
  // 5 with 30, although it was created between b1 and b2.
  EXPECT_EQ(Reds(list), (std::vector<std::uint8_t>{20, 40, 10, 30}));

  // An inactive canvas draws nothing; a nested canvas without override is part of its parent.
  a->gameObject()->SetActive(false);
  nested->overrideSorting = false;
  list.Clear();
  UISystem::current()->Draw(list, {1080, 1920});
  // Without the override the order 5 no longer counts, and the nested image falls back to its
  // place among B's children, between b1 and b2.
  EXPECT_EQ(Reds(list), (std::vector<std::uint8_t>{20, 30, 40}));
  EXPECT_EQ(UISystem::current()->Raycast({540, 960})->name(), "b2");
}

TEST(UISystemTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  auto* panel = ui_test::MakeImage(canvas->transform(), "Panel", {}, {200, 100});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask2D>();
  // The child overhangs the panel on every side. A point 90 above the centre is therefore within
  // the child's 200 but beyond the mask's 50, which makes the miss below the mask's doing.
  auto* child = ui_test::MakeImage(panel->transform(), "Child", {}, {400, 400});
  child->color.a = 0.5f;
  DrawList list;
  UISystem::current()->Draw(list, {1080, 1920});
  ASSERT_EQ(list.vertices().size(), 8u);
  // The group's alpha multiplies the graphic's own: the panel gets 0.5 * 255, about 128, and the
  // child 0.5 * 0.5 * 255, about 64. Vertex 4 is the first of the child's quad.
  EXPECT_NEAR(list.vertices()[0].a, 128, 1);
  EXPECT_NEAR(list.vertices()[4].a, 64, 1);
  // The child is clipped to the panel: 200 x 100 around the screen centre (top-left origin).
  const DrawCommand& last = list.commands().back();
  ASSERT_TRUE(last.state.clipped);
  EXPECT_EQ(last.state.clip, (ClipRect{440, 910, 200, 100}));
  // Outside the mask the child is not hit, inside it is.
  EXPECT_EQ(UISystem::current()->Raycast({540, 1050}), nullptr);
  EXPECT_EQ(UISystem::current()->Raycast({540, 960}), child->gameObject());
}

TEST(UISystemTest, AGraphicScaledToNothingTakesNoPress) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas("C", 0);
  ui_test::MakeImage(canvas->transform(), "under", {}, {1080, 1920}, {1, 0, 0, 1});
  auto* dim = ui_test::MakeImage(canvas->transform(), "dim", {}, {100, 100}, {0, 0, 0, 1});
  EXPECT_EQ(UISystem::current()->Raycast({540, 960})->name(), "dim");
  EXPECT_EQ(UISystem::current()->Raycast({100, 1800})->name(), "under");
  // Both axes flattened, then x alone, then y alone. The point tested at the centre lies exactly
  // on the collapsed image, where a careless inside test could still report a hit.
  for (Vector3 scale : {Vector3{0, 0, 0}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
    dim->transform()->SetLocalScale(scale);
    EXPECT_EQ(UISystem::current()->Raycast({540, 960})->name(), "under");
    EXPECT_EQ(UISystem::current()->Raycast({100, 1800})->name(), "under");
  }
}

TEST(UISystemTest, DestroyedCanvasIsForgotten) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  ui_test::MakeImage(canvas->transform(), "Panel", {}, {200, 100});
  // The canvas lives through a frame before it goes, so the system has already met it when it is
  // destroyed.
  rt.RunFrames(1);
  Destroy(canvas->gameObject());
  rt.RunFrames(1);
  DrawList list;
  UISystem::current()->Draw(list, {1080, 1920});
  EXPECT_TRUE(list.vertices().empty());
  EXPECT_EQ(UISystem::current()->Raycast({540, 960}), nullptr);
}

// Three 100 x 100 cells in a row at the top-left of a 300 x 300 grid in the middle of the screen
// (x 390..690, y 810..1110), and a picture hung from the canvas's top-left corner.
struct LayoutFixture {
  Canvas* canvas = ui_test::MakeCanvas();
  RectTransform* gridRect = ui_test::MakeRect(canvas->transform(), "Grid", {}, {300, 300});
  GridLayoutGroup* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
  UIImage* cells[3] = {ui_test::MakeImage(gridRect->transform(), "Cell0", {}, {10, 10}),
                       ui_test::MakeImage(gridRect->transform(), "Cell1", {}, {10, 10}),
                       ui_test::MakeImage(gridRect->transform(), "Cell2", {}, {10, 10})};
  RectTransform* corner =
      ui_test::MakeImage(canvas->transform(), "Corner", {100, -100}, {100, 100})->rectTransform();
  LayoutFixture() { corner->SetAnchors({0, 1}, {0, 1}); }
};

std::string HitName(Vector2 screen) {
  GameObject* hit = UISystem::current()->Raycast(screen);
  return hit ? hit->name() : "";
}

// Each change reaches the rectangles only through a layout pass; the raycast right after it,
// in the same frame, must already find the new places.
TEST(UISystemTest, AChangeBetweenTwoRaycastsIsSeenByTheSecond) {
  struct Case {
    const char* what;
    std::function<void(LayoutFixture&)> change;
    Vector2 point;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"the grid's cell size",
       [](LayoutFixture& f) {
         f.grid->cellSize = {150, 150};
       },
       {640, 1000},
       "",
       "Cell1"},
      {"a cell switched off",
       [](LayoutFixture& f) { f.cells[0]->gameObject()->SetActive(false); },
       {440, 1060},
       "Cell0",
       "Cell1"},
      {"the order of the cells",
       [](LayoutFixture& f) { f.cells[2]->transform()->SetSiblingIndex(0); },
       {440, 1060},
       "Cell0",
       "Cell2"},
      {"the grid's size",
       [](LayoutFixture& f) {
         f.gridRect->SetSizeDelta({400, 400});
       },
       {390, 1130},
       "",
       "Cell0"},
      {"the canvas's scale",
       [](LayoutFixture& f) {
         f.canvas->screenMatchMode = Canvas::ScreenMatchMode::ConstantPixelSize;
         f.canvas->constantScaleFactor = 2;
       },
       {250, 1700},
       "",
       "Corner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRuntime rt;
    LayoutFixture f;
    rt.RunFrames(1);
    UISystem* ui = UISystem::current();
    EXPECT_EQ(HitName(c.point), c.before);
    const long long passes = ui->layoutPassCount();
    EXPECT_EQ(HitName(c.point), c.before);
    EXPECT_EQ(ui->layoutPassCount(), passes) << "nothing changed, so no new pass";
    c.change(f);
    EXPECT_EQ(HitName(c.point), c.after);
    EXPECT_GT(ui->layoutPassCount(), passes);
  }
}

TEST(UISystemTest, IdleFramesLayOutNothingAndAMoveLaysOutOnce) {
  TestRuntime rt;
  LayoutFixture f;
  rt.RunFrames(2);
  UISystem* ui = UISystem::current();
  const long long idle = ui->layoutPassCount();
  rt.RunFrames(10);
  EXPECT_EQ(ui->layoutPassCount(), idle);
  // A rectangle moving every frame (a tween) is laid out once a frame, not before each use.
  for (int i = 1; i <= 10; ++i) {
    f.corner->SetAnchoredPosition({100, -100.0f - static_cast<float>(i)});
    rt.RunFrames(1);
  }
  EXPECT_EQ(ui->layoutPassCount(), idle + 10);
}

}  // namespace
