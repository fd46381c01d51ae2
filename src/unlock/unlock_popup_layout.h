// The unlock popup as the salon scenes show it: a dimmer, a rounded panel named "PopUpItemPanel"
// (closed, off to the left) with the video button, one button per mini game and a close button.
#pragma once

#include "platform/core/transform.h"

namespace salon {

class UnlockPopupManager;
class UIButton_Tavvo;

struct UnlockPopupParts {
  UnlockPopupManager* popup = nullptr;
  UIButton_Tavvo* closeButton = nullptr;
};

// Builds the popup under `canvas`, which should draw above the scene's own panels.
UnlockPopupParts BuildUnlockPopup(platform::Transform* canvas);

}  // namespace salon
