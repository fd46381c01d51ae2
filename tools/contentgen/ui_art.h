// Button shapes shared by the interface families. Icons are drawn in a 100 x 100 box and
// placed in the middle of the button.
#pragma once

#include <string>

namespace contentgen::art {

// White disc, coloured ring, the icon; soft shadow under it (tool buttons).
std::string RoundButton(double size, const std::string& ring, const std::string& icon);
// A disc filled with `colour` and a white icon (navigation and home buttons).
std::string FilledButton(double size, const std::string& colour, const std::string& icon);

}  // namespace contentgen::art
