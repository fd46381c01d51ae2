// The few UI calls the error popup makes, kept in one place, and the popup's look: a dimmed
// screen that closes it when pressed, a white panel with the "no ads" or "no internet" picture,
// the message and a close button.
#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace salon {

struct ErrorPopupUi {
  static platform::EventToken OnPress(const platform::Ref<platform::Button>& b,
                                      std::function<void()> fn);
  static void RemovePress(const platform::Ref<platform::Button>& b, platform::EventToken token);
  static void SetText(const platform::Ref<platform::Text>& t, const std::string& text);
  // The popup template that AdsBridgeScript::errorPopup takes: an ErrorPopup on its own canvas
  // drawn above every scene canvas, with all of its fields wired.
  static platform::PrefabRef MakeTemplate();
  static constexpr int kSortingOrder = 900;
};

}  // namespace salon
