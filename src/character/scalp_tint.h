// The scalp cap and the hair mass behind the head are white pictures tinted with the hair: the
// colour of the strands at their roots, a shade darker, or the ice or sun look a strand wears,
// so a recoloured or magic head of hair never sits on a cap of its old colour.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace platform {
class Skeleton;
}

namespace salon {

class HairController;

enum class StrandFinish { Normal, Ice, Sun };

struct StrandRootLook {
  platform::Color root;  // the strand's colour at its root
  StrandFinish finish = StrandFinish::Normal;
};

// How much darker than the hair the cap is drawn (as the character art draws it).
inline constexpr float kScalpCapShade = 0.78f;
// The colours the magic looks give a strand at its root (the hair pictures' own colours).
inline constexpr platform::Color kIceRootColor{0.310f, 0.702f, 1.0f, 1.0f};
inline constexpr platform::Color kSunRootColor{1.0f, 0.788f, 0.302f, 1.0f};
// Black hair would leave a black cap: the darkest cap is a soft warm charcoal.
inline constexpr platform::Color kDarkestScalpCap{0.169f, 0.145f, 0.188f, 1.0f};

// The cap colour for the strands that are shown; nothing when none is.
std::optional<platform::Color> ScalpCapColor(const std::vector<StrandRootLook>& strands);

// The root look of a strand, or nothing when it is trimmed away.
std::optional<StrandRootLook> RootLookOf(const HairController& strand);

// Tints the slots "Scalp" and "ScalpBack" (those the skeleton has).
void TintScalpCap(platform::Skeleton& skeleton, platform::Color color);

}  // namespace salon
