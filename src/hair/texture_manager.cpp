/*
 * Loads hair textures into named sets, picks the one matching a strand's state, thinning flag and
 * length step, and converts colours between RGB and HSV. A set is filled by the routine started in
 * Awake or by a TextureFor request, whichever comes first; being empty marks it as not yet loaded.
 * LoadOrder, SetByName, the resource folders and the names TextureFor assembles must agree letter
 * for letter, odd spellings included.
 */
#include "hair/texture_manager.h"

#include <algorithm>
#include <cmath>

#include "app/persistent_singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace salon {

using platform::Color;
using platform::TextureRef;

const std::array<TextureManager::SetInfo, 18>& TextureManager::LoadOrder() {
  static const std::array<SetInfo, 18> order{{
      {"ThiningNormal", true, kLengthSteps},
      {"ThiningIce", true, kLengthSteps},
      {"ThiningSun", true, kLengthSteps},
      {"StraightNormal", true, kLengthSteps},
      {"StraightIce", true, kLengthSteps},
      {"StraightSun", true, kLengthSteps},
      {"CurlNormal", false, kLengthSteps},
      {"CurlIce", false, kLengthSteps},
      {"CurlSun", false, kLengthSteps},
      {"WavyThiningNormal", false, kWavyFrames},
      {"WavyThiningIce", false, kWavyFrames},
      {"WavyThiningSun", false, kWavyFrames},
      {"WavyStraightNormal", false, kWavyFrames},
      {"WavyStraightIce", false, kWavyFrames},
      {"WavyStraightSun", false, kWavyFrames},
      {"BraidNormal", false, kLengthSteps},
      {"BraidIce", false, kLengthSteps},
      {"BraidSun", false, kLengthSteps},
  }};
  return order;
}

void TextureManager::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
  // Without the claim this object starts no loading, and the flag keeps its OnDestroy from
  // clearing the shared instance.
  if (!isInstance_) return;
  StartRoutine(GetAllTexture());
}

void TextureManager::OnDestroy() {
  if (isInstance_ && instance.get() == this) instance.reset();
}

// Loads at most one set per frame after a quarter-second wait, which spreads the loading over many
// frames.
platform::Routine TextureManager::GetAllTexture() {
  co_await platform::Wait{0.25f};
  for (const auto& info : LoadOrder()) {
    // A strand that needed a set earlier already loaded it (see TextureFor).
    const TextureSet* set = SetByName(info.name);
    if (set && set->empty()) LoadSet(info.name);
    co_await platform::NextFrame{};
  }
}

TextureManager::TextureSet* TextureManager::SetByName(const std::string& n) {
  struct Entry {
    const char* name;
    TextureSet TextureManager::*field;
  };
  static const Entry fields[] = {
      {"ThiningNormal", &TextureManager::texture_ThiningNormal},
      {"ThiningIce", &TextureManager::texture_ThiningIce},
      {"ThiningSun", &TextureManager::texture_ThiningSun},
      {"StraightNormal", &TextureManager::texture_StraightNormal},
      {"StraightIce", &TextureManager::texture_StraightIce},
      {"StraightSun", &TextureManager::texture_StraightSun},
      {"CurlNormal", &TextureManager::texture_CurlNormal},
      {"CurlIce", &TextureManager::texture_CurlIce},
      {"CurlSun", &TextureManager::texture_CurlSun},
      {"WavyThiningNormal", &TextureManager::texture_WavyThiningNormal},
      {"WavyThiningIce", &TextureManager::texture_WavyThiningIce},
      {"WavyThiningSun", &TextureManager::texture_WavyThiningSun},
      {"WavyStraightNormal", &TextureManager::texture_WavyStraightNormal},
      {"WavyStraightIce", &TextureManager::texture_WavyStraightIce},
      {"WavyStraightSun", &TextureManager::texture_WavyStraightSun},
      {"BraidNormal", &TextureManager::texture_BraidNormal},
      {"BraidIce", &TextureManager::texture_BraidIce},
      {"BraidSun", &TextureManager::texture_BraidSun},
  };
  for (const auto& e : fields)
    if (n == e.name) return &(this->*(e.field));
  return nullptr;
}

void TextureManager::LoadSet(const std::string& setName) {
  TextureSet* set = SetByName(setName);
  if (!set) return;
  const SetInfo* info = nullptr;
  for (const auto& i : LoadOrder())
    if (setName == i.name) info = &i;
  if (!info) return;
  const std::string folder = "MakeUp/HairTexture/" + setName + "/";
  // From here on the set is no longer empty, so a picture that fails to load stays null and the
  // empty() checks do not retry it.
  set->assign(static_cast<size_t>(info->count), nullptr);
  if (info->singleResource) {
    // Straight hair looks the same at every length: one picture fills the whole set.
    TextureRef t = platform::Texture::Load(folder + "0");
    std::fill(set->begin(), set->end(), t);
    return;
  }
  for (int i = 0; i < info->count; ++i)
    (*set)[static_cast<size_t>(i)] = platform::Texture::Load(folder + std::to_string(i));
}

// Step 3 is the shortest hair, 0 the longest. Integer division rounds the limits down: m = 7 gives
// 1, 3 and 5, so q = 4 returns 1 and q = 6 returns 0.
int LengthIndex(int q, int m) {
  if (q <= m / 4) return 3;
  if (q <= m / 2) return 2;
  if (q <= (3 * m) / 4) return 1;
  return 0;
}

TextureRef TextureManager::TextureFor(HairTextureState state, bool isThinningHair, int lengthIndex,
                                      int& wavyIndex) {
  const int s = static_cast<int>(state);
  if (s < 1 || s > 12) return nullptr;
  // States count from 1 in blocks of four styles per finish: 7 gives style 6 % 4 = 2 and finish 6
  // / 4 = 1, Wavy in Ice.
  const int style = (s - 1) % 4;   // Straight, Curl, Wavy, Braid
  const int finish = (s - 1) / 4;  // Normal, Ice, Sun
  static const char* const kFinish[] = {"Normal", "Ice", "Sun"};
  std::string name;
  int index = lengthIndex;
  switch (style) {
    case 0:
      name = isThinningHair ? "Thining" : "Straight";
      break;
    case 1:
      name = "Curl";
      break;
    case 2:
      name = isThinningHair ? "WavyThining" : "WavyStraight";
      // The waving sequence plays one frame per call and then holds its last frame.
      if (wavyIndex > kWavyFrames - 1) {
        // The caller's counter stops at kWavyFrames, one past the last frame, hence the minus one.
        index = wavyIndex - 1;
      } else {
        index = wavyIndex;
        ++wavyIndex;
      }
      break;
    default:
      name = "Braid";
      break;
  }
  name += kFinish[finish];
  TextureSet* set = SetByName(name);
  if (!set) return nullptr;
  // A strand drawn before the timed load reached its set gets it now, so no strand is ever
  // drawn bare (pictures read only their size here and decode when first drawn).
  if (set->empty()) LoadSet(name);
  if (index < 0 || index >= static_cast<int>(set->size())) return nullptr;
  return (*set)[static_cast<size_t>(index)];
}

// Hue is a fraction of a full turn, and alpha is dropped. Greys report hue 0, which also avoids
// dividing by a zero spread.
HSV TextureManager::RGBToHSV(Color c) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  HSV out;
  out.v = mx;
  out.s = mx > 0 ? d / mx : 0;
  if (d <= 0) {
    out.h = 0;
    return out;
  }
  float h;
  if (mx == c.r)
    h = (c.g - c.b) / d;
  else if (mx == c.g)
    h = 2 + (c.b - c.r) / d;
  else
    h = 4 + (c.r - c.g) / d;
  h /= 6;
  // Reds leaning towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped to
  // 0.917.
  if (h < 0) h += 1;
  out.h = h;
  return out;
}

Color TextureManager::HSVToRGB(HSV in) {
  // Hue wraps, so 1.25 equals 0.25, while saturation and value are clamped. Hue 0.25 with both at
  // 1 lands in sector 1 with f = 0.5, giving (0.5, 1, 0).
  const float h = in.h - std::floor(in.h);
  const float s = std::clamp(in.s, 0.0f, 1.0f);
  const float v = std::clamp(in.v, 0.0f, 1.0f);
  if (s <= 0) return {v, v, v, 1};
  const float h6 = h * 6;
  // For a tiny negative hue the wrap can round to exactly 1, making h6 equal 6; the remainder
  // brings that back to sector 0.
  const int sector = static_cast<int>(std::floor(h6)) % 6;
  const float f = h6 - std::floor(h6);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace salon
