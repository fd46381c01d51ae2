#include "services/house_ad_art.h"

#include "content_paths.h"

namespace salon {

platform::AdOverlayArt HouseAdArt() {
  platform::AdOverlayArt art;
  for (int i = 1; i <= content::kHouseAdCount; ++i) art.houseAds.push_back(content::HouseAd(i));
  art.closeButton = content::kAdClose;
  return art;
}

}  // namespace salon
