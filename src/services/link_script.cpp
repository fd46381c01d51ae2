/*
 * Reads four link addresses from the settings, binds a button to each, and hands a pressed link to
 * openLink if it is a web address.
 */
#include "services/link_script.h"

#include "platform/core/log.h"
#include "platform/services/web_link.h"
#include "platform/storage/settings_store.h"

namespace salon {

void LinkScript::Awake() {
  using platform::Settings;
  tavvoWebLink = Settings::GetString("links.web", kDefaultLink);
  tavvoFBLink = Settings::GetString("links.social", kDefaultLink);
  androidLink = Settings::GetString("links.android", kDefaultLink);
  iosLink = Settings::GetString("links.ios", kDefaultLink);
}

void LinkScript::Start() {
  platform::Ref<LinkScript> self(this);
  auto bind = [&](const platform::Ref<platform::Button>& button, void (LinkScript::*fn)()) {
    // Buttons that were not supplied are skipped, so the fields must be filled before Start.
    if (!button) return;
    // The button is kept with its token so that OnDestroy can remove exactly this handler.
    tokens_.emplace_back(button, button->onClick.Add([self, fn] {
      if (self) (self.get()->*fn)();
    }));
  };
  bind(tavvoWeb, &LinkScript::TavvoWebLink);
  bind(android, &LinkScript::AndroidLink);
  bind(ios, &LinkScript::IosLink);
  bind(tavvoFB, &LinkScript::TavvoFBLink);
}

void LinkScript::OnDestroy() {
  for (auto& [button, token] : tokens_)
    if (button) button->onClick.Remove(token);
}

void LinkScript::Open(const std::string& link) {
  if (!platform::WebLink::IsWebAddress(link)) {
    platform::Log::Error("LinkScript: '" + link + "' is not an http or https address; not opened");
    return;
  }
  // Without an openLink callback a press does nothing.
  if (openLink) openLink(link);
}

}  // namespace salon
