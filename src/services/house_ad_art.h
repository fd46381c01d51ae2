// The pictures the desktop's local ad network shows: our house ads and the close button.
#pragma once

#include "platform/services/ad_overlay.h"

namespace salon {

platform::AdOverlayArt HouseAdArt();

}  // namespace salon
