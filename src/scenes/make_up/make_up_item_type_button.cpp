#include "scenes/make_up/make_up_item_type_button.h"

#include "unlock/lock_item_info.h"

namespace salon {

void MakeUpItemTypeButton::Start() {
  itemType = GlobalValue::isCharacterMale() ? itemType_Male : itemType_Female;
  if (newSpriteGO) newSpriteGO->SetActive(LockItemInfo::HasNewUnlockedItemOfType(itemType));
  if (!selfButton) return;
  platform::Ref<MakeUpItemTypeButton> self(this);
  token_ = selfButton->onClick.Add([self] {
    if (!self) return;
    LockItemInfo::ResetUnlockItemByLuckyDraw(self->itemType);
    // Looked at: the button's badge goes; the cells keep theirs for this visit.
    if (self->newSpriteGO) self->newSpriteGO->SetActive(false);
  });
}

void MakeUpItemTypeButton::OnDestroy() {
  if (selfButton) selfButton->onClick.Remove(token_);
}

}  // namespace salon
