// Turns the finger (or mouse) into one touch frame for the hair tools (scene positions through the
// camera, the drag since the last frame), refuses touches that start on the interface or in a
// blocked area, tells the strands when a touch starts and ends, shows the finger effects
// (sparkles, colour smoke, the cut line) and plays tool sounds. It also carries the tools'
// context, which the scene that builds the room fills in.
#pragma once

#include <vector>

#include "app/global_value.h"
#include "hair/tool_context.h"
#include "hair/touch_frame.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"

namespace salon {

class TouchController : public platform::Component {
 public:
  static inline platform::Ref<TouchController> instance;

  static constexpr int kSparkleFrames = 20;
  static constexpr int kSmokeFrames = 10;
  static constexpr int kCutLinePoints = 10;

  // Scene boxes where a touch may not start: scene objects that take their own drag, like the
  // shower head. Presses the interface takes never start a touch anyway.
  std::vector<platform::Ref<platform::BoxCollider2D>> listBlockBoxCollider;

  platform::AudioClipRef curlSound, magicSound, combSound, windSound, shaveSound, trimmerSound,
      growHairSound, scissorsSound, waterSound, soapSound;

  platform::Ref<platform::LineRenderer> cutLineRenderer;
  platform::PrefabRef colorSmoke;
  platform::PrefabRef StarPar;

  // The screen's size in pixels, read again every frame (the window may have been resized).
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

  // The lesson steps, reaction and sound the hair tools call; the tool sound is this
  // controller's own.
  HairToolContext toolContext;

  void Awake() override;
  void Update() override;

  // This frame's touch, as the fields above hold it.
  TouchFrame frame() const;
  // What the main camera (or, with none, the default 10-unit view) shows on this frame's screen.
  static SceneView CurrentSceneView();

  float ConvertToTransformPosX(float canvasPos) const;
  float ConvertToTransformPosY(float canvasPos) const;
  bool CheckIfTouchValid() const;
  bool CheckIfTouchValidAt(platform::Vector2 at) const;
  void DisplayToolEffect();
  void EndDisplayToolEffect();
  void PlaySound();

  // The clip the picked tool plays; null for tools without a sound.
  platform::AudioClipRef ClipForTool(ToolEnum tool) const;

 private:
  void Store(const TouchFrame& f);
  // Counts held frames in touchPosList and shows `effect` on the first of every `period`.
  void ShowPeriodicEffect(const platform::PrefabRef& effect, int period, bool tintWithPicked);

  bool strokeStarted_ = false;
  bool strokeEnded_ = false;
};

}  // namespace salon
