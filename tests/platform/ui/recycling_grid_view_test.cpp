/*
 * Exercises a scrolling grid that keeps cell objects only for the rows in view and binds them
 * again as others scroll in. A fixture builds the scroll view and records which item each cell was
 * last bound to; the tests then scroll by touch, by fling or by call and compare that record, and
 * the cells' positions, with the range the view reports. Counts of created cells show whether
 * objects are reused rather than added. The runtime must exist before the fixture is built.
 */
#include "platform/ui/recycling_grid_view.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_test_scene.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// A 600 x 400 window at the screen centre; cells of 100 x 100 with 50 spacing, four to a row
// (600 = 4 * 100 + 3 * 50 + 50 spare), so a row takes 150 and the window shows about 3 rows.
struct Grid {
  ScrollRect* scroll = nullptr;
  RecyclingGridView* grid = nullptr;
  // Binding a cell again overwrites its entry, and a pooled cell keeps its old one, so the keys
  // are all the cells bound so far.
  std::map<const GameObject*, int> shown;  // what each cell was last bound to

  explicit Grid(int count) {
    auto* canvas = ui_test::MakeCanvas();
    auto* view = ui_test::MakeImage(canvas->transform(), "View", {}, {600, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = RectTransform::Of(GameObject::Create("Content", view->transform()));
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->content = content;
    grid = view->gameObject()->AddComponent<RecyclingGridView>();
    grid->scrollRect = scroll;
    grid->cellSize = {100, 100};
    grid->spacing = {50, 50};
    // With no spare rows, the cell counts in the tests are exactly those of the rows in view.
    grid->extraRows = 0;
    grid->createCell = [](Transform* parent) {
      return ui_test::MakeImage(parent, "Cell", {}, {100, 100})->gameObject();
    };
    // The callback holds this object's address, so a Grid must not be copied or moved while its
    // view can still bind cells.
    grid->bindCell = [this](GameObject* cell, int index) { shown[cell] = index; };
    // Comes last because cells are made and bound through the sizes and callbacks set above.
    grid->ResetItems(count);
  }
  RectTransform* content() const { return scroll->content.get(); }
  // Every bound cell shows the item of its place, and sits where that item belongs.
  void ExpectCellsMatchTheirPlaces() const {
    // Starts as an empty range, so the check below fails if nothing is visible. Call this only
    // while the list has items in view.
    int first = 0, last = -1;
    grid->VisibleRange(first, last);
    ASSERT_LE(first, last);
    for (int i = first; i <= last; ++i) {
      GameObject* cell = grid->CellForItem(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_TRUE(cell->activeSelf()) << i;
      EXPECT_EQ(shown.at(cell), i);
      const Vector2 at = RectTransform::Of(cell)->anchoredPosition();
      // 25 is half the spare 50, which centres the row, and the next 50 leads to the middle of the
      // cell. Item 6 is in column 2 of row 1, at (25 + 50 + 300, -(50 + 150)) = (375, -200).
      EXPECT_NEAR(at.x, 25 + 50 + 150.0f * static_cast<float>(i % 4), 1e-3f) << i;
      EXPECT_NEAR(at.y, -(50 + 150.0f * static_cast<float>(i / 4)), 1e-3f) << i;
    }
  }
};

constexpr Vector2 kCentre{540, 960};

TEST(RecyclingGridViewTest, OnlyTheCellsInTheWindowExist) {
  TestRuntime rt;
  Grid g(40);
  rt.RunFrames(1);
  EXPECT_EQ(g.grid->ColumnCount(), 4);
  // 40 items in four columns make 10 rows, 1450 high with the gaps between them.
  EXPECT_NEAR(g.content()->sizeDelta().y, 10 * 100 + 9 * 50, 1e-3f);
  int first = 0, last = -1;
  g.grid->VisibleRange(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 11);  // rows 0..2 reach into the 400 px window
  EXPECT_EQ(g.grid->visibleCellCount(), 12);
  EXPECT_EQ(g.grid->createdCellCount(), 12);
  g.ExpectCellsMatchTheirPlaces();
  EXPECT_EQ(g.grid->CellForItem(30), nullptr);
}

TEST(RecyclingGridViewTest, TouchScrollingReusesCellsForTheItemsComingIntoView) {
  TestRuntime rt;
  Grid g(40);
  rt.RunFrames(1);
  std::set<const GameObject*> made;
  for (auto& [cell, index] : g.shown) made.insert(cell);
  // Swipe up 600 px slowly (no fling), then let go.
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // The pointer leaves the window, whose upper edge is at y = 1160, on its way to 1560; the drag
  // has to go on regardless.
  for (int i = 1; i <= 30; ++i) {
    rt.PointerMove(kCentre + Vector2{0, 20.0f * static_cast<float>(i)});
    rt.RunFrames(1);
  }
  // Holding still before the release lets the drag's speed die away, so that no fling follows.
  rt.RunFrames(10);
  rt.PointerUp(kCentre + Vector2{0, 600});
  rt.RunFrames(2);
  EXPECT_GT(g.content()->anchoredPosition().y, 500);
  int first = 0, last = -1;
  g.grid->VisibleRange(first, last);
  // Row 2 ends at 400, so once the content has moved more than 500, row 3 is the earliest in view,
  // and it begins with item 12.
  EXPECT_GE(first, 12);
  g.ExpectCellsMatchTheirPlaces();
  // The cells are the same objects, bound again.
  EXPECT_LE(g.grid->createdCellCount(), 16);
  // Finding one cell from the first screenful is enough: the return ends the test before the
  // failure below.
  for (int i = first; i <= last; ++i)
    if (made.count(g.grid->CellForItem(i))) return;
  ADD_FAILURE() << "no cell was reused";
}

TEST(RecyclingGridViewTest, AFlingGoesOnAfterReleaseAndStopsAtTheEnd) {
  TestRuntime rt;
  Grid g(40);
  rt.RunFrames(1);
  rt.PointerDown(kCentre);
  rt.RunFrames(1);
  // Faster than the slow swipe, 80 px a frame, and released without a pause so that the speed
  // carries over.
  for (int i = 1; i <= 5; ++i) {
    rt.PointerMove(kCentre + Vector2{0, 80.0f * static_cast<float>(i)});
    rt.RunFrames(1);
  }
  rt.PointerUp(kCentre + Vector2{0, 400});
  rt.RunFrames(1);
  const float released = g.content()->anchoredPosition().y;
  rt.RunSeconds(3);
  EXPECT_GT(g.content()->anchoredPosition().y, released + 100) << "inertia";
  // The content is 1450 high and the window 400, so 1050 is as far as it may scroll.
  EXPECT_LE(g.content()->anchoredPosition().y, 1450 - 400 + 1e-3f);
  g.ExpectCellsMatchTheirPlaces();
  int first = 0, last = -1;
  g.grid->VisibleRange(first, last);
  EXPECT_EQ(g.grid->visibleCellCount(), last - first + 1);
  // A 400 px window can touch at most four rows at 150 a row, which makes 16 cells the ceiling.
  EXPECT_LE(g.grid->createdCellCount(), 16);
}

TEST(RecyclingGridViewTest, ResettingToFewerItemsPoolsTheRestAndScrollToItemClamps) {
  TestRuntime rt;
  Grid g(40);
  rt.RunFrames(1);
  g.grid->ScrollToItem(20);
  // Item 20 opens row 5, which starts at 5 * 150 = 750.
  EXPECT_NEAR(g.content()->anchoredPosition().y, 5 * 150, 1e-3f);
  g.grid->ScrollToItem(39);
  // Row 9 starts at 1350, beyond the last possible offset of 1050, so the offset stops there.
  EXPECT_NEAR(g.content()->anchoredPosition().y, 1450 - 400, 1e-3f) << "no further than the end";
  // No frame has run since the jump, so ScrollToItem must have bound the cells itself.
  g.ExpectCellsMatchTheirPlaces();

  // Six items fill two rows, 250 high, less than the window, so the old offset of 1050 must drop
  // to 0.
  g.grid->ResetItems(6);
  rt.RunFrames(1);
  EXPECT_NEAR(g.content()->anchoredPosition().y, 0, 1e-3f) << "a short list stays at its start";
  EXPECT_EQ(g.grid->visibleCellCount(), 6);
  int inactive = 0;
  // Surplus cells stay under the content as inactive children that stand for no item, ready to be
  // used again.
  for (Transform* child : g.content()->transform()->children()) {
    if (!child->gameObject()->activeSelf()) {
      ++inactive;
      EXPECT_EQ(g.grid->ItemOfCell(child->gameObject()), -1);
    }
  }
  EXPECT_EQ(inactive, g.grid->createdCellCount() - 6);
  g.ExpectCellsMatchTheirPlaces();

  g.grid->ResetItems(0);
  EXPECT_EQ(g.grid->visibleCellCount(), 0);
  // Without rows there are no gaps either: rows * 100 + (rows - 1) * 50 would give -50, but the
  // height must be 0.
  EXPECT_NEAR(g.content()->sizeDelta().y, 0, 1e-3f);
}

}  // namespace
