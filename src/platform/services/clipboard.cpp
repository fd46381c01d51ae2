/*
 * Copies text to and from the system clipboard through SDL, which needs its video subsystem
 * started first.
 */
#include "platform/services/clipboard.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace platform {

bool Clipboard::SetText(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    Log::Warning("Clipboard: no video subsystem, the text was not copied");
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("Clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return "";
  char* raw = SDL_GetClipboardText();
  if (!raw) return "";
  // Copied into a string first, because SDL's buffer belongs to the caller and has to be given
  // back with SDL_free.
  std::string text = raw;
  SDL_free(raw);
  return text;
}

}  // namespace platform
