// The more-games wall as a panel: a dimmer, a rounded panel with the games in a grid (each on a
// card, its icon and badge), the four link buttons and the grown-up check that stands in front
// of every link.
#pragma once

#include <functional>
#include <string>

#include "platform/core/transform.h"

namespace salon {

class PromotionalWall;
class LinkScript;
class ParentalGate;

struct MoreGamesOptions {
  // The device language's name; DeviceLanguage::Name() when empty.
  std::string language;
  // Opens a web page once the grown-up check passed; WebLink::Open when empty.
  std::function<void(const std::string&)> openWebPage;
  // What the close button does; the panel removes itself when empty.
  std::function<void()> onClose;
};

struct MoreGamesParts {
  platform::GameObject* root = nullptr;
  PromotionalWall* wall = nullptr;
  LinkScript* links = nullptr;
  ParentalGate* gate = nullptr;
};

inline constexpr float kMoreGamesPanelWidth = 1000;
inline constexpr float kMoreGamesPanelHeight = 1500;
inline constexpr int kMoreGamesColumns = 3;

MoreGamesParts BuildMoreGames(platform::Transform* canvas, MoreGamesOptions options = {});

}  // namespace salon
