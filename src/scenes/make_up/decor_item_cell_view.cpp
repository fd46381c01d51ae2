/*
 * Looks up a cell's child views once and then repaints them from whichever record the cell is
 * handed. UpdateViews runs the lookup itself if it has not happened yet, so a cell can be bound
 * without any set-up call. A repaint writes name, picture, badge and lock anew, since a recycled
 * cell still carries the look of its previous item.
 */
#include "scenes/make_up/decor_item_cell_view.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace salon {

namespace {

template <class T>
T* ChildComponent(platform::Transform* root, const char* path) {
  // Null stands for a missing child as well as a missing component, so a cell may lack any of its
  // parts.
  platform::Transform* t = root->Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void DecorItemCellView::CollectViews() {
  itemNameText = ChildComponent<platform::Text>(transform(), "ItemName");
  itemImage = ChildComponent<platform::UIImage>(transform(), "ItemImage");
  newSpriteImage = ChildComponent<platform::UIImage>(transform(), "NewImage");
  lockImage = ChildComponent<platform::UIImage>(transform(), "Lock");
  if (lockImage) {
    // Measured before any flight, as the place to bring the lock back to.
    lockRest_ = lockImage->transform()->localPosition();
    // An unassigned closed picture is taken from the lock itself, before UpdateViews can swap it.
    if (!closedLock) closedLock = lockImage->sprite;
  }
  collected_ = true;
}

void DecorItemCellView::UpdateViews(const DecorItemCellData& cell) {
  if (!collected_) CollectViews();
  gameObject()->SetName(cell.itemName);
  if (itemNameText) itemNameText->text = cell.itemName;
  if (itemImage) {
    itemImage->sprite = cell.itemImage;
    // A missing picture leaves the cell's frame empty rather than a white box.
    itemImage->color = {1, 1, 1, cell.itemImage ? 1.0f : 0.0f};
  }
  if (newSpriteImage) newSpriteImage->gameObject()->SetActive(cell.isNewItem);
  if (lockImage) {
    // A lock still flying from the item this cell showed before stops where it is.
    platform::Tween::Kill(lockImage->transform());
    lockImage->transform()->SetLocalPosition(lockRest_);
    lockImage->sprite = cell.lockOpen && openLock ? openLock : closedLock;
    lockImage->gameObject()->SetActive(cell.isLocked || cell.lockOpen);
  }
}

}  // namespace salon
