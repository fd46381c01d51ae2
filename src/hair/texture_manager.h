// Holds every hair texture set and the colour picked on the colour board. One manager lives for
// the whole run; the sets fill in over the first frames after start-up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/texture.h"

namespace salon {

struct HSV {
  float h = 0, s = 0, v = 0;
};

class TextureManager : public platform::Component {
 public:
  static inline platform::Ref<TextureManager> instance;

  platform::Color colorForColorTouch{1, 0, 0, 1};

  using TextureSet = std::vector<platform::TextureRef>;
  TextureSet texture_ThiningNormal, texture_ThiningIce, texture_ThiningSun;
  TextureSet texture_StraightNormal, texture_StraightIce, texture_StraightSun;
  TextureSet texture_CurlNormal, texture_CurlIce, texture_CurlSun;
  TextureSet texture_WavyThiningNormal, texture_WavyThiningIce, texture_WavyThiningSun;
  TextureSet texture_WavyStraightNormal, texture_WavyStraightIce, texture_WavyStraightSun;
  TextureSet texture_BraidNormal, texture_BraidIce, texture_BraidSun;

  static constexpr int kLengthSteps = 4;
  static constexpr int kWavyFrames = 22;

  void Awake() override;
  void OnDestroy() override;

  // Loads the sets one per frame after a short pause, so the first scene shows quickly.
  platform::Routine GetAllTexture();
  // Loads one set by its name ("CurlIce", "WavyThiningNormal", ...) into its field now.
  void LoadSet(const std::string& setName);
  // The field that holds a set by name; null for an unknown name.
  TextureSet* SetByName(const std::string& setName);

  // The texture a strand in `state` should show. `wavyIndex` is the strand's frame of the
  // waving sequence and moves on by one per call until the last frame. A set the timed load has
  // not reached yet is loaded at once. Null for a state outside 1 to 12 or a missing picture.
  platform::TextureRef TextureFor(HairTextureState state, bool isThinningHair, int lengthIndex,
                                  int& wavyIndex);

  // The load order, with each set's resource path and size.
  struct SetInfo {
    const char* name;
    bool singleResource;  // every entry comes from "<folder>/0"
    int count;
  };
  static const std::array<SetInfo, 18>& LoadOrder();

  // Colour arithmetic on channels from 0 to 1.
  static HSV RGBToHSV(platform::Color c);
  static platform::Color HSVToRGB(HSV hsv);

 private:
  bool isInstance_ = false;
};

// Longer hair uses lower indices: 3 up to a quarter of full length, 0 above three quarters.
int LengthIndex(int currentQty, int maxQty);

}  // namespace salon
