// The advertising error popup: an icon for "no ads" or "no internet", a text, and a close
// button and a grey background that both close it.
#pragma once

#include <string>

#include "app/global_value.h"
#include "platform/core/engine.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace salon {

class ErrorPopup : public platform::Component {
 public:
  platform::Ref<platform::Text> errorText;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::Button> greyBGButton;
  platform::Ref<platform::GameObject> noAdsIcon;
  platform::Ref<platform::GameObject> noInternetIcon;

  void Start() override;
  void OnDestroy() override;
  void SetupErrorPopup(const std::string& errorString, ErrorAdsState state);
  void Close();
  // The text last set (also when no Text component is attached).
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  platform::EventToken closeToken_ = 0, greyToken_ = 0;
};

}  // namespace salon
