// One cell of the recycling item grid: the item's picture ("ItemImage"), its name ("ItemName"),
// the "new" badge ("NewImage") and the lock ("Lock"), found under the cell once, then shown for
// whichever item the cell is bound to.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "scenes/make_up/decor_item_cell_data.h"

namespace salon {

class DecorItemCellView : public platform::Component {
 public:
  platform::Ref<platform::Text> itemNameText;
  platform::Ref<platform::UIImage> itemImage;
  platform::Ref<platform::UIImage> newSpriteImage;
  platform::Ref<platform::UIImage> lockImage;
  // The lock's two pictures.
  platform::SpriteRef closedLock;
  platform::SpriteRef openLock;

  void CollectViews();
  void UpdateViews(const DecorItemCellData& cell);

 private:
  bool collected_ = false;
  platform::Vector3 lockRest_;
};

}  // namespace salon
