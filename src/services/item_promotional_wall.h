// One entry of the more-games wall as its JSON gives it; the wall fills Name, Type, IconAndroid
// and DownloadAndroid.
#pragma once

#include <string>

namespace salon {

struct ItemPromotionalWall {
  std::string Name;
  std::string Type;  // "new" or "hot" put that badge on the icon
  std::string Description;
  std::string Android;
  std::string IconAndroid;      // the icon's file name, with ".png"
  std::string DownloadAndroid;  // the store page opened on a tap
};

}  // namespace salon
