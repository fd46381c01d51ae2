/*
 * Hands an address to SDL_OpenURL only after checking its scheme and characters; the check looks
 * at the text alone.
 */
#include "platform/services/web_link.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/log.h"

namespace platform {

bool WebLink::IsWebAddress(const std::string& url) {
  std::string scheme;
  for (char c : url) {
    if (c == ':') break;
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const bool web = scheme == "http" || scheme == "https";
  // For http the length must exceed 4 + 3 = 7, so a scheme with nothing after the slashes is
  // refused. Text without a colon is taken whole as the scheme and fails here too.
  if (!web || url.size() <= scheme.size() + 3 || url.compare(scheme.size(), 3, "://") != 0)
    return false;
  // No control characters or spaces: the address goes to the system as it is.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool WebLink::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("WebLink: refused to open '" + url + "': not an http or https address");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("WebLink: could not open '" + url + "': " + SDL_GetError());
    return false;
  }
  Log::Info("WebLink: opened " + url);
  return true;
}

}  // namespace platform
