/*
 * Checks where a grid layout puts its children and how large it asks to be. The table test sets up
 * a panel for each case, calls Apply() directly and converts child positions to offsets from the
 * panel's top-left corner, so the expected numbers can be read like a drawing. The fitter test
 * lets a frame do the layout instead, and checks that the content's height follows the grid's
 * preferred size.
 */
#include "platform/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;
using Grid = GridLayoutGroup;

struct GridCase {
  const char* name;
  Grid::Constraint constraint;
  // Number of columns or rows, as the constraint says; the flexible case passes 0.
  int count;
  Grid::Corner corner;
  Grid::Axis axis;
  TextAnchor alignment;
  int children;
  // Top-left corners of the first, second and last child, from the parent's top-left corner
  // (x right, y down).
  Vector2 first, second, last;
};

// Parent: 500 x 400, padding 10 left, 20 top, 30 right, 40 bottom; cells 100 x 80; spacing 5, 6.
TEST(GridLayoutGroupTest, PlacesCellsByConstraintCornerAxisAndAlignment) {
  using C = Grid::Constraint;
  using K = Grid::Corner;
  using A = Grid::Axis;
  // One column step is 100 + 5 = 105 and one row step 80 + 6 = 86. In the flexible case the 460
  // inside the padding holds four columns, since 4 * 100 + 3 * 5 = 415 and a fifth would need 520.
  // The sixth child is then in column 1 of row 1, at (10 + 105, 20 + 86) = (115, 106). The start
  // corner reorders cells within the block but does not move the block, so "from the upper right"
  // begins at x = 115, not at the panel's right edge.
  const GridCase cases[] = {
      {"flexible fills the width",
       C::Flexible,
       0,
       K::UpperLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       6,
       {10, 20},
       {115, 20},
       {115, 106}},
      {"two columns",
       C::FixedColumnCount,
       2,
       K::UpperLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       5,
       {10, 20},
       {115, 20},
       {10, 192}},
      {"two rows, column first",
       C::FixedRowCount,
       2,
       K::UpperLeft,
       A::Vertical,
       TextAnchor::UpperLeft,
       5,
       {10, 20},
       {10, 106},
       {220, 20}},
      {"from the upper right",
       C::FixedColumnCount,
       2,
       K::UpperRight,
       A::Horizontal,
       TextAnchor::UpperLeft,
       3,
       {115, 20},
       {10, 20},
       {115, 106}},
      {"from the lower left",
       C::FixedColumnCount,
       2,
       K::LowerLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       3,
       {10, 106},
       {115, 106},
       {10, 20}},
      // Block of 2 x 1 cells (205 x 80) centred in the 460 x 340 inside the padding.
      {"centred block",
       C::FixedColumnCount,
       2,
       K::UpperLeft,
       A::Horizontal,
       TextAnchor::MiddleCenter,
       2,
       {10 + 127.5f, 20 + 130},
       {10 + 127.5f + 105, 20 + 130},
       {10 + 127.5f + 105, 20 + 130}},
  };
  for (const auto& c : cases) {
    TestRuntime rt;
    auto* canvas = ui_test::MakeCanvas();
    auto* panel = ui_test::MakeRect(canvas->transform(), "Panel", {}, {500, 400});
    auto* grid = panel->gameObject()->AddComponent<Grid>();
    // The order here is left, right, top, bottom.
    grid->padding = {10, 30, 20, 40};
    grid->cellSize = {100, 80};
    grid->spacing = {5, 6};
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->childAlignment = c.alignment;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < c.children; ++i) {
      // Cells begin at 1 x 1, so the 100 x 80 checked below can only come from the grid.
      auto* k = ui_test::MakeRect(panel->transform(), "Cell" + std::to_string(i), {}, {1, 1});
      // Different pivots must not change where cells go.
      k->SetPivot(i % 2 ? Vector2{0, 0} : Vector2{0.5f, 0.5f});
      kids.push_back(k);
    }
    // An inactive child takes no cell.
    ui_test::MakeRect(panel->transform(), "Hidden", {}, {1, 1})->gameObject()->SetActive(false);
    // Lays out at once, without a frame, so the settings and all children must be in place by now.
    grid->Apply();
    auto topLeft = [&](RectTransform* k) {
      // Child's top-left in the panel's local space, then from the panel's top-left corner.
      const Rect r = k->rect();
      const Vector3 p = k->transform()->localPosition();
      const Rect pr = panel->rect();
      // Local y points up and the table's y points down, hence the subtraction from yMax. For a
      // panel rect from (-250, -200) to (250, 200), a child corner at local (-240, 180) becomes
      // (10, 20).
      return Vector2{p.x + r.xMin() - pr.xMin(), pr.yMax() - (p.y + r.yMax())};
    };
    auto expectAt = [&](RectTransform* k, Vector2 want, const char* which) {
      const Vector2 got = topLeft(k);
      EXPECT_NEAR(got.x, want.x, 1e-3f) << c.name << " " << which;
      EXPECT_NEAR(got.y, want.y, 1e-3f) << c.name << " " << which;
      EXPECT_NEAR(k->rect().width, 100, 1e-4f) << c.name;
      EXPECT_NEAR(k->rect().height, 80, 1e-4f) << c.name;
    };
    expectAt(kids.front(), c.first, "first");
    // Each case needs at least two children; with exactly two, "second" and "last" name the same
    // cell.
    expectAt(kids[1], c.second, "second");
    expectAt(kids.back(), c.last, "last");
  }
}

TEST(GridLayoutGroupTest, ContentSizeFitterGrowsTheContentWithItsItems) {
  TestRuntime rt;
  auto* canvas = ui_test::MakeCanvas();
  // The starting height of 10 is far from the expected 330, so a fitter that did nothing would
  // show.
  auto* content = ui_test::MakeRect(canvas->transform(), "Content", {}, {500, 10});
  auto* grid = content->gameObject()->AddComponent<Grid>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  grid->padding = {5, 5, 5, 5};
  grid->constraint = Grid::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* fit = content->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Seven items in three columns need three rows, the last holding a single item.
  for (int i = 0; i < 7; ++i) ui_test::MakeRect(content->transform(), "Item", {}, {1, 1});
  rt.RunFrames(1);
  // Three rows: 5 + 3 * 100 + 2 * 10 + 5.
  EXPECT_NEAR(content->rect().height, 330, 1e-3f);
  // Across, the sum is the same, 5 + 3 * 100 + 2 * 10 + 5, though the content itself is 500 wide:
  // only the vertical fit is set.
  EXPECT_NEAR(grid->PreferredSize().x, 330, 1e-3f);
}

}  // namespace
