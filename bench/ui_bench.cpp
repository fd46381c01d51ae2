// Frame cost of the recycling item grid while it scrolls: 40 items of 150 x 150 pictures with
// a lock and a badge, four to a row in a window of five rows, flung up and down so that rows
// keep leaving and entering the window (cells are unbound, pooled and bound again). The frame
// budget of the dressing room's panel is 4 ms of CPU.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_grid_view.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

using namespace platform;

GameObject* MakeCell(Transform* content) {
  GameObject* cell = GameObject::Create("Cell", content);
  RectTransform::Of(cell)->SetSizeDelta({150, 150});
  cell->AddComponent<UIImage>();
  for (const char* part : {"ItemImage", "Lock", "NewImage"}) {
    GameObject* child = GameObject::Create(part, cell->transform());
    RectTransform::Of(child)->SetSizeDelta({60, 60});
    child->AddComponent<UIImage>();
  }
  GameObject* name = GameObject::Create("ItemName", cell->transform());
  RectTransform::Of(name)->SetSizeDelta({150, 30});
  name->AddComponent<Text>();
  return cell;
}

void BM_RecyclingGridScrollFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Runtime rt;
  const int items = static_cast<int>(state.range(0));
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  RectTransform::Of(root)->SetSizeDelta({1080, 1920});
  GameObject* view = GameObject::Create("View", root->transform());
  RectTransform::Of(view)->SetSizeDelta({920, 820});
  GameObject* content = GameObject::Create("Content", view->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = RectTransform::Of(content);
  scroll->horizontal = false;
  auto* grid = view->AddComponent<RecyclingGridView>();
  grid->scrollRect = scroll;
  grid->createCell = MakeCell;
  int binds = 0;
  grid->bindCell = [&binds](GameObject* cell, int index) {
    ++binds;
    cell->transform()->Find("Lock")->gameObject()->SetActive(index % 3 == 0);
    cell->transform()->Find("NewImage")->gameObject()->SetActive(index % 7 == 0);
  };
  grid->ResetItems(items);
  rt.Frame(1.0f / 60.0f);

  int frame = 0;
  for (auto _ : state) {
    // A fling every half second, alternately down and up the list.
    if (frame % 30 == 0) scroll->SetVelocity({0, (frame / 30) % 2 ? -2600.0f : 2600.0f});
    rt.Frame(1.0f / 60.0f);
    ++frame;
  }
  state.counters["cells"] = grid->createdCellCount();
  state.counters["binds_per_frame"] = benchmark::Counter(binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecyclingGridScrollFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
