/*
 * Builds the item-unlock popup under the given canvas, wires its parts into an UnlockPopupManager
 * and returns the popup with its close button. The dimmer starts inactive and the panel starts at
 * kClosedX, so the popup is built in its closed state.
 */
#include "unlock/unlock_popup_layout.h"

#include <string>

#include "app/ui_button_tavvo.h"
#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/button.h"
#include "unlock/unlock_popup_manager.h"

namespace salon {

using platform::Vector2;

UnlockPopupParts BuildUnlockPopup(platform::Transform* canvas) {
  UnlockPopupParts parts;
  auto* dim = ui::MakeFill(canvas, "GreyBG_PopupUnlockItem", content::kPopupDim);
  dim->gameObject()->SetActive(false);

  auto* panel = ui::MakePicture(canvas, "PopUpItemPanel", content::kPopupPanel, ui::kCentre,
                                {UnlockPopupManager::kClosedX, 0}, {880, 1000});
  panel->type = platform::UIImage::Type::Sliced;
  panel->border = {70, 80, 70, 200};
  platform::Transform* p = panel->transform();

  auto* popup = panel->gameObject()->AddComponent<UnlockPopupManager>();
  popup->GreyBG_PopupUnlockItem = dim->gameObject();
  popup->videoButton = ui::MakePlainButton(p, "WatchVideo", content::kPopupVideo, {0, 200});
  // Mini-game buttons in two rows under the video button, each named after its scene.
  const Vector2 slots[] = {{-250, -60}, {0, -60}, {250, -60}, {-125, -310}, {125, -310}};
  int i = 0;
  for (const char* game : content::kMiniGameScenes) {
    popup->minigameBTN.emplace_back(
        ui::MakePlainButton(p, game, content::PopupMiniGame(game), slots[i++]));
  }
  auto* tavvo = ui::MakeTavvoButton(p, "CloseUnlockPopup", content::kPopupClose, ui::kCentre,
                                    {380, 440}, platform::AudioClip::Load("Sounds/Click"));
  // The popup gets the plain Button on the close object, while the caller gets the component that
  // MakeTavvoButton returned.
  popup->closeButton = tavvo->GetComponent<platform::Button>();
  parts.popup = popup;
  parts.closeButton = tavvo;
  return parts;
}

}  // namespace salon
