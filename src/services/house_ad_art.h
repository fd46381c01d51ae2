// The pictures the desktop's local ad network shows: our house ads and the close button.
#pragma once

#include <memory>

#include "platform/services/ad_network.h"
#include "platform/services/ad_overlay.h"

namespace salon {

platform::AdOverlayArt HouseAdArt();

// What the game shows its ads with: the house ads in the overlay, the game held still under
// them (see pausing_ad_presenter.h).
std::shared_ptr<platform::AdPresenter> MakeGameAdPresenter();

}  // namespace salon
