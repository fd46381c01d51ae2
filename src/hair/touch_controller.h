// Turns the finger (or mouse) into scene positions and a per-frame drag for the hair tools,
// refuses touches that start on buttons and panels, tells the strands when a touch starts and
// ends, shows the finger effects (sparkles, colour smoke, the cut line) and plays tool sounds.
#pragma once

#include <vector>

#include "app/global_value.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/rect_transform.h"

namespace salon {

class TouchController : public platform::Component {
 public:
  static inline platform::Ref<TouchController> instance;

  static constexpr float kPanelUnitsPerSceneUnit = 120.0f;
  static constexpr int kSparkleFrames = 20;
  static constexpr int kSmokeFrames = 10;
  static constexpr int kCutLinePoints = 10;

  // Screen panels and scene boxes where a touch may not start (panels measure 120 units per
  // scene unit).
  std::vector<platform::Ref<platform::RectTransform>> listBlockTransform;
  std::vector<platform::Ref<platform::BoxCollider2D>> listBlockBoxCollider;

  platform::AudioClipRef curlSound, magicSound, combSound, windSound, shaveSound, trimmerSound,
      growHairSound, scissorsSound, waterSound, soapSound;

  platform::Ref<platform::LineRenderer> cutLineRenderer;
  platform::PrefabRef colorSmoke;
  platform::PrefabRef StarPar;

  float widthSize = 1080;
  float heightSize = 1920;

  platform::Event<> StartTouching;
  platform::Event<> StopTouching;

  float currentPosX = 0;
  float currentPosY = 0;
  platform::Vector2 currentTouchPos;
  platform::Vector2 intialTouchPos;
  platform::Vector2 deltaVector;
  bool isTouching = false;
  std::vector<platform::Vector3> touchPosList;
  platform::Ref<platform::GameObject> currentEffectGO;

  void Awake() override;
  void Update() override;

  float ConvertToTransformPosX(float canvasPos) const;
  float ConvertToTransformPosY(float canvasPos) const;
  bool CheckIfTouchValid() const;
  void DisplayToolEffect();
  void EndDisplayToolEffect();
  void PlaySound();

  // The clip the picked tool plays; null for tools without a sound.
  platform::AudioClipRef ClipForTool(ToolEnum tool) const;

 private:
  // Counts held frames in touchPosList and shows `effect` on the first of every `period`.
  void ShowPeriodicEffect(const platform::PrefabRef& effect, int period, bool tintWithPicked);
};

}  // namespace salon
