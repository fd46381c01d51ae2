// The system clipboard (plain text). On the desktop this is how the game shares a message: the
// player pastes it wherever they like.
#pragma once

#include <string>

namespace platform {

class Clipboard {
 public:
  // False (with the reason logged) when there is no clipboard, e.g. before the window exists.
  static bool SetText(const std::string& text);
  // "" when the clipboard is empty or unavailable.
  static std::string GetText();
};

}  // namespace platform
