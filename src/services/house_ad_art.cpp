/*
 * Lists the house-ad pictures and wraps the overlay that shows them in the game's pausing
 * presenter.
 */
#include "services/house_ad_art.h"

#include "content_paths.h"
#include "services/pausing_ad_presenter.h"

namespace salon {

platform::AdOverlayArt HouseAdArt() {
  platform::AdOverlayArt art;
  // Pictures are numbered from 1, so the last index equals the count.
  for (int i = 1; i <= content::kHouseAdCount; ++i) art.houseAds.push_back(content::HouseAd(i));
  art.closeButton = content::kAdClose;
  return art;
}

std::shared_ptr<platform::AdPresenter> MakeGameAdPresenter() {
  return std::make_shared<PausingAdPresenter>(std::make_shared<platform::AdOverlay>(HouseAdArt()));
}

}  // namespace salon
