/*
 * Assembles the touch controller in code: it loads the tool clips, makes the two finger effect
 * prefabs, and creates the cut line and the wind as objects of their own. The controller is
 * returned to the caller with its fields filled.
 */
#include "hair/touch_controller_setup.h"

#include "content_paths.h"
#include "hair/strand_prefab.h"
#include "hair/touch_controller.h"
#include "hair/wind_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"

namespace salon {

TouchController* MakeTouchController() {
  using platform::AudioClip;
  auto* tc = platform::GameObject::Create("TouchController")->AddComponent<TouchController>();
  tc->curlSound = AudioClip::Load("Sounds/Curl");
  tc->magicSound = AudioClip::Load("Sounds/Magic");
  tc->combSound = AudioClip::Load("Sounds/Comb");
  tc->windSound = AudioClip::Load("Sounds/Wind");
  tc->shaveSound = AudioClip::Load("Sounds/Shave");
  tc->trimmerSound = AudioClip::Load("Sounds/Trimmer");
  tc->growHairSound = AudioClip::Load("Sounds/GrowHair");
  tc->scissorsSound = AudioClip::Load("Sounds/Scissors");
  tc->waterSound = AudioClip::Load("Sounds/Water");
  tc->soapSound = AudioClip::Load("Sounds/Soap");
  tc->StarPar = MakePictureEffectPrefab("StarPar", content::kSparkle, 30, 0.6f);
  tc->colorSmoke = MakePictureEffectPrefab("ColorSmoke", content::kColorSmoke, 30, 0.8f);
  // The line has its own object, and the controller reaches it only through cutLineRenderer: it
  // sets the points while a cutting tool drags and empties them on release. Without that link the
  // cutting tools still work out their points but draw nothing.
  auto* line = platform::GameObject::Create("CutLine")->AddComponent<platform::LineRenderer>();
  line->widthMultiplier = 0.05f;
  line->sortingOrder = 30;
  tc->cutLineRenderer = line;
  // The strands find the dryer's wind by its name while the dryer or the spray blows.
  CreateWindPar();
  return tc;
}

}  // namespace salon
