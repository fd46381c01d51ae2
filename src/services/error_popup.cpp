/*
 * Ties the close button and the grey background to one close action, and shows a message with the
 * icon that fits the error.
 */
#include "services/error_popup.h"

#include "services/error_popup_ui.h"

namespace salon {

void ErrorPopup::Start() {
  platform::Ref<ErrorPopup> self = this;
  // The handler holds a Ref and tests it at each press instead of relying on a bare this.
  auto close = [self] {
    if (self) self->Close();
  };
  closeToken_ = ErrorPopupUi::OnPress(closeButton, close);
  greyToken_ = ErrorPopupUi::OnPress(greyBGButton, close);
}

void ErrorPopup::OnDestroy() {
  // A token still at 0, as when Start never ran, is skipped by RemovePress.
  ErrorPopupUi::RemovePress(closeButton, closeToken_);
  ErrorPopupUi::RemovePress(greyBGButton, greyToken_);
}

void ErrorPopup::Close() {
  platform::Destroy(gameObject());
}

void ErrorPopup::SetupErrorPopup(const std::string& errorString, ErrorAdsState state) {
  // A state other than these two changes the text but leaves both icons as they were.
  if (state == ErrorAdsState::NoInternet) {
    if (noAdsIcon) noAdsIcon->SetActive(false);
    if (noInternetIcon) noInternetIcon->SetActive(true);
  } else if (state == ErrorAdsState::NoAdsAvailable) {
    if (noAdsIcon) noAdsIcon->SetActive(true);
    if (noInternetIcon) noInternetIcon->SetActive(false);
  }
  text_ = errorString;
  ErrorPopupUi::SetText(errorText, errorString);
}

}  // namespace salon
