// Opens a web page in the device's browser. Only http:// and https:// addresses are opened;
// anything else (file:, javascript:, an app's own scheme, a bare path) is refused and logged.
#pragma once

#include <string>

namespace platform {

class WebLink {
 public:
  static bool IsWebAddress(const std::string& url);
  // False (logged) when refused or when the system could not open it.
  static bool Open(const std::string& url);
};

}  // namespace platform
