// The few UI calls the error popup makes, kept in one place.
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
};

}  // namespace salon
