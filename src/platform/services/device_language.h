// The device's language by its English name ("English", "French", ...), as content keyed by
// language expects it. On the desktop it is read from the locale variables (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, in that order); the setting "device.language" overrides it.
#pragma once

#include <string>

namespace platform {

class DeviceLanguage {
 public:
  static std::string Name();
  // The name for a locale text such as "fr_FR.UTF-8" or "pt-BR"; "Unknown" for none we know.
  static std::string FromLocale(const std::string& locale);
};

}  // namespace platform
