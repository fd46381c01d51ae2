// What the picture puzzle looks like mid-play and on a win: drawn offscreen and kept as pictures
// for review.
#include <gtest/gtest.h>

#include "mini_game_fixture.h"
#include "minigames/puzzle/dragable_ui_object.h"
#include "minigames/puzzle/puzzle_controller.h"
#include "platform/render/image.h"
#include "platform/ui/canvas.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace minigame_test {
namespace {

using platform::Color;
using testing_support::HeadlessRender;
using testing_support::MeanAround;
using testing_support::ShotPath;

// Plays the nine pieces in three turns of three, calling DropAt directly instead of dragging with
// the pointer. One picture is taken with two pieces of the first turn down, another after the win.
TEST_F(MiniGameFixture, PuzzleMidPlayAndAWin) {
  HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  // OpenSalon only marks the matching game as played. Without this key the puzzle would open as a
  // first play, with its clock held and the help hand up.
  platform::Settings::SetInt("Puzzle", 1);
  OpenSalon(true);
  UnlockPopupManager::instance->LoadMinigame(TavvoDataManager::MINIGAME_PUZZLE);
  PuzzleController* game = nullptr;
  ASSERT_TRUE(rt.RunUntil(
      [&] { return (game = platform::FindObjectOfType<PuzzleController>()) != nullptr; }, 300));
  rt.RunSeconds(2.0f);
  auto* canvas =
      GameObject::FindWithTag(DragableUIObject::kCanvasTag)->GetComponent<platform::Canvas>();
  // Two pieces of the first turn placed, the third still in its slot.
  for (auto& slot : {game->image1, game->image2}) {
    // A slot carries its picture's number as its name and the silhouette adds a prefix, so slot
    // "7" belongs to "ImageShow_7".
    GameObject* silhouette = GameObject::Find("ImageShow_" + slot->gameObject()->name());
    slot->GetComponent<DragableUIObject>()->DropAt(silhouette->transform()->position());
  }
  // With the third piece still waiting the turn does not advance, so the slots keep their names
  // for the lookups below.
  rt.RunSeconds(1.0f);
  platform::Image mid = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(ShotPath("puzzle_mid_play.png"), mid));
  // A placed piece shows its colours where its silhouette was black.
  GameObject* placed = GameObject::Find("ImageShow_" + game->image1->gameObject()->name());
  GameObject* waiting = GameObject::Find("ImageShow_" + game->image3->gameObject()->name());
  const Color inColour =
      MeanAround(mid, canvas->WorldToScreenPoint(placed->transform()->position()), 3);
  const Color black =
      MeanAround(mid, canvas->WorldToScreenPoint(waiting->transform()->position()), 3);
  // The three channels are summed, so 0.6 allows a mean of 0.2 each. The placed piece must then be
  // brighter than the waiting one by at least 0.3 in total.
  EXPECT_LT(black.r + black.g + black.b, 0.6f);
  EXPECT_GT(inColour.r + inColour.g + inColour.b, black.r + black.g + black.b + 0.3f);

  // This third piece completes the first turn, which is why the loop starts at 1 and places the
  // remaining six.
  game->image3->GetComponent<DragableUIObject>()->DropAt(waiting->transform()->position());
  for (int turn = 1; turn < 3; ++turn) {
    // The next turn's pieces need time to be dealt and pop in, and the slots must have their new
    // names before silhouettes are looked up.
    rt.RunSeconds(1.6f);
    for (auto& slot : {game->image1, game->image2, game->image3}) {
      GameObject* silhouette = GameObject::Find("ImageShow_" + slot->gameObject()->name());
      slot->GetComponent<DragableUIObject>()->DropAt(silhouette->transform()->position());
    }
  }
  rt.RunSeconds(1.0f);
  ASSERT_TRUE(game->win->activeSelf());
  EXPECT_TRUE(platform::WritePng(ShotPath("puzzle_win.png"), render.RenderFrame()));
}

}  // namespace
}  // namespace minigame_test
