// Four fixed link buttons (the game's web page, its social page, the two store pages). Each
// address is a setting; every press goes through the parental gate and opens only web addresses.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace salon {

class LinkScript : public platform::Component {
 public:
  // The built-in address of all four until the settings name others.
  static constexpr const char* kDefaultLink = "https://example.org/hair-salon";

  platform::Ref<platform::Button> tavvoWeb, tavvoFB, android, ios;
  std::string tavvoWebLink, tavvoFBLink, androidLink, iosLink;
  // Asks the grown-up and opens the address (set by whoever builds the buttons).
  std::function<void(const std::string&)> openLink;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TavvoWebLink() { Open(tavvoWebLink); }
  void TavvoFBLink() { Open(tavvoFBLink); }
  void AndroidLink() { Open(androidLink); }
  void IosLink() { Open(iosLink); }

 private:
  void Open(const std::string& link);
  std::vector<std::pair<platform::Ref<platform::Button>, platform::EventToken>> tokens_;
};

}  // namespace salon
